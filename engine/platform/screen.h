#pragma once

#include "engine/maths/bounds.h"

/// The picture that the player sees, in pixels from its bottom left corner.
namespace pelmora::Screen {

Int2 Size();

/// The part that no notch or system bar covers.
Rect SafeArea();

/// For the window, and for tests. The safe area becomes the whole screen.
void Resize(Int2 size);
void SetSafeArea(Rect area);

}  // namespace pelmora::Screen
