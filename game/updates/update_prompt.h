#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace pelmora {

class UiButton;
class UiRect;
class UiText;
struct ReleaseInfo;

/// The dialog that offers a release, then shows its download and any failure. It holds the pause while shown.
class UpdatePrompt final : public Component {
public:
    void Build(UiRect& root);

    /// `update` becomes all that "Mettre à jour" does: even its tap sound goes.
    void Show(const ReleaseInfo& release, std::function<void()> update);

    /// Puts the bar in place of the buttons.
    void SetProgress(float ratio);

    /// Puts the message in place of the notes, and brings the buttons back.
    void ShowError(std::string message);

    void Hide();

private:
    void OnDestroy() override;
    void BuildButtons(UiRect& plank);
    void BuildProgress(UiRect& plank);
    void SetDownloading(bool downloading);
    void ReleasePause();

    Handle<SceneObject> _panel;
    Handle<UiText> _title;
    Handle<UiText> _notes;
    Handle<SceneObject> _buttons;
    Handle<UiButton> _update;
    Handle<UiRect> _bar;
    Handle<SceneObject> _progress;
    bool _paused = false;
};

}  // namespace pelmora
