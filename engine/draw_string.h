#pragma once
// The bitmap-font text drawer: puts a Shift-JIS text into a box glyph by
// glyph, single-byte characters from a 16-column sheet and two-byte
// characters from an atlas addressed by lead and trail byte.
#include <cstdint>

#include "engine/graphics.h"

class CDrawString {
public:
    // Longest text Draw takes; longer texts are cut to this many bytes.
    static constexpr int kMaxText = 1023;

    CDrawString() = default;
    virtual ~CDrawString() = default;

    virtual void SetColor(int32_t red, int32_t green, int32_t blue);
    virtual void SetAlpha(int32_t alpha);
    virtual int32_t GetAlpha();
    virtual void SetScaleXY(double scaleX, double scaleY);
    virtual void SetScale(double scale);

    // Draws the zero-terminated text into the box (x, y, w, h). align bits 0-1:
    // 1 top, 3 bottom, else centre; bits 2-3: 4 left, 12 right, else centre.
    void Draw(const char* text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t align);

    // Width in pixels that Draw gives the line text[0..length).
    int32_t MeasureLine(const uint8_t* text, int length) const;

    // Metrics and sheets, set by CGameMain::InitDrawStrings.
    int32_t m_charWidth = 0;
    int32_t m_wideCharWidth = 0;
    int32_t m_charHeight = 0;
    TextureSlotId m_charSheet = 0;
    TextureSlotId m_wideCharSheet = 0;
    int32_t m_charAdvance = 0;
    int32_t m_wideCharAdvance = 0;
    int32_t m_lineHeight = 0;
    int32_t m_alpha = 255;
    int32_t m_red = 255;
    int32_t m_green = 255;
    int32_t m_blue = 255;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};
