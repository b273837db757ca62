/*
 * Shows a wooden panel over an island of the world map, with its name, its state, its boss and a
 * button for the assistant. Create builds the panel once and leaves it hidden; Show then fills it
 * for a zone, restarts its countdown and places it. Pressing the button changes the assistant's
 * post in the session and goes through Show again, so text, button and countdown stay in step.
 * Without a session the panel still opens, but offers no button.
 */
#include "game/ui/maps/island_bubble.h"

#include <fmt/core.h>

#include "engine/runtime/time.h"
#include "game/play/session/game_session.h"
#include "game/ui/maps/map_square.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/world/zone_space.h"

namespace pelmora {

using namespace UiFactory;

namespace {

constexpr int TitleSize = 56;
constexpr int LineSize = 38;
constexpr int SmallestSize = 22;

// In canvas units.
constexpr float Lift = 190;
constexpr Vec2 Reach{200, 660};

// The order of the tests decides: a locked zone tells what it requires, then the assistant's
// presence wins over the name of the starting camp. With no session the zone counts as open.
std::string StateOf(ZoneId zone) {
    const Handle<GameSession> session = GameSession::Instance();
    if (session && !session->Zones().IsUnlocked(zone)) {
        const auto nameOf = [](ZoneId other) { return std::string(ZoneSpace::NameAfterDe(other)); };
        return "Fermée · " + ZoneProgress::DescribeRequirement(zone, nameOf);
    }
    if (session && session->Post().Zone == zone) return "L'assistant y récolte des épices";
    return zone == ZoneId::Potager ? "Camp de départ" : "Zone ouverte";
}

std::string BossOf(ZoneId zone) {
    const Handle<GameSession> session = GameSession::Instance();
    const bool beaten = session && session->Zones().IsBossDefeated(zone);
    return fmt::format("Boss : {}{}", ZoneSpace::BossName(zone), beaten ? " (vaincu)" : "");
}

}  // namespace

IslandBubble& IslandBubble::Create(UiRect& card, UiRect& square) {
    UiRect& plank = WoodPanel(card, "Bulle", UiArea::At(Anchor::Center, {-330, -140}, {330, 140}));
    // The component sits on the plank's parent, so hiding or moving it takes the plank and the
    // button along.
    auto& bubble = plank.Parent()->Add<IslandBubble>();
    bubble._square = square;
    bubble.BuildLines(plank);
    bubble.BuildPostButton();
    bubble.Hide();
    return bubble;
}

void IslandBubble::BuildLines(UiRect& plank) {
    _title = Caption(plank, "Nom", {{0, 0.62f}, {1, 1}, {16, 0}, {-16, -10}}, "",
                     {.size = TitleSize, .color = UiTheme::Cream});
    _state = Caption(plank, "Etat", {{0, 0.32f}, {1, 0.64f}, {16, 0}, {-16, 0}}, "",
                     {.size = LineSize, .color = {1, 0.9f, 0.7f}});
    _boss = Caption(plank, "Boss", {{0, 0}, {1, 0.34f}, {16, 6}, {-16, 0}}, "",
                    {.size = LineSize, .color = UiTheme::Mustard});
}

void IslandBubble::BuildPostButton() {
    _postButton = Button(Rect(), "PosteAssistant",
                         {.sprite = Rounded(),
                          .onClick = [this] { TogglePost(); },
                          .area = UiArea::At(Anchor::Bottom, {-300, -130}, {300, -20})});
    _postLabel = Label(_postButton->Rect(), "", {.size = 40});
}

void IslandBubble::Show(ZoneId zone) {
    _zone = zone;
    _until = Time::Unscaled() + ShownSeconds;
    Object().SetActive(true);
    Object().MoveToLastSibling();

    SetOneLine(*_title, ZoneSpace::Title(zone), TitleSize, SmallestSize);
    SetOneLine(*_state, StateOf(zone), LineSize, SmallestSize);
    SetOneLine(*_boss, BossOf(zone), LineSize, SmallestSize);
    RefreshPostButton();
    FloatOverIsland();
}

void IslandBubble::LateUpdate() {
    if (Time::Unscaled() > _until) Hide();
}

void IslandBubble::RefreshPostButton() {
    const Handle<GameSession> session = GameSession::Instance();
    // True implies a live session, so the code after the early return uses it unchecked.
    const bool offered =
        session && session->Upgrades().HasPet() && AssistantPost::CanPost(&session->Zones(), _zone);
    _postButton->Object().SetActive(offered);
    if (!offered) return;

    const bool posted = session->Post().Zone == _zone;
    _postLabel->text = posted ? "Rappeler l'assistant" : "Poster l'assistant ici";
    ImageOf(*_postButton).color = posted ? ButtonGrey : ButtonGreen;
}

// The island's offset is in unzoomed units, so it is scaled before the square's pan is added. With
// zoom 2, pan (100, 0) and offset (150, 40), the island is at (400, 80); lifted by 190 and clamped
// to Reach, the bubble sits at (200, 270).
void IslandBubble::FloatOverIsland() {
    const float zoom = _square->Object().LocalScale().x;
    const Vec2 island = _square->anchoredPosition + MapSquare::OffsetOf(WorldLayout::Origin(_zone)) * zoom;
    Rect().anchoredPosition = {Clamp(island.x, -Reach.x, Reach.x), Clamp(island.y + Lift, -Reach.y, Reach.y)};
}

void IslandBubble::TogglePost() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return;

    // Collects before the post changes, while the session still holds the zone the assistant
    // worked in.
    session->CollectAssistant();
    AssistantPost& post = session->Post();
    if (post.Zone == _zone) {
        post.Recall();
    } else {
        post.Assign(_zone, Time::UtcNow());
    }
    Show(_zone);
}

}  // namespace pelmora
