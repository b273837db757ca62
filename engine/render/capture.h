#pragma once

#include <string>

#include "engine/image/bitmap.h"

namespace pelmora {
class Camera;
class Texture;
}  // namespace pelmora

/// Pictures drawn at once and read back. With no graphics device, those that give a bitmap throw.
namespace pelmora::Capture {

/// What was last drawn into a texture made by `Texture::CreateTarget`.
Bitmap Read(const Texture& target);

/// A camera's view at this size, with its post effects and without the interface. It need not be running.
Bitmap View(Camera& camera, Int2 size);

/// What the player sees, interface included, at `scale` times the screen's size.
Bitmap WholeScreen(int scale = 1);

/// Writes that as a PNG in the background. A failure to draw or to write it is logged, at the latest when the
/// engine quits, and makes the exit status 1.
void SaveScreen(std::string path, int scale = 1);

}  // namespace pelmora::Capture
