// PNG decoding against libpng's own simplified reader, for every kind of PNG:
// the game's fast row reader must give the same pixels, into an image or
// straight into a square texture.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/image.h"

namespace {

// One row of the table below: what MakePng writes, with the optional chunks off unless a row asks
// for them. The name only labels failures.
struct Kind {
    const char* name;
    int colorType;
    int depth;
    bool interlaced = false;
    bool transparency = false;  // a tRNS chunk
    bool gamma = false;         // a gAMA chunk of 1.0 (not sRGB)
    bool srgb = false;          // an sRGB chunk
};

// libpng hands over the file in pieces, so each one is appended. The io pointer is the vector that
// MakePng gives to png_set_write_fn.
void WriteToVector(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// A hash of the index rather than a random number: the same i gives the same byte on every run, so
// a failure can be repeated. The shifts bind tighter than the ^.
uint8_t Noise(uint32_t i) {
    uint32_t h = i * 2654435761u;
    return static_cast<uint8_t>(h >> 13 ^ h >> 24);
}

// A width x height PNG of this kind with noise for samples (every index of a
// full palette is valid).
std::vector<uint8_t> MakePng(const Kind& k, int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error inside libpng jumps back to this point with a nonzero value. The result is then an
    // empty vector, which the tests must check for before decoding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToVector, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), k.depth, k.colorType,
                 k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (k.colorType == PNG_COLOR_TYPE_PALETTE) {
        // One entry for each value the depth can hold, 16 at depth 4, so that noise used as
        // indices never points past the palette.
        std::vector<png_color> palette(1u << k.depth);
        std::vector<png_byte> alpha(palette.size());
        for (size_t i = 0; i < palette.size(); ++i) {
            palette[i] = png_color{Noise(3 * i), Noise(3 * i + 1), Noise(3 * i + 2)};
            // Entries 0, 3, 6 and so on are fully transparent; the others get noise for alpha.
            alpha[i] = i % 3 == 0 ? 0 : Noise(1000 + i);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        // Only the first half of the palette gets an alpha, 8 of 16 entries at depth 4. PNG treats
        // the entries after a short tRNS chunk as opaque, and the decoder has to do the same.
        if (k.transparency) png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()) / 2, nullptr);
    } else if (k.transparency) {
        png_color_16 key{};
        // This comes to 1 at each depth, since 1u << depth is at least 2.
        key.gray = static_cast<png_uint_16>(1u % (1u << k.depth));
        key.red = 1;
        key.green = 2;
        key.blue = 3;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    if (k.gamma) png_set_gAMA_fixed(png, info, PNG_FP_1);
    if (k.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Writes the chunks that come before the rows, so the palette, transparency, gamma and sRGB
    // settings must be made before this call.
    png_write_info(png, info);
    // Bytes of a packed row, rounded up: 13 pixels take 2 bytes at 1 bit, 7 at 4 bits and 104 as
    // 16-bit RGBA.
    size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(height), std::vector<uint8_t>(rowBytes));
    std::vector<png_bytep> pointers;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rowBytes; ++x) rows[y][x] = Noise(static_cast<uint32_t>(y * rowBytes + x));
        // Some pixels on the transparent colour (1, 2, 3) and some grey 1.
        if (k.transparency && k.depth == 8 && k.colorType == PNG_COLOR_TYPE_RGB && rowBytes >= 3) {
            rows[y][0] = 1, rows[y][1] = 2, rows[y][2] = 3;
        }
        if (k.transparency && k.depth == 8 && k.colorType == PNG_COLOR_TYPE_GRAY) rows[y][0] = 1;
        pointers.push_back(rows[y].data());
    }
    // Takes the whole picture at once because an interlaced file goes over the rows several times;
    // png_write_image makes those passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What libpng's simplified reader makes of it, as 0xAARRGGBB.
bool ReferenceDecode(const std::vector<uint8_t>& bytes, plat::Image& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // Bytes in the order blue, green, red, alpha read as 0xAARRGGBB when a little-endian machine
    // loads them as a uint32_t. The row stride passed below counts components, hence width times
    // 4.
    image.format = PNG_FORMAT_BGRA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.assign(static_cast<size_t>(image.width) * image.height, 0);
    return png_image_finish_read(&image, nullptr, out.pixels.data(), static_cast<png_int_32>(image.width * 4), nullptr);
}

// The flags after the depth are interlaced, transparency, gamma and sRGB, in that order.
// DamagedOrCutFilesFail picks entry 12, "rgb 8", by its index and needs a kind without palette or
// optional chunks there, so add new kinds at the end.
const Kind kKinds[] = {
    {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
    {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette 4 + tRNS", PNG_COLOR_TYPE_PALETTE, 4, false, true},
    {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
    {"palette 8 + tRNS", PNG_COLOR_TYPE_PALETTE, 8, false, true},
    {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
    {"grey 2 + tRNS", PNG_COLOR_TYPE_GRAY, 2, false, true},
    {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
    {"grey 8 + tRNS", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
    {"grey+alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey+alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"rgb 8", PNG_COLOR_TYPE_RGB, 8},
    {"rgb 8 + tRNS", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"rgb 16", PNG_COLOR_TYPE_RGB, 16},
    {"rgba 8", PNG_COLOR_TYPE_RGBA, 8},
    {"rgba 16", PNG_COLOR_TYPE_RGBA, 16},
    {"rgba 8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
    {"palette 4 interlaced", PNG_COLOR_TYPE_PALETTE, 4, true},
    {"rgb 8 gamma 1.0", PNG_COLOR_TYPE_RGB, 8, false, false, true},
    {"rgba 8 gamma 1.0", PNG_COLOR_TYPE_RGBA, 8, false, false, true},
    {"rgba 8 sRGB", PNG_COLOR_TYPE_RGBA, 8, false, false, false, true},
    {"grey 8 sRGB", PNG_COLOR_TYPE_GRAY, 8, false, false, false, true},
};

TEST(PngDecode, EveryKindGivesTheSimplifiedReadersPixels) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        std::vector<uint8_t> bytes = MakePng(k, 13, 7);
        // Neither 13 nor 7 is a multiple of 8, so rows of less than 8 bits a pixel end inside a
        // byte, while the picture is still large enough to have pixels in all seven interlace
        // passes.
        ASSERT_FALSE(bytes.empty());
        plat::Image expected, image;
        ASSERT_TRUE(ReferenceDecode(bytes, expected));
        ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, 13);
        EXPECT_EQ(image.height, 7);
        EXPECT_EQ(image.pixels, expected.pixels);
    }
}

TEST(PngDecode, StraightIntoASquareIsTheImageCopiedToIt) {
    // Squares smaller than the image both ways, between, and larger; the key
    // is a colour the image holds.
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        std::vector<uint8_t> bytes = MakePng(k, 13, 7);
        plat::Image image;
        ASSERT_TRUE(ReferenceDecode(bytes, image));
        // Pixel 5 lies at (5, 0): inside the squares of 8, 13 and 16, but cut off by the square of
        // 4.
        uint32_t key = image.pixels[5];
        for (int size : {4, 8, 13, 16}) {
            SCOPED_TRACE(size);
            // Both squares start with the same marker value, so the comparison also covers the
            // cells that the 13 by 7 image does not reach, such as rows 7 to 15 of the largest
            // square.
            std::vector<uint32_t> expected(static_cast<size_t>(size * size), 0x12345678u), square = expected;
            plat::CopyToSquare(image, key, expected.data(), size);
            ASSERT_TRUE(plat::DecodePngToSquare(bytes.data(), bytes.size(), key, square.data(), size));
            EXPECT_EQ(square, expected);
        }
    }
}

TEST(PngDecode, DamagedOrCutFilesFail) {
    std::vector<uint8_t> good = MakePng(kKinds[12], 40, 30);
    plat::Image image;
    ASSERT_TRUE(plat::DecodePng(good.data(), good.size(), image));
    std::vector<uint32_t> square(64 * 64);
    // A byte of the compressed rows changed (after the 33-byte header chunk
    // and the data chunk's length and name): the chunk's CRC no longer fits.
    std::vector<uint8_t> damaged = good;
    // Byte 51, the eleventh of the compressed data. Flipping one bit makes sure that the byte
    // really changes, whatever it was.
    damaged[33 + 8 + 10] ^= 0x40;
    EXPECT_FALSE(plat::DecodePng(damaged.data(), damaged.size(), image));
    EXPECT_FALSE(plat::DecodePngToSquare(damaged.data(), damaged.size(), 0, square.data(), 64));
    // Half the file ends within the compressed rows, 40 bytes end one byte before the data chunk's
    // name is complete, and 8 bytes are the signature alone.
    for (size_t cut : {good.size() / 2, size_t{40}, size_t{8}}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(plat::DecodePng(good.data(), cut, image));
        EXPECT_FALSE(plat::DecodePngToSquare(good.data(), cut, 0, square.data(), 64));
    }
}

}  // namespace
