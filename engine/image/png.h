#pragma once

#include <string>
#include <string_view>

#include "engine/image/bitmap.h"
#include "engine/runtime/job.h"

namespace pelmora::Png {

enum class Channels { Rgb, Rgba };

/// The bytes of a PNG file. Throws std::runtime_error for an empty bitmap.
std::string Encode(const Bitmap& bitmap, Channels channels);

/// From any kind of PNG; opaque where it has no alpha. Throws std::runtime_error for a damaged one.
Bitmap Decode(std::string_view bytes);

/// Encodes and writes in the background, replacing any file at `path`, whose folder must exist. The engine
/// finishes the job before it quits. `Take` gives the size of the file, or throws the `FileError`.
[[nodiscard]] Job<std::size_t> Write(Bitmap bitmap, std::string path, Channels channels = Channels::Rgb);

}  // namespace pelmora::Png
