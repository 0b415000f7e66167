#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/io/Base64.h"
#include "engine/io/Image.h"

namespace vorpel {
namespace {

using namespace testing;

/// 8 by 16 grey pixels: the upper half 200, the lower half 40.
const Bytes jpeg = Base64::Decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
    "AQEBAQEBAQEBAQEBAQH/wAALCAAQAAgBAREA/8QAFQABAQAAAAAAAAAAAAAAAAAACgv/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/9oA"
    "CAEBAAA/AEgJf7//2Q==");

Image Noise() {
    Image image(7, 5);
    std::uint8_t next = 1;
    for (Color32& pixel : image.Pixels()) pixel = {next += 37, next += 11, next += 101, next += 3};
    return image;
}

TEST(Image, ComesThroughPngUnchanged) {
    EXPECT_EQ(Image::Decode(Noise().EncodePng()), Noise());
}

TEST(Image, HasItsOriginAtTheBottom) {
    const Image image = Image::Decode(jpeg);
    EXPECT_EQ(image.At(0, 0), (Color32{40, 40, 40, 255}));
    EXPECT_EQ(image.At(7, 15), (Color32{200, 200, 200, 255}));
}

TEST(Image, RefusesFilesCutWithinTheirPixels) {
    const Bytes png = Noise().EncodePng();
    constexpr size_t pngEndChunk = 12;
    for (const ByteView file : {ByteView(jpeg), ByteView(png).first(png.size() - pngEndChunk)}) {
        for (size_t size = 0; size + 2 < file.size(); ++size) EXPECT_THROW(Image::Decode(file.first(size)), Error);
    }
}

TEST(Image, RefusesAHugeSizeBeforeAllocatingIt) {
    Bytes png = Noise().EncodePng();
    png[17] = png[21] = 1;
    const auto checksum = crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
    EXPECT_THAT([&] { Image::Decode(png); }, ThrowsMessage<Error>(HasSubstr("65543 by 65541")));
}

TEST(Image, PastesOnlyWhatFallsInside) {
    Image image(2, 2);
    image.Paste(Noise(), -6, 1);
    EXPECT_THAT(image.Pixels(), ElementsAre(Color32{}, Color32{}, Noise().At(6, 0), Color32{}));
}

} // namespace
} // namespace vorpel
