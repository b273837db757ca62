#pragma once

namespace pelmora {

struct UiTheme;

/// Fills in the icons that the screens draw, white on transparent.
void PaintThemeIcons(UiTheme& theme);

}  // namespace pelmora
