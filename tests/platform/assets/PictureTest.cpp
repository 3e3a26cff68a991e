/*
 * Pins down the pixel layout of decoded pictures: four bytes a pixel in the order red, green,
 * blue, alpha, with the bottom row first. PNGs come from the encoder under test or from literal
 * bytes, JPEGs from MakeJpeg. The remaining tests expect exceptions for a huge, an empty and a cut
 * picture.
 */
#include <boost/endian/conversion.hpp>
#include <gmock/gmock.h>
#include <turbojpeg.h>
#include <zlib.h>

#include "platform/assets/Picture.h"
#include "platform/base/Errors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// 16x16 pixels, white in the upper half and black in the lower.
Bytes MakeJpeg() {
    Bytes gray(16 * 16, 0);
    std::fill_n(gray.begin(), 16 * 8, 255);
    const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    // TJFLAG_NOREALLOC makes the library write into this vector, so it must have the worst-case
    // size up front; resize then cuts it to what was written.
    Bytes file(tjBufSize(16, 16, TJSAMP_GRAY));
    unsigned char* buffer = file.data();
    unsigned long size = 0;
    tjCompress2(encoder.get(), gray.data(), 16, 0, 16, TJPF_GRAY, &buffer, &size, TJSAMP_GRAY, 100,
                TJFLAG_NOREALLOC);
    file.resize(size);
    return file;
}

TEST(Picture, PngKeepsEveryPixelAlsoWhereItIsTransparent) {
    Picture picture = Picture::Blank(3, 2);
    // Alpha is 0 here, so premultiplying or clearing transparent pixels would lose 10, 20, 30.
    std::ranges::copy(Bytes{10, 20, 30, 0}, picture.At(2, 0).begin());
    std::ranges::copy(Bytes{200, 100, 50, 128}, picture.At(0, 1).begin());

    const Picture decoded = Picture::Decode(picture.EncodePng());

    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.pixels, picture.pixels);
}

TEST(Picture, TheTopRowOfAFileComesLast) {
    // One pixel wide: red above blue.
    constexpr char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02"
        "\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02"
        "\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    const Picture png = Picture::Decode(AsBytes({kPng, sizeof kPng - 1}));
    // Blue, the lower pixel, comes first, and the file without alpha yields 255.
    EXPECT_THAT(png.pixels, ElementsAre(0, 0, 255, 255, 255, 0, 0, 255));

    const Picture jpeg = Picture::Decode(MakeJpeg());
    // JPEG loses precision, hence bounds near 0 and 255 instead of equality.
    EXPECT_LT(jpeg.At(3, 0)[0], 8);
    EXPECT_GT(jpeg.At(3, 15)[0], 247);
    EXPECT_EQ(jpeg.At(3, 15)[3], 255);
}

TEST(Picture, RefusesAHugeSizeBeforeDecoding) {
    Bytes file = Picture::Blank(1, 1).EncodePng();
    boost::endian::store_big_u32(&file[16], 16000);
    boost::endian::store_big_u32(&file[20], 16000);
    // Bytes 16 and 20 hold width and height. The header's checksum must match them again, or the
    // file could be refused for that and not for its size.
    boost::endian::store_big_u32(&file[29], crc32(0, &file[12], 17));

    EXPECT_THAT([&] { Picture::Decode(file); }, ThrowsMessage<FormatError>(HasSubstr("16000x16000")));
    EXPECT_THROW(Picture::Blank(0, 4), RangeError);
}

TEST(Picture, RefusesCutFiles) {
    constexpr std::size_t kPngTrailer = 12 + 8;  // The end mark and the checksums before it hold no pixels.
    const Bytes png = Picture::Blank(5, 5).EncodePng();
    for (std::size_t size = 0; size < png.size() - kPngTrailer; ++size)
        EXPECT_THROW(Picture::Decode(ByteView(png).first(size)), FormatError) << size;
    const Bytes jpeg = MakeJpeg();
    // The last two bytes are the end marker; lengths that keep everything before it are left out.
    for (std::size_t size = 0; size < jpeg.size() - 2; ++size)
        EXPECT_THROW(Picture::Decode(ByteView(jpeg).first(size)), FormatError) << size;
}

}  // namespace
}  // namespace engine
