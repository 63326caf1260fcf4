#pragma once
// Image decoding and encoding: PNG through libpng, and the 8-bit palette
// bitmaps that bitmap resources hold. Pixels are 0xAARRGGBB, row after row,
// top row first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// A PNG file in memory (any colour type libpng reads: palette, grey, true
// colour, with or without alpha). False when it is not a readable PNG.
bool DecodePng(const uint8_t* data, size_t size, Image& out);

// An uncompressed 8-bit palette bitmap as a bitmap resource holds it: the
// info header, the palette, then the rows (no file header). Every pixel is
// opaque. False for any other kind of bitmap or for truncated data.
bool DecodePaletteBitmap(const uint8_t* data, size_t size, Image& out);

// How EncodePng trades file size for decoding speed. Small: libpng's usual
// row filters and compression. FastDecoding: no row filters and light
// compression; a little larger, and decoded two to three times as fast (the
// game's own images, decoded at every start).
enum class PngEncoding { Small, FastDecoding };

// PNG bytes of an image: true colour, with an alpha channel only when some
// pixel is not opaque. Same pixels and encoding, same bytes.
bool EncodePng(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& out,
               PngEncoding encoding = PngEncoding::Small);
bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height);

// An 8-bit palette bitmap resource (info header onwards) of an image of at
// most 256 colours; false when it has more. Alpha is dropped.
bool EncodePaletteBitmap(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& out);

// A PNG decoded straight into a square of `size` texels, the same as
// DecodePng followed by CopyToSquare (without the image in between). False
// when it is not a readable PNG; the square may then be partly written.
bool DecodePngToSquare(const uint8_t* data, size_t size, uint32_t colorKey, uint32_t* texels, int squareSize);

// Fills a square of `size` texels from `image` without scaling: the image
// sits top-left, a larger one is cut at the right and bottom, the rest of the
// square is left as it is. Texels equal to `colorKey` become 0x00000000.
void CopyToSquare(const Image& image, uint32_t colorKey, uint32_t* texels, int size);

}  // namespace plat
