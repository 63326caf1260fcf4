// Image decoding and encoding on hand-made bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/image.h"

namespace {

// Appends the lowest byte first whatever the host's byte order: 0x00FF0000 becomes 00 00 FF 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 3 by 2 bitmap: indices 0 1 2 / 2 1 0, palette red, green, blue.
std::vector<uint8_t> SmallBitmap(int32_t height, uint16_t bits = 8, uint32_t compression = 0) {
    // The data starts at the 40-byte info header, with no file header before it. With 3 palette
    // entries of 4 bytes and two padded rows of 4, it is 60 bytes long. The rows stay two whatever
    // height is passed, so a test can make the header disagree with the data.
    std::vector<uint8_t> b;
    Put32(b, 40);
    Put32(b, 3);
    Put32(b, static_cast<uint32_t>(height));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, compression);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 3);
    Put32(b, 0);
    Put32(b, 0x00FF0000u);  // stored blue, green, red, 0
    Put32(b, 0x0000FF00u);
    Put32(b, 0x000000FFu);
    const uint8_t first[4] = {0, 1, 2, 0}, second[4] = {2, 1, 0, 0};  // rows padded to 4
    b.insert(b.end(), first, first + 4);
    b.insert(b.end(), second, second + 4);
    return b;
}

// The stored rows are the same in both halves; only the sign of the height differs. With 2 the
// first stored row (0 1 2) is the bottom one, so the image begins with 2 1 0: blue, green, red.
// With -2 it is the top one.
TEST(Image, PaletteBitmapRowsBottomUpAndTopDown) {
    const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u, blue = 0xFF0000FFu;
    plat::Image image;
    std::vector<uint8_t> up = SmallBitmap(2);
    ASSERT_TRUE(plat::DecodePaletteBitmap(up.data(), up.size(), image));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{blue, green, red, red, green, blue}));
    std::vector<uint8_t> down = SmallBitmap(-2);
    ASSERT_TRUE(plat::DecodePaletteBitmap(down.data(), down.size(), image));
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{red, green, blue, blue, green, red}));
}

TEST(Image, RefusesOtherBitmapsAndShortData) {
    plat::Image image;
    std::vector<uint8_t> b = SmallBitmap(2, 24);
    EXPECT_FALSE(plat::DecodePaletteBitmap(b.data(), b.size(), image));
    b = SmallBitmap(2, 8, 1);
    EXPECT_FALSE(plat::DecodePaletteBitmap(b.data(), b.size(), image));
    b = SmallBitmap(2);
    // One byte short of 60 loses only the padding of the last row, and that is refused too. The
    // next call gives 39 bytes, one less than the header alone.
    EXPECT_FALSE(plat::DecodePaletteBitmap(b.data(), b.size() - 1, image));
    EXPECT_FALSE(plat::DecodePaletteBitmap(b.data(), 39, image));
    // Rows of 4 bytes at this height would need 8,589,934,588 bytes, more than 32 bits can hold,
    // so the size check must not be fooled by a wrapped product.
    std::vector<uint8_t> huge = SmallBitmap(0x7FFFFFFF);
    EXPECT_FALSE(plat::DecodePaletteBitmap(huge.data(), huge.size(), image));
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    for (bool alpha : {false, true}) {
        std::vector<uint32_t> pixels(37 * 11);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // The multiplier is odd, so the low 32 bits differ for each i and no two pixels are
            // equal before the alpha is forced.
            pixels[i] = static_cast<uint32_t>(i * 2654435761u);
            if (!alpha) pixels[i] |= 0xFF000000u;
        }
        for (plat::PngEncoding encoding : {plat::PngEncoding::Small, plat::PngEncoding::FastDecoding}) {
            std::vector<uint8_t> bytes, again;
            ASSERT_TRUE(plat::EncodePng(pixels.data(), 37, 11, bytes, encoding));
            // Encoding twice must give identical bytes; the golden picture test relies on this
            // when it compares files.
            ASSERT_TRUE(plat::EncodePng(pixels.data(), 37, 11, again, encoding));
            EXPECT_EQ(bytes, again);
            plat::Image image;
            ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), image));
            EXPECT_EQ(image.width, 37);
            EXPECT_EQ(image.height, 11);
            EXPECT_EQ(image.pixels, pixels);
        }
    }
    plat::Image image;
    // Only the first four bytes of the PNG signature are right; the other twelve are zero.
    const uint8_t junk[16] = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(plat::DecodePng(junk, sizeof junk, image));
}

TEST(Image, CopyToSquareKeysAndClips) {
    plat::Image image;
    image.width = 3;
    image.height = 1;
    image.pixels = {0xFF00FF00u, 0x00FF00FFu, 0xFF112233u};
    std::vector<uint32_t> square(4, 0);
    // A 3 by 1 image goes into a 2 by 2 square: the first texel equals the key and becomes 0, the
    // second has the key's alpha changed and other colours and is kept, the third is clipped.
    plat::CopyToSquare(image, 0xFF00FF00u, square.data(), 2);
    EXPECT_EQ(square, (std::vector<uint32_t>{0u, 0x00FF00FFu, 0u, 0u}));
}

}  // namespace
