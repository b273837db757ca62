/*
 * Turns bitmaps into PNG bytes and back, flipping the rows on the way, since a bitmap starts at
 * the bottom and a PNG at the top. Encoding goes through libpng's write structures, whose errors
 * jump back into `Run` and become an exception in `Encode`. Decoding uses the library's simplified
 * reader, which returns a failure instead. `Write` wraps encoding and saving in a job.
 */
#include "engine/image/png.h"

#include <csetjmp>
#include <stdexcept>

#include <png.h>

#include "base/files.h"

namespace pelmora::Png {

namespace {

// Captures come by the dozen, and this pair is several times faster than the defaults.
constexpr int CompressionLevel = 1;
constexpr int RowFilter = PNG_FILTER_SUB;

/// Bounds what the header of a damaged file can make us allocate.
constexpr png_uint_32 LongestSide = 16384;

class Encoder {
public:
    Encoder() = default;
    // A copy would free the same structures twice, and the library holds the address of this
    // object's `bytes`.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() { png_destroy_write_struct(&_png, &_info); }

    /// The library reports an error by jumping back here, so nothing below holds a resource.
    bool Run(const Bitmap& bitmap, Channels channels) {
        // This covers a failed `_png` too, as no info structure is made from a null one.
        if (!_info) return false;
        if (setjmp(png_jmpbuf(_png))) return false;
        WriteHeader(bitmap.Size(), channels);
        WriteRows(bitmap);
        return true;
    }

    std::string bytes;

private:
    void WriteHeader(Int2 size, Channels channels) {
        const int colorType = channels == Channels::Rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
        png_set_write_fn(_png, &bytes, Append, [](png_structp) {});
        png_set_compression_level(_png, CompressionLevel);
        png_set_filter(_png, PNG_FILTER_TYPE_BASE, RowFilter);
        png_set_IHDR(_png, _info, size.x, size.y, 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(_png, _info);
        // Rows are handed over with four bytes a pixel, and this drops the fourth. It follows the
        // header, which already declares three channels.
        if (channels == Channels::Rgb) png_set_filler(_png, 0, PNG_FILLER_AFTER);
    }

    void WriteRows(const Bitmap& bitmap) {
        // Testing before the decrement ends the loop after row 0, although `y` is unsigned.
        for (std::size_t y = bitmap.Height(); y-- > 0;)
            png_write_row(_png, reinterpret_cast<png_const_bytep>(&bitmap.Pixels()[y * bitmap.Width()]));
        png_write_end(_png, nullptr);
    }

    static void Append(png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
    }

    // The default handlers would print.
    static void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    // Declared before `_info`, which is created from it.
    png_structp _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop _info = png_create_info_struct(_png);
};

[[noreturn]] void FailToDecode(png_image& image, const std::string& reason) {
    // `reason` is a string of its own, so it survives the freeing of the image.
    png_image_free(&image);
    throw std::runtime_error("The picture cannot be read: " + reason + ".");
}

}  // namespace

std::string Encode(const Bitmap& bitmap, Channels channels) {
    Encoder encoder;
    if (!encoder.Run(bitmap, channels)) throw std::runtime_error("The picture cannot be encoded.");
    return std::move(encoder.bytes);
}

Bitmap Decode(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        FailToDecode(image, image.message);
    // Comes before the bitmap is allocated, while the size is still just a claim of the header.
    if (std::max(image.width, image.height) > LongestSide) FailToDecode(image, "it is too large");

    Bitmap bitmap(Int2(image.width, image.height));
    image.format = PNG_FORMAT_RGBA;
    // The negative stride makes the reader store the top row last. It depends on the format set
    // above: a picture 3 pixels wide gives -12.
    const int bottomUpStride = -static_cast<int>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), bottomUpStride, nullptr))
        FailToDecode(image, image.message);
    return bitmap;
}

Job<std::size_t> Write(Bitmap bitmap, std::string path, Channels channels) {
    // The job owns the pixels and the path, so the caller's may go at once.
    return Job<std::size_t>([bitmap = std::move(bitmap), path = std::move(path), channels] {
        const std::string bytes = Encode(bitmap, channels);
        WriteFile(FileSystem::Real(), path, bytes);
        return bytes.size();
    });
}

}  // namespace pelmora::Png
