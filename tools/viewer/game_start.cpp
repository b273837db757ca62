#include "tools/viewer/game_start.h"

#include "content/program.h"
#include "engine/scene/scene.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

/// In the world, the session comes only with a later scene.
void SkipTitle() {
    SceneObject& listener = SceneObject::Create("SkipTitle");
    listener.Add<Component>().Listen(Scenes::Loaded(), [](Scene& /*scene*/, LoadMode /*mode*/) {
        if (const Handle<GameSession> session = GameSession::Instance()) session->MarkTitleSeen();
    });
}

}  // namespace

Program ProgramStartingIn(const std::string& scene) {
    Program program = GameProgram();
    program.beforeFirstScene.push_back([scene] { Scenes::ReplaceFirst(scene); });
    program.beforeFirstScene.push_back(SkipTitle);
    return program;
}

}  // namespace pelmora
