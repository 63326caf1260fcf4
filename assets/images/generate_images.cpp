// The images family's generator: one image for every resource id of the
// loader's texture list that no other family makes (see images.h).
//
// usage: tq2gen_images OUTPUT_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/images/images.h"
#include "character/motion_tables.h"
#include "platform/image.h"

namespace {

// Placeholders are at most this big: a smaller image than its slot is
// allowed (the rest of the texture is transparent) and loads faster.
constexpr int kMaxPlaceholder = 256;

// One colour per owner group, none of them the transparent colour.
constexpr uint32_t kGroupColours[] = {
    0xFFFFFFFF, 0xFFFF6080, 0xFFFF90B0, 0xFFFFC0D0, 0xFF6080FF, 0xFF90B0FF, 0xFFC0D0FF, 0xFFFFB040, 0xFFFFD080,
    0xFFFFE8C0, 0xFFE070FF, 0xFF40E0FF, 0xFF80A040, 0xFFB07050, 0xFF60C0A0, 0xFFC0A080, 0xFFA060A0, 0xFFFF4040,
    0xFF8C6A30, 0xFFD0D040, 0xFF40A0FF, 0xFFFFFF80, 0xFF909090, 0xFFC08040, 0xFFFF80FF,
};
static_assert(sizeof kGroupColours / sizeof kGroupColours[0] == static_cast<size_t>(LoaderGroup::Count));

Picture Placeholder(const LoaderTextureEntry& e) {
    int size = e.size < kMaxPlaceholder ? e.size : kMaxPlaceholder;
    Picture p(size, size, kTransparent);
    uint32_t c = kGroupColours[static_cast<size_t>(e.group)];
    int cell = size <= 64 ? 16 : 32;
    for (int i = 0; i < size; i += cell) {
        FillRect(p, i, 0, 1, size, c);
        FillRect(p, 0, i, size, 1, c);
    }
    FillRect(p, size - 1, 0, 1, size, c);
    FillRect(p, 0, size - 1, size, 1, c);
    int scale = size >= 64 ? size / 64 : 1;
    int digits = static_cast<int>(std::to_string(e.resourceId).size());
    if (2 + digits * 4 * scale <= size && 2 + 5 * scale <= size) {
        // On a dark plate so the id reads over the grid.
        FillRect(p, 1, 1, digits * 4 * scale + 2, 5 * scale + 2, 0xFF202020u);
        DrawNumber(p, 2, 2, scale, e.resourceId, c);
    }
    return p;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace

// Digits 0-9, 3 by 5, one row a byte (bit 2 the leftmost column).
static constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void FillRect(Picture& p, int x0, int y0, int w, int h, uint32_t c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.At(x, y) = c;
}

void DrawNumber(Picture& p, int x, int y, int scale, unsigned value, uint32_t c) {
    std::string text = std::to_string(value);
    for (char ch : text) {
        const uint8_t* glyph = kDigits[ch - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row] & (4 >> col)) FillRect(p, x + col * scale, y + row * scale, scale, scale, c);
        x += 4 * scale;
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tq2gen_images OUTPUT_FOLDER\n");
        return 2;
    }
    // Rows that would draw over each other or off their texture are refused:
    // the generated pictures must stay where the rows look for them.
    const std::vector<std::string> faults = MotionFamilyFaults(kMotionFamilies, kMotionFamilyCount);
    for (const std::string& fault : faults) std::fprintf(stderr, "tq2gen_images: %s\n", fault.c_str());
    if (!faults.empty()) return 1;
    std::string out = argv[1];
    std::ofstream list(out + "/images.list");
    for (const LoaderTextureEntry& e : LoaderTextureList) {
        if (TakenOver(e.resourceId)) continue;
        Painter painter = FindPainter(e.resourceId);
        if (!painter && PaintsTerrainSheet(e)) painter = PaintTerrainSheet;
        if (!painter && PaintsScenerySheet(e)) painter = PaintScenerySheet;
        if (!painter && PaintsEffectSheet(e)) painter = PaintEffectSheet;
        if (!painter && PaintsActorSheet(e)) painter = PaintActorSheet;
        Picture picture = painter ? painter(e) : Placeholder(e);
        std::vector<uint8_t> bytes;
        std::string id = std::to_string(e.resourceId);
        bool ok = false;
        std::string path;
        if (picture.asBitmap) {
            path = out + "/image_" + id + ".bmp";
            ok = plat::EncodePaletteBitmap(picture.pixels.data(), picture.width, picture.height, bytes) &&
                 WriteBytes(path, bytes);
            list << "BITMAP " << id << " " << path << "\n";
        } else {
            path = out + "/image_" + id + ".png";
            ok = plat::EncodePng(picture.pixels.data(), picture.width, picture.height, bytes,
                                 plat::PngEncoding::FastDecoding) &&
                 WriteBytes(path, bytes);
            list << "RCDATA " << id << " " << path << "\n";
        }
        if (!ok) {
            std::fprintf(stderr, "tq2gen_images: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return list ? 0 : 1;
}
