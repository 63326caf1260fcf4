/*
 * Turns PNG data and 8-bit palette bitmaps into 0xAARRGGBB pixels, and pixels back into either
 * format. A PNG goes first to ReadPngDirect, which passes its rows to a RowSink: ImageSink gathers
 * a whole image, SquareSink writes into a square texture and applies the colour key. Kinds the
 * direct reader declines go to DecodeWithImageApi, and for a square CopyToSquare then crops and
 * keys the result in the same way. The functions share no state between calls. The decoders and
 * encoders report failure by returning false.
 */
#include "platform/image.h"

#include <png.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace plat {
namespace {

// Images beyond this size are refused: nothing the game draws comes near.
constexpr int kMaxDimension = 16384;

// Built byte by byte, so the data needs no alignment and the machine's byte order does not matter.
// The caller must have checked that the four bytes exist.
uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutLe16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

namespace {

// Where the direct reader puts an image's rows: the caller's buffer for each
// row, and what to do with a row once read.
class RowSink {
public:
    virtual ~RowSink() = default;
    // The image's size, before any row; false refuses the image.
    virtual bool Start(int width, int height) = 0;
    // The buffer row y is read into (width pixels).
    virtual uint32_t* Row(int y) = 0;
    // Row y has been read into Row(y).
    virtual void RowDone(int y) = 0;
};

// A read position in memory the caller owns. Since at never passes size, size - at cannot wrap.
struct MemoryStream {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* stream = static_cast<MemoryStream*>(png_get_io_ptr(png));
    // Comparing with what is left avoids adding at and count, which could overflow. png_error does
    // not return: it jumps to the setjmp in ReadPngDirect, so the copy below is never reached with
    // too few bytes.
    if (count > stream->size - stream->at) png_error(png, "truncated PNG");
    std::memcpy(out, stream->data + stream->at, count);
    stream->at += count;
}

// Given to libpng so that warnings about odd but readable files do not go to stderr, as its
// default handler would send them.
void IgnoreWarning(png_structp, png_const_charp) {}

// NotHandled is returned before the sink is started, so the caller can begin again with the other
// reader. Failed is final: the callers do not try a second time.
enum class DirectRead { Done, Failed, NotHandled };

// Reads the common kind of PNG row by row as BGRA (0xAARRGGBB words) into
// the sink: 8 bits per channel or less, not interlaced, in sRGB (no colour
// space information, or an sRGB chunk). For those libpng's simplified reader
// changes no colour either, so the pixels are the same as DecodeWithImageApi
// gives; anything else is NotHandled. The zlib stream's own checksum is not
// checked: every chunk's CRC already covers the same bytes.
// No C++ object with a destructor lives in this frame: libpng leaves it by
// longjmp on errors.
DirectRead ReadPngDirect(const uint8_t* data, size_t size, RowSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (png == nullptr) return DirectRead::Failed;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return DirectRead::Failed;
    }
    MemoryStream stream{data, size, 0};
    // Any libpng error from here on comes back to this point with a nonzero value. png and info
    // are set before the setjmp and not assigned again until they are destroyed, so they still
    // hold good values after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DirectRead::Failed;
    }
    png_set_read_fn(png, &stream, ReadFromMemory);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    // A gAMA chunk alone sends the file to the other reader, while gAMA together with sRGB stays
    // here.
    bool otherColourSpace = png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) != 0 &&
                            png_get_valid(png, info, PNG_INFO_sRGB) == 0;
    if (depth > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || otherColourSpace) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DirectRead::NotHandled;
    }
    // The limits are tested before Start, so a sink allocates nothing for a refused size and the
    // casts to int cannot overflow.
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension ||
        !sink.Start(static_cast<int>(width), static_cast<int>(height))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DirectRead::Failed;
    }
    // These settings bring every colour type to four bytes per pixel: palette entries become RGB,
    // small grey depths are scaled to 8 bits (a 2-bit grey of 2 becomes 170), tRNS transparency
    // becomes alpha and grey is spread over three channels. They must be set before
    // png_read_update_info, which works out the new row size from them.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha
    png_read_update_info(png, info);
    // The sink's buffers hold width pixels, so a row of 100 pixels must come to exactly 400 bytes.
    // Any other size would make png_read_row write past the buffer or leave part of it unset.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row size");
    for (png_uint_32 y = 0; y < height; ++y) {
        // A sink may hand out the same buffer again for the next row, so RowDone has to follow
        // each read before Row is called again.
        png_read_row(png, reinterpret_cast<png_bytep>(sink.Row(static_cast<int>(y))), nullptr);
        sink.RowDone(static_cast<int>(y));
    }
    // Reads on to the end chunk, so a file cut off after its last row still fails. By then the
    // sink has received every row.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return DirectRead::Done;
}

// Every other PNG: libpng's simplified reader, to BGRA bytes (0xAARRGGBB
// words on this little-endian machine).
bool DecodeWithImageApi(const uint8_t* data, size_t size, Image& out) {
    png_image image;
    // libpng requires a cleared structure with the version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (image.width == 0 || image.height == 0 || image.width > kMaxDimension || image.height > kMaxDimension) {
        png_image_free(&image);
        return false;
    }
    // Asking for this format makes libpng convert whatever the file holds, 16-bit and interlaced
    // images included, to four 8-bit channels.
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), static_cast<png_int_32>(image.width * 4), nullptr)) {
        png_image_free(&image);
        return false;
    }
    // out is written only once the read has succeeded, so a failure leaves the caller's image as
    // it was.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels = std::move(pixels);
    return true;
}

class ImageSink : public RowSink {
public:
    bool Start(int w, int h) override {
        width = w;
        height = h;
        // Sized once before the first row and not again, so the pointers Row returns stay valid
        // throughout the read.
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        return true;
    }
    uint32_t* Row(int y) override { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    void RowDone(int) override {}
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

// Texels equal to the colour key become 0, four at a time where SSE2 is.
void KeyRow(uint32_t* row, int count, uint32_t colorKey) {
    int x = 0;
#if defined(__SSE2__)
    // The comparison gives all ones in each texel equal to the key, and andnot clears those texels
    // and keeps the others. All 32 bits count, alpha included: a key of 0xFFFF00FF leaves
    // 0x80FF00FF alone. With a count of 10, two rounds cover 8 texels and the loop below does the
    // last 2.
    const __m128i key = _mm_set1_epi32(static_cast<int>(colorKey));
    for (; x + 4 <= count; x += 4) {
        __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i keyed = _mm_cmpeq_epi32(texels, key);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_andnot_si128(keyed, texels));
    }
#endif
    for (; x < count; ++x) row[x] = row[x] == colorKey ? 0u : row[x];
}

// Rows straight into the square; rows or parts outside it go through a
// scratch row.
class SquareSink : public RowSink {
public:
    SquareSink(uint32_t colorKey, uint32_t* texels, int size) : key_(colorKey), texels_(texels), size_(size) {}
    bool Start(int width, int) override {
        width_ = width;
        // An image wider than the square needs the scratch row for every row, as a full row would
        // run into the next one in the square.
        if (width > size_) scratch_.resize(static_cast<size_t>(width));
        return true;
    }
    // With a square of 256, a 300 by 100 image goes through the scratch row throughout. A 200 by
    // 300 image is read in place for rows 0 to 255 and uses the scratch row from 256 on, since a
    // PNG's rows must be read in sequence even when they are not wanted.
    uint32_t* Row(int y) override {
        if (width_ <= size_ && y < size_) return SquareRow(y);
        if (scratch_.empty()) scratch_.resize(static_cast<size_t>(width_));
        return scratch_.data();
    }
    void RowDone(int y) override {
        if (y >= size_) return;
        if (width_ <= size_) {
            KeyRow(SquareRow(y), width_, key_);
        } else {
            std::copy(scratch_.begin(), scratch_.begin() + size_, SquareRow(y));
            KeyRow(SquareRow(y), size_, key_);
        }
    }

private:
    // Rows in the square are size_ texels apart, whatever the image's width.
    uint32_t* SquareRow(int y) { return texels_ + static_cast<size_t>(y) * static_cast<size_t>(size_); }
    uint32_t key_;
    uint32_t* texels_;
    int size_;
    int width_ = 0;
    std::vector<uint32_t> scratch_;
};

}  // namespace

bool DecodePng(const uint8_t* data, size_t size, Image& out) {
    if (data == nullptr || size == 0) return false;
    ImageSink sink;
    switch (ReadPngDirect(data, size, sink)) {
        case DirectRead::Done: break;
        case DirectRead::Failed: return false;
        case DirectRead::NotHandled: return DecodeWithImageApi(data, size, out);
    }
    out.width = sink.width;
    out.height = sink.height;
    out.pixels = std::move(sink.pixels);
    return true;
}

// texels must hold squareSize * squareSize words. Those beyond the picture are not written, so the
// caller decides what they contain. A file that fails partway can leave its first rows in the
// square.
bool DecodePngToSquare(const uint8_t* data, size_t size, uint32_t colorKey, uint32_t* texels, int squareSize) {
    if (data == nullptr || size == 0 || texels == nullptr || squareSize <= 0) return false;
    SquareSink sink(colorKey, texels, squareSize);
    switch (ReadPngDirect(data, size, sink)) {
        case DirectRead::Done: return true;
        case DirectRead::Failed: return false;
        case DirectRead::NotHandled: break;
    }
    Image image;
    if (!DecodeWithImageApi(data, size, image)) return false;
    CopyToSquare(image, colorKey, texels, squareSize);
    return true;
}

// Reads a bitmap that starts at its info header, with no file header in front: header, palette,
// then rows of one index byte per pixel. Every check comes before out is touched.
bool DecodePaletteBitmap(const uint8_t* data, size_t size, Image& out) {
    if (data == nullptr || size < 40) return false;
    uint32_t headerSize = ReadLe32(data);
    // A header longer than 40 bytes is accepted; its extra fields are skipped, as the palette is
    // looked for at headerSize.
    if (headerSize < 40 || headerSize > size) return false;
    int32_t width = static_cast<int32_t>(ReadLe32(data + 4));
    int32_t height = static_cast<int32_t>(ReadLe32(data + 8));
    uint16_t planes = ReadLe16(data + 12);
    uint16_t bits = ReadLe16(data + 14);
    uint32_t compression = ReadLe32(data + 16);
    uint32_t colorsUsed = ReadLe32(data + 32);
    if (planes != 1 || bits != 8 || compression != 0) return false;
    bool topDown = height < 0;
    // A negative height marks rows stored from the top down. Widening to 64 bits first makes the
    // negation valid even for the smallest 32-bit value.
    int64_t rows = topDown ? -static_cast<int64_t>(height) : height;
    if (width <= 0 || width > kMaxDimension || rows <= 0 || rows > kMaxDimension) return false;
    // Zero stands for the full palette of an 8-bit bitmap.
    if (colorsUsed == 0) colorsUsed = 256;
    if (colorsUsed > 256) return false;
    size_t paletteAt = headerSize;
    size_t pixelsAt = paletteAt + static_cast<size_t>(colorsUsed) * 4;
    // Rows are padded to a multiple of 4 bytes: a width of 10 takes 12.
    size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    // The first test keeps size - pixelsAt from wrapping, and dividing by the stride avoids a
    // product that could overflow. Once both pass, all palette and row reads below stay inside the
    // data.
    if (pixelsAt > size || (size - pixelsAt) / stride < static_cast<size_t>(rows)) return false;
    uint32_t palette[256] = {};
    for (uint32_t i = 0; i < colorsUsed; ++i) {
        const uint8_t* q = data + paletteAt + 4 * i;  // blue, green, red, unused
        palette[i] = 0xFF000000u | (static_cast<uint32_t>(q[2]) << 16) | (static_cast<uint32_t>(q[1]) << 8) | q[0];
    }
    out.width = width;
    out.height = static_cast<int>(rows);
    out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
    for (int64_t y = 0; y < rows; ++y) {
        // Bottom-up rows are turned over here: with 3 rows, output row 0 comes from stored row 2.
        const uint8_t* src = data + pixelsAt + static_cast<size_t>(topDown ? y : rows - 1 - y) * stride;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        // An index past the palette reads as black, as a short palette does.
        for (int32_t x = 0; x < width; ++x) dst[x] = src[x] < colorsUsed ? palette[src[x]] : 0xFF000000u;
    }
    return true;
}

bool EncodePng(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& out, PngEncoding encoding) {
    if (pixels == nullptr || width <= 0 || height <= 0) return false;
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // A single pixel with alpha below 255 keeps the alpha channel for the whole image; otherwise
    // the file is written with three channels.
    bool opaque = std::all_of(pixels, pixels + count, [](uint32_t p) { return (p >> 24) == 0xFF; });
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // libpng's fast flag: no filters, zlib level 3.
    if (encoding == PngEncoding::FastDecoding) image.flags |= PNG_IMAGE_FLAG_FAST;
    std::vector<uint8_t> rows;
    const void* buffer = pixels;
    png_int_32 stride = width * 4;
    if (opaque) {
        // Blue, green, red bytes: drop each pixel's top byte.
        image.format = PNG_FORMAT_BGR;
        rows.resize(count * 3);
        for (size_t i = 0; i < count; ++i) {
            // 0xFF112233 becomes the bytes 33, 22, 11.
            rows[3 * i] = static_cast<uint8_t>(pixels[i]);
            rows[3 * i + 1] = static_cast<uint8_t>(pixels[i] >> 8);
            rows[3 * i + 2] = static_cast<uint8_t>(pixels[i] >> 16);
        }
        buffer = rows.data();
        stride = width * 3;
    } else {
        image.format = PNG_FORMAT_BGRA;
    }
    png_alloc_size_t bytes = 0;
    // With no buffer, this call only works out the size the file needs. The second call writes it
    // and sets bytes to the length used, to which out is then cut.
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, buffer, stride, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, buffer, stride, nullptr)) return false;
    out.resize(bytes);
    return true;
}

bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height) {
    std::vector<uint8_t> bytes;
    // Encoding comes before opening, so an image that cannot be encoded leaves an existing file
    // untouched.
    if (!EncodePng(pixels, width, height, bytes)) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered data may reach the disk only on closing, so a full disk can show up here first.
    // fclose stands on the left of && so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool EncodePaletteBitmap(const uint32_t* pixels, int width, int height, std::vector<uint8_t>& out) {
    if (pixels == nullptr || width <= 0 || height <= 0) return false;
    // The palette in order of first appearance, so the bytes are fixed.
    std::map<uint32_t, uint8_t> index;
    std::vector<uint32_t> palette;
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        // Alpha is dropped, so pixels that differ only in alpha share one palette entry.
        uint32_t rgb = pixels[i] & 0x00FFFFFFu;
        if (index.count(rgb)) continue;
        // Tested before adding, so the 257th colour fails and each index fits in a byte. out has
        // not been touched at this point.
        if (palette.size() == 256) return false;
        index[rgb] = static_cast<uint8_t>(palette.size());
        palette.push_back(rgb);
    }
    size_t stride = (static_cast<size_t>(width) + 3) & ~size_t{3};
    out.clear();
    // The eleven fields from here on add up to the 40 bytes the first one states, and the palette
    // must follow them directly. DecodePaletteBitmap expects this same layout.
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(width));
    PutLe32(out, static_cast<uint32_t>(height));  // bottom-up rows
    PutLe16(out, 1);
    PutLe16(out, 8);
    PutLe32(out, 0);  // no compression
    PutLe32(out, static_cast<uint32_t>(stride * static_cast<size_t>(height)));
    PutLe32(out, 2835);  // 72 dots per inch
    PutLe32(out, 2835);
    PutLe32(out, static_cast<uint32_t>(palette.size()));
    PutLe32(out, 0);
    for (uint32_t rgb : palette) PutLe32(out, rgb);  // blue, green, red, 0
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) out.push_back(index[row[x] & 0x00FFFFFFu]);
        // Fills the row up to the stride: a width of 10 gets 2 zero bytes.
        for (size_t pad = static_cast<size_t>(width); pad < stride; ++pad) out.push_back(0);
    }
    return true;
}

// Copies the top left part that fits; texels outside it keep their values, as with SquareSink.
// image.pixels must hold width * height entries.
void CopyToSquare(const Image& image, uint32_t colorKey, uint32_t* texels, int size) {
    if (texels == nullptr || size <= 0) return;
    int w = std::min(image.width, size), h = std::min(image.height, size);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        uint32_t* dst = texels + static_cast<size_t>(y) * static_cast<size_t>(size);
        for (int x = 0; x < w; ++x) dst[x] = src[x] == colorKey ? 0u : src[x];
    }
}

}  // namespace plat
