/*
 * Gives the same bytes to three decoders: the general PNG decoder, the PNG reader that fills a
 * square, and the palette bitmap decoder. The two PNG paths are checked against each other, the
 * bitmap on its own. Bytes that all of them refuse pass without a complaint.
 */
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "platform/image.h"

namespace fuzz {

void Image(const uint8_t* data, size_t size) {
    plat::Image image;
    bool decoded = plat::DecodePng(data, size, image);
    if (decoded) {
        Require(image.width > 0 && image.height > 0, "a decoded PNG has a size");
        Require(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height),
                "a pixel for every place of a decoded PNG");
    }
    // The row reader into a texture square gives what the general decoder
    // and the copy give.
    constexpr int kSquare = 64;
    constexpr uint32_t kKey = 0xFFFF00FF;
    // Both squares start with the same filler, so a place neither path writes compares equal and a
    // place only one path writes shows as a difference.
    std::vector<uint32_t> square(kSquare * kSquare, 0x12345678);
    bool direct = plat::DecodePngToSquare(data, size, kKey, square.data(), kSquare);
    if (direct && decoded) {
        std::vector<uint32_t> copied(kSquare * kSquare, 0x12345678);
        plat::CopyToSquare(image, kKey, copied.data(), kSquare);
        Require(copied == square, "the square decoder gives the decoder's pixels");
    }
    // This holds one way only: the square reader may refuse a PNG that the general decoder takes.
    Require(!direct || decoded, "the square decoder takes only PNGs the decoder reads");

    plat::Image bitmap;
    if (plat::DecodePaletteBitmap(data, size, bitmap)) {
        Require(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height),
                "a pixel for every place of a bitmap");
    }
}

}  // namespace fuzz
