/*
 * Lays text out in two passes: Draw first counts the lines to place the whole block vertically,
 * then measures each line with MeasureLine and steps a pen across it, one sprite per glyph.
 * Colour, alpha and scale stay in the object between calls and are copied into the shared
 * g_drawState, which Draw does not restore. The metrics and sheets must be set first, since their
 * defaults are 0.
 */
#include "engine/draw_string.h"

#include <cstring>

namespace {

bool IsSingleByte(uint8_t c) { return c >= 0x20 && c <= 0x7F; }

// The two-byte atlas holds eight blocks of eight lead bytes: 0x80-0x9F and
// 0xE0-0xFF. Returns the block, or -1 for a byte that leads no block.
int LeadBlock(uint8_t c) {
    if (c >= 0x80 && c <= 0x9F) return (c - 0x80) / 8;
    // The second range continues the numbering: 0x88 gives block 1, 0xE0 block 4 and 0xFF block 7.
    if (c >= 0xE0) return 4 + (c - 0xE0) / 8;
    return -1;
}

int32_t Scaled(int32_t value, double scale) { return static_cast<int32_t>(value * scale); }

}  // namespace

void CDrawString::SetColor(int32_t red, int32_t green, int32_t blue) {
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void CDrawString::SetAlpha(int32_t alpha) { m_alpha = alpha; }

int32_t CDrawString::GetAlpha() { return m_alpha; }

void CDrawString::SetScaleXY(double scaleX, double scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void CDrawString::SetScale(double scale) { SetScaleXY(scale, scale); }

int32_t CDrawString::MeasureLine(const uint8_t* text, int length) const {
    // Starts with the part of a wide glyph that sticks out past its advance: at width 24 and
    // advance 20, one wide character measures 4 + 20 = 24. An empty line gets this part too.
    int32_t width = Scaled(m_wideCharWidth - m_wideCharAdvance, m_scaleX);
    for (int i = 0; i < length; ++i) {
        if (IsSingleByte(text[i])) {
            // Each advance is scaled and cut to whole pixels by itself, as the pen steps in Draw
            // are. Three advances of 9 at scale 1.5 give 3 * 13 = 39, where scaling the sum would
            // give 40.
            width += Scaled(m_charAdvance, m_scaleX);
        } else if (i + 1 < length) {
            width += Scaled(m_wideCharAdvance, m_scaleX);
            ++i;
        }
    }
    return width;
}

void CDrawString::Draw(const char* text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t align) {
    // A working copy, cut at the buffer's size.
    uint8_t buffer[kMaxText + 1];
    // The cut can split a two-byte character; the lead byte left at the end is then skipped when
    // drawing.
    size_t length = strnlen(text, kMaxText);
    memcpy(buffer, text, length);
    buffer[length] = 0;

    g_drawState.flip = 1.0f;
    g_drawState.angle = 0.0f;
    g_drawState.pivotX = 0.0f;
    g_drawState.pivotY = 0.0f;
    g_drawState.scaleX = static_cast<float>(m_scaleX);
    g_drawState.scaleY = static_cast<float>(m_scaleY);
    // The masks wrap and do not clamp: 256 becomes 0.
    g_drawState.color = (static_cast<uint32_t>(m_alpha & 0xFF) << 24) | (static_cast<uint32_t>(m_red & 0xFF) << 16) |
                        (static_cast<uint32_t>(m_green & 0xFF) << 8) | static_cast<uint32_t>(m_blue & 0xFF);
    g_drawState.blendMode = 0;

    int lines = 1;
    for (size_t i = 0; i < length; ++i) {
        if (buffer[i] == '\n') ++lines;
    }
    // The last line counts with its glyph height, not the line step: three lines of step 20 and
    // height 16 take 56.
    int32_t textHeight = Scaled((lines - 1) * m_lineHeight + m_charHeight, m_scaleY);
    int32_t top;
    switch (align & 3) {
        case 1: top = y; break;
        case 3: top = y + h - textHeight; break;
        default: top = y + (h + 1) / 2 - (textHeight + 1) / 2; break;
    }

    const int32_t charStep = Scaled(m_charAdvance, m_scaleX);
    const int32_t wideStep = Scaled(m_wideCharAdvance, m_scaleX);
    const int32_t lineStep = Scaled(m_lineHeight, m_scaleY);
    const uint8_t* line = buffer;
    for (int n = 0; n < lines; ++n) {
        int lineLength = 0;
        while (line[lineLength] != 0 && line[lineLength] != '\n') ++lineLength;

        int32_t width = MeasureLine(line, lineLength);
        int32_t pen;
        switch (align & 12) {
            case 4: pen = x; break;
            case 12: pen = x + w - width; break;
            default: pen = x + w / 2 - width / 2; break;
        }

        for (int i = 0; i < lineLength; ++i) {
            uint8_t c = line[i];
            if (IsSingleByte(c)) {
                // The sheet starts at 0x20, hence the 2 rows taken off: 'A' (0x41) is column 1,
                // row 2.
                DrawSprite(pen, top, m_charSheet, (c % 16) * m_charWidth, (c / 16 - 2) * m_charHeight,
                           m_charWidth, m_charHeight);
                pen += charStep;
                continue;
            }
            int block = LeadBlock(c);
            if (block < 0 || i + 1 >= lineLength) continue;
            uint8_t lead = c;
            uint8_t trail = line[++i];
            int first = block < 4 ? 0x80 + block * 8 : 0xE0 + (block - 4) * 8;
            int column = 16 * block + trail % 16;
            // Each lead byte owns 12 rows of 16 trail bytes, counted from 0x40. Lead 0x82 with
            // trail 0xA0 is block 0, column 0, row 12 * 2 + 6 = 30.
            int row = 12 * (lead - first) + (trail - 0x40) / 16;
            DrawSprite(pen, top, m_wideCharSheet, column * m_wideCharWidth, row * m_charHeight, m_wideCharWidth,
                       m_charHeight);
            pen += wideStep;
        }

        // Steps over the newline. After the last line it passes the terminator, but the line count
        // ends the loop before anything is read there.
        line += lineLength + 1;
        top += lineStep;
    }
}
