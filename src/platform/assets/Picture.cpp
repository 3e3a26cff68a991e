/*
 * Converts between PNG or JPEG files and rows of four-byte pixels. Decode picks the codec by the
 * leading bytes; each decoder then reads the header, lets Allocate check the size and take the
 * memory, and only after that unpacks the pixels. Both codecs are told to turn the rows over, so
 * the top-down order of the files never reaches a caller.
 */
#include "platform/assets/Picture.h"

#include <memory>

#include <fmt/format.h>
#include <png.h>
#include <turbojpeg.h>

#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"

namespace engine {
namespace {

constexpr int kPixelSize = 4;

// The caller picks the exception: FormatError for a size found in a file, RangeError for one
// passed in. The sides are checked before they are multiplied, in 64 bits, so the product cannot
// overflow. 16384x4096 is exactly the largest pixel count allowed; 16384x16384 has sides that fit
// but too many pixels.
template <class Failure>
Picture Allocate(std::int64_t width, std::int64_t height) {
    const auto fits = [](std::int64_t side) { return side >= 1 && side <= Picture::kMaxSide; };
    if (!fits(width) || !fits(height) || width * height > Picture::kMaxPixels)
        throw Failure(fmt::format("a picture cannot be {}x{} pixels", width, height));
    return {static_cast<int>(width), static_cast<int>(height), Bytes(width * height * kPixelSize)};
}

std::size_t OffsetOf(const Picture& picture, int x, int y) {
    if (x < 0 || x >= picture.width || y < 0 || y >= picture.height)
        throw RangeError(
            fmt::format("no pixel ({}, {}) in a picture of {}x{}", x, y, picture.width, picture.height));
    // In a picture 10 pixels wide, (3, 2) is at (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * picture.width + x) * kPixelSize;
}

/// A negative stride tells libpng that the bottom row comes first.
int PngStride(const Picture& picture) {
    return -picture.width * kPixelSize;
}

Picture DecodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state also when Allocate throws between the two read calls.
    const ScopeExit release([&] { png_image_free(&image); });
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        Picture picture = Allocate<FormatError>(image.width, image.height);
        image.format = PNG_FORMAT_RGBA;
        // A 16-bit PNG that does not state its colour encoding is taken as sRGB, where libpng
        // would otherwise assume linear values.
        image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), PngStride(picture), nullptr))
            return picture;
    }
    throw FormatError(fmt::format("bad PNG picture: {}", image.message));
}

Picture DecodeJpeg(ByteView file) {
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(decoder.get(), file.data(), file.size(), &width, &height, &subsampling,
                            &colorSpace) == 0) {
        Picture picture = Allocate<FormatError>(width, height);
        // The 0 lets the library derive the row length from the width. JPEG has no opacity, so
        // every pixel comes out opaque. Limiting the scans stops a small progressive file from
        // costing very long decoding.
        if (tjDecompress2(decoder.get(), file.data(), file.size(), picture.pixels.data(), width, 0, height,
                          TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) == 0)
            return picture;
    }
    throw FormatError(fmt::format("bad JPEG picture: {}", tjGetErrorStr2(decoder.get())));
}

}  // namespace

Picture Picture::Blank(int width, int height) {
    return Allocate<RangeError>(width, height);
}

Picture Picture::Decode(ByteView file) {
    if (AsText(file).starts_with("\x89PNG"))
        return DecodePng(file);
    // A file shorter than the signature does not match, so an empty one ends at the throw below.
    if (AsText(file).starts_with("\xFF\xD8\xFF"))
        return DecodeJpeg(file);
    throw FormatError("neither a PNG nor a JPEG picture");
}

Bytes Picture::EncodePng() const {
    // The fields are public and may disagree by now, and libpng would read past the end of too few
    // pixels. The bound on the width also keeps the stride within an int.
    if (width < 1 || height < 1 || width > kMaxSide ||
        pixels.size() != static_cast<std::size_t>(width) * height * kPixelSize)
        throw ArgumentError("the picture is empty, or its pixels do not match its size");
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound. The write call replaces it with the real length, to which the file
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), PngStride(*this), nullptr))
        throw IoError(fmt::format("cannot encode a PNG picture: {}", image.message));
    file.resize(size);
    return file;
}

std::span<std::uint8_t, 4> Picture::At(int x, int y) {
    return std::span(pixels).subspan(OffsetOf(*this, x, y)).first<kPixelSize>();
}

std::span<const std::uint8_t, 4> Picture::At(int x, int y) const {
    return std::span(pixels).subspan(OffsetOf(*this, x, y)).first<kPixelSize>();
}

}  // namespace engine
