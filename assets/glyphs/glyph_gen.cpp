// Generator of the glyph textures and the speech balloon's images.
//
//   tq2gen_glyphs <output folder>
//
// Writes glyphs.list and six PNG images:
// - 3492 / 3494: the small and large single-byte sheets, 16 columns of
//   7 x 14 (10 x 20) cells for the bytes 0x20-0x7F, row c / 16 - 2.
// - 3493 / 3495: the small and large two-byte atlases, 14 x 14 (20 x 20)
//   cells; a Shift-JIS character of lead L and trail T sits in column
//   16 k + T % 16, row 12 (L - S) + (T - 0x40) / 16, k the lead's block of
//   eight (0x80-0x87 is block 0) and S the block's first lead. Every code of
//   the leads 0x81-0x9F that the Japanese font has is drawn (the code is
//   turned into Unicode through iconv); the page mark 0x81A5 among them.
// - 3413: the balloon frame, a 256-texel square with a 5-texel border and a
//   uniform interior; 3412: the balloon's tail, 32 x 32 at (0, 79).
// Glyphs are dark ink with coverage alpha, so they read on the balloon's
// light interior; a glyph keeps off the last column of its cell, which the
// next glyph overlaps.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kInk = 0x1A1A2E;        // glyph colour (alpha from coverage)
constexpr uint32_t kOutline = 0xFF2C3550;  // balloon outline
constexpr uint32_t kInterior = 0xFFFFFBF0; // balloon interior

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "tq2gen_glyphs: %s\n", what.c_str());
    std::exit(1);
}

struct Image {
    explicit Image(int size) : size(size), pixels(static_cast<size_t>(size) * size, 0) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * size + x]; }
    int size;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

void WritePng(const Image& image, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) Fail("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) Fail("libpng failed on " + path);
    png_init_io(png, f);
    png_set_IHDR(png, info, image.size, image.size, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Decoded at every start of the game: no row filters and light
    // compression decode about three times as fast as the defaults.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(image.size) * 4);
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size; ++x) {
            uint32_t p = image.pixels[static_cast<size_t>(y) * image.size + x];
            row[x * 4 + 0] = static_cast<uint8_t>(p >> 16);
            row[x * 4 + 1] = static_cast<uint8_t>(p >> 8);
            row[x * 4 + 2] = static_cast<uint8_t>(p);
            row[x * 4 + 3] = static_cast<uint8_t>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// One font at one pixel size, drawing into cells of an image.
class GlyphPainter {
public:
    GlyphPainter(FT_Library library, const char* path, int pixelSize) {
        if (FT_New_Face(library, path, 0, &face_)) Fail(std::string("cannot open font ") + path);
        if (FT_Set_Pixel_Sizes(face_, 0, pixelSize)) Fail("font size refused");
    }
    ~GlyphPainter() { FT_Done_Face(face_); }
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    bool Has(uint32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

    // Draws the character with its pen at (x, baseline), keeping inside the
    // box (x, top)-(x + w, top + h).
    void Paint(Image& image, uint32_t code, int x, int top, int baseline, int w, int h) {
        if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& b = g->bitmap;
        int left = x + g->bitmap_left;
        int up = baseline - g->bitmap_top;
        for (unsigned r = 0; r < b.rows; ++r) {
            for (unsigned c = 0; c < b.width; ++c) {
                int px = left + static_cast<int>(c);
                int py = up + static_cast<int>(r);
                if (px < x || px >= x + w || py < top || py >= top + h) continue;
                uint8_t cover = b.buffer[r * b.pitch + c];
                if (cover == 0) continue;
                uint32_t& dst = image.At(px, py);
                uint32_t a = std::max<uint32_t>(dst >> 24, cover);
                dst = (a << 24) | kInk;
            }
        }
    }

private:
    FT_Face face_ = nullptr;
};

// Unicode of a one- or two-byte Shift-JIS code (CP932); 0 when it has none.
uint32_t SjisToUnicode(iconv_t cd, const std::string& bytes) {
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    uint32_t out[2] = {};
    char* dst = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return 0;
    if (outLeft != sizeof out - 4) return 0;
    return out[0];
}

struct SheetSize {
    int resourceId;
    int textureSize;
    int cellWidth;   // the single-byte cell
    int cellHeight;
    int inkWidth;    // columns a glyph may use (the advance)
    int pixelSize;   // Latin font size
    int baseline;    // from the cell top
};

struct AtlasSize {
    int resourceId;
    int textureSize;
    int cell;        // square cell
    int inkWidth;    // the advance
    int pixelSize;   // Japanese font size
    int baseline;
};

void MakeSheet(FT_Library library, const SheetSize& s, const std::string& folder, std::string& list) {
    Image image(s.textureSize);
    GlyphPainter font(library, TQ2_LATIN_FONT, s.pixelSize);
    for (int c = 0x21; c <= 0x7E; ++c) {
        int x = (c % 16) * s.cellWidth;
        int y = (c / 16 - 2) * s.cellHeight;
        font.Paint(image, static_cast<uint32_t>(c), x, y, y + s.baseline, s.inkWidth, s.cellHeight);
    }
    std::string file = "glyphs_" + std::to_string(s.resourceId) + ".png";
    WritePng(image, folder + "/" + file);
    list += "RCDATA " + std::to_string(s.resourceId) + " " + folder + "/" + file + "\n";
}

void MakeAtlas(FT_Library library, iconv_t cd, const AtlasSize& s, const std::string& folder, std::string& list) {
    Image image(s.textureSize);
    GlyphPainter font(library, TQ2_JAPANESE_FONT, s.pixelSize);
    int drawn = 0;
    for (int lead = 0x81; lead <= 0x9F; ++lead) {
        int block = (lead - 0x80) / 8;
        int first = 0x80 + block * 8;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            uint32_t code = SjisToUnicode(cd, bytes);
            if (code == 0 || code == 0x3000 || !font.Has(code)) continue;
            int x = (16 * block + trail % 16) * s.cell;
            int y = (12 * (lead - first) + (trail - 0x40) / 16) * s.cell;
            font.Paint(image, code, x, y, y + s.baseline, s.inkWidth, s.cell);
            ++drawn;
        }
    }
    std::printf("glyphs %d: %d characters\n", s.resourceId, drawn);
    if (drawn < 4500) Fail("the Japanese font lacks most of JIS X 0208");
    std::string file = "glyphs_" + std::to_string(s.resourceId) + ".png";
    WritePng(image, folder + "/" + file);
    list += "RCDATA " + std::to_string(s.resourceId) + " " + folder + "/" + file + "\n";
}

// The balloon frame: outline one texel wide, corners rounded inside the
// 5-texel corner squares, a uniform interior everywhere else.
void MakeFrame(const std::string& folder, std::string& list) {
    constexpr int kSize = 256;
    constexpr int kBorder = 5;
    Image image(kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int dx = std::min(x, kSize - 1 - x);
            int dy = std::min(y, kSize - 1 - y);
            uint32_t colour = kInterior;
            if (dx < kBorder && dy < kBorder) {
                double d = std::hypot(kBorder - (dx + 0.5), kBorder - (dy + 0.5));
                colour = d > 5.0 ? 0 : d > 4.0 ? kOutline : kInterior;
            } else if (dx == 0 || dy == 0) {
                colour = kOutline;
            }
            image.At(x, y) = colour;
        }
    }
    WritePng(image, folder + "/balloon_frame.png");
    list += "RCDATA 3413 " + folder + "/balloon_frame.png\n";
}

// The tail: a triangle pointing down, 32 x 32 at (0, 79). Its top row lies
// over the frame's bottom outline, so its interior joins the balloon's.
void MakeTail(const std::string& folder, std::string& list) {
    constexpr int kLeft = 0, kTop = 79, kSize = 32;
    constexpr double kHalfTop = 10.0;  // half width at the top row
    constexpr double kLength = 24.0;   // rows to the point
    Image image(256);
    for (int r = 0; r < kSize; ++r) {
        double half = kHalfTop * (1.0 - r / kLength);
        for (int c = 0; c < kSize; ++c) {
            double d = std::fabs(c + 0.5 - kSize / 2.0);
            uint32_t colour = 0;
            if (half > 0 && d < half - 1.2 && r < kLength - 1) {
                colour = kInterior;
            } else if (half > -0.5 && d < half + 0.3) {
                colour = kOutline;
            }
            image.At(kLeft + c, kTop + r) = colour;
        }
    }
    WritePng(image, folder + "/balloon_tail.png");
    list += "RCDATA 3412 " + folder + "/balloon_tail.png\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    FT_Library library;
    if (FT_Init_FreeType(&library)) Fail("FreeType does not start");
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) Fail("iconv has no CP932");

    std::string list;
    MakeSheet(library, {3492, 128, 7, 14, 6, 10, 11}, folder, list);
    MakeAtlas(library, cd, {3493, 2048, 14, 13, 13, 11}, folder, list);
    MakeSheet(library, {3494, 256, 10, 20, 9, 15, 16}, folder, list);
    MakeAtlas(library, cd, {3495, 2048, 20, 18, 18, 16}, folder, list);
    MakeFrame(folder, list);
    MakeTail(folder, list);

    iconv_close(cd);
    FT_Done_FreeType(library);
    FILE* f = std::fopen((folder + "/glyphs.list").c_str(), "w");
    if (!f || std::fputs(list.c_str(), f) < 0 || std::fclose(f) != 0) Fail("cannot write glyphs.list");
    return 0;
}
