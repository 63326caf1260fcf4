// Writes the graphics tests' images and their resource list.
//
// usage: tq2_graphics_fixture_gen OUTPUT_FOLDER
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image.h"
#include "tests/graphics/fixture_images.h"

namespace {

std::string g_out;
std::ofstream g_list;

// Writes one file under g_out and adds its line of type, id and path to g_list, for example
// "RCDATA 7003 OUT/7003.png". main must have set g_out and opened g_list before the first call.
bool Write(const std::string& type, uint16_t id, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = g_out + "/" + name;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    g_list << type << " " << id << " " << path << "\n";
    return static_cast<bool>(f);
}

bool Png(uint16_t id, const std::vector<uint32_t>& px, int w, int h) {
    std::vector<uint8_t> bytes;
    return plat::EncodePng(px.data(), w, h, bytes) && Write("RCDATA", id, std::to_string(id) + ".png", bytes);
}

bool Bitmap(uint16_t id, const std::vector<uint32_t>& px, int w, int h) {
    std::vector<uint8_t> bytes;
    return plat::EncodePaletteBitmap(px.data(), w, h, bytes) && Write("BITMAP", id, std::to_string(id) + ".bmp", bytes);
}

// A PNG of colour type "palette", which the encoder above never writes.
bool PalettePng(uint16_t id) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 4;
    const uint8_t colormap[12] = {255, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0, 0};
    const uint8_t indices[4] = {0, 1, 2, 3};
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out how many bytes are needed. The second call takes
    // that size as the buffer's capacity and sets it to the bytes really written, so the vector is
    // cut to it before saving.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, indices, 2, colormap)) return false;
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, indices, 2, colormap)) return false;
    bytes.resize(size);
    return Write("RCDATA", id, std::to_string(id) + ".png", bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tq2_graphics_fixture_gen OUTPUT_FOLDER\n");
        return 2;
    }
    g_out = argv[1];
    g_list.open(g_out + "/fixture.list");
    using namespace fixture;
    // Resource 7001 is written twice, as 7001.bmp and 7001.png, so the two kinds share an id
    // without sharing a file. The && chain stops at the first failure, and the later images are
    // then not written.
    bool ok = Bitmap(kBitmapAndPng, std::vector<uint32_t>(16, kBitmapRed), 4, 4) &&
              Png(kBitmapAndPng, std::vector<uint32_t>(16, kPngBlue), 4, 4) &&
              Png(kKeyed, std::vector<uint32_t>(kKeyedRow, kKeyedRow + 4), 4, 1) && PalettePng(kPalettePng);
    std::vector<uint32_t> wide(100 * 50);
    // WideTexel keeps each colour within its byte here: the last texel (99, 49) has red 198 and
    // green 196, giving 0xFFC6C440.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) wide[y * 100 + x] = WideTexel(x, y);
    ok = ok && Png(kWide, wide, 100, 50);
    std::vector<uint32_t> small(3 * 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) small[y * 3 + x] = WideTexel(x, y);
    ok = ok && Bitmap(kBitmapOnly, small, 3, 2);
    // A list stream in a failed state also gives 1, even when the images were written.
    return ok && g_list ? 0 : 1;
}
