#pragma once
// The user-interface element every screen is built from: a box relative to
// an optional parent, drawn from an image record chosen by its state
// (normal, selected, disabled), with a colour, an alpha, a pivot and a scale,
// four frame-by-frame animations (move, alpha fade, tint flash, scale), a
// text box with a text buffer and a typewriter.
#include <cstdint>
#include <memory>

#include "engine/graphics.h"

class CDrawString;

// One entry of an image list: a source rectangle shown for `frames` updates.
struct WidgetImageFrame {
    int32_t slot;
    int32_t srcX;
    int32_t srcY;
    int32_t w;
    int32_t h;
    int32_t frames;
};

// A source rectangle as SetImages takes it.
struct WidgetFrameRect {
    int32_t slot;
    int32_t srcX;
    int32_t srcY;
    int32_t w;
    int32_t h;
};

// One entry of a font list: a text drawer and the scale it draws at.
struct WidgetFontFrame {
    CDrawString* drawString;
    double scale;
    int32_t frames;
};

// The built-in glyph-grid font: 16 columns of cells from (srcX, srcY) for the
// bytes 0x20-0x7F, row c / 16 - 2.
struct WidgetFontSpec {
    int32_t srcX;
    int32_t srcY;
    int32_t slot;
    int32_t cellWidth;
    int32_t cellHeight;
    int32_t advance;
    int32_t pitch;
    double scale;
};

struct WidgetTextBox {
    int32_t x, y, w, h;
    int32_t align;  // CDrawString::Draw's alignment bits
};

struct WidgetMove {
    int32_t x0, x1, y0, y1;
    int32_t frames, step;
    int32_t easing;  // 0 linear, 1 accelerating, 2 decelerating
};

struct WidgetFade {
    int32_t from, to, frames, step;
};

struct WidgetFlash {
    int32_t from, to, frames, step;
    int32_t mode;  // 0 factor 255 -> 0, 1 factor 0 -> 255, 2 blinking
};

struct WidgetScaleTween {
    float x0, x1, y0, y1;
    int32_t frames, step;
};

// The state lists: normal, selected, disabled.
enum WidgetList : int { kWidgetNormal = 0, kWidgetSelected = 1, kWidgetDisabled = 2, kWidgetLists = 3 };

// The widget owns its image arrays.
struct WidgetImageLists {
    int32_t count[kWidgetLists] = {};
    std::unique_ptr<WidgetImageFrame[]> frames[kWidgetLists];
};

// The font arrays belong to whoever set them and must outlive the widget.
struct WidgetFontLists {
    int32_t count[kWidgetLists] = {};
    WidgetFontFrame* frames[kWidgetLists] = {};
};

// The typewriter keeps the caller's text pointer without copying the text,
// so the text must outlive the typewriter (the game passes only texts of the
// text catalogue and string literals).
struct WidgetTypewriter {
    const char* text = nullptr;
    int32_t framesPerChar = 0;
    int32_t pageWait = 0;
    int32_t position = -2;  // bytes revealed; -2 idle or finished
    int32_t autoAdvance = 0;
    int32_t counter = 0;
};

class CWidget {
public:
    static constexpr int kTextSize = 1024;
    static constexpr int kMaxGridText = 259;   // glyph-grid texts are cut here
    static constexpr int kMaxPageText = 1021;  // a typewriter page is cut here
    static constexpr int kNoPosition = -2;

    CWidget();
    virtual ~CWidget() = default;
    CWidget(const CWidget&) = delete;
    CWidget& operator=(const CWidget&) = delete;

    virtual int32_t GetX();
    virtual int32_t GetY();
    virtual bool AlwaysFalse1();
    virtual bool IsMouseHeldOver();
    virtual bool IsMouseEntered();
    virtual bool IsMousePushedInside();
    virtual bool IsMouseReleasedInside();
    virtual bool IsDragStartedInside();
    virtual bool AlwaysFalse2();
    virtual int32_t GetMouseX();
    virtual int32_t GetMouseY();
    virtual void Update();
    virtual void Draw();
    virtual void SetVisible(bool visible);
    virtual bool IsVisible();
    virtual void SetEnabled(bool enabled);
    virtual bool IsEnabled();
    virtual void SetSelected(bool selected);
    virtual bool IsSelected();
    virtual void MoveTo(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t frames, int32_t easing);
    virtual bool IsMoving();
    virtual void FadeAlpha(int32_t from, int32_t to, int32_t frames);
    virtual void FadeInOut(int32_t frames, bool fadeIn);
    virtual bool IsFading();
    virtual void StartFlash(int32_t frames, int32_t mode);
    virtual bool IsFlashing();
    virtual void ScaleFromTo(float from, float to, int32_t frames);
    virtual void ScaleFromToXY(float x0, float x1, float y0, float y1, int32_t frames);
    virtual bool IsScaling();
    virtual void SetColor(int32_t r, int32_t g, int32_t b);
    virtual void SetAlpha(int32_t alpha);
    virtual int32_t GetAlpha();
    virtual void SetPivot(int32_t x, int32_t y);
    virtual void SetScaleXY(float x, float y);
    virtual void SetScale(float scale);
    virtual void AdvanceFrame();
    // Text and typewriter (widget_text.cpp).
    virtual void SetTextBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align);
    virtual void SetFontSpecs(int32_t srcX, int32_t srcY, int32_t slot, int32_t cellWidth, int32_t cellHeight,
                              int32_t scale, int32_t disabledSrcX, int32_t disabledSrcY, int32_t disabledSlot,
                              int32_t disabledCellWidth, int32_t disabledCellHeight, int32_t disabledScale);
    virtual void SetFontSpec(int32_t srcX, int32_t srcY, int32_t slot, int32_t cellWidth, int32_t cellHeight,
                             int32_t scale);
    virtual void DrawOwnText();
    virtual void DrawText(const char* text);
    virtual void DrawTextAt(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align, const char* text);
    virtual void SetText(const char* text);
    virtual const char* GetText();
    virtual void StartTypewriter(const char* text, int32_t framesPerChar, int32_t pageWait, bool autoAdvance);
    virtual void UpdateTypewriter();
    virtual bool IsTypewriterActive();
    virtual void AdvanceChar();

    // The one-call set-up of every screen: position, box, scale, alpha 255,
    // and a one-record list per state (slot, srcX, srcY, w, h; 60 frames).
    // `owner` is not used: a widget keeps the parent it has (none).
    void SetImages(CWidget* owner, int32_t x, int32_t y, int32_t w, int32_t h, const WidgetFrameRect& normal,
                   const WidgetFrameRect& selected, const WidgetFrameRect& disabled, float scale);
    // Replaces one state's image list by a copy of `count` records.
    void SetImageList(int list, const WidgetImageFrame* records, int32_t count);
    // The list the widget's state shows: disabled when not enabled, else
    // selected when selected, else normal.
    int CurrentList() const;

    CWidget* m_parent = nullptr;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_w = 0;
    int32_t m_h = 0;
    WidgetTextBox m_textBox = {};
    int32_t m_pivotX = 0;
    int32_t m_pivotY = 0;
    WidgetFontSpec m_fontSpec;
    WidgetFontSpec m_fontSpecDisabled;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    uint8_t m_visible = 1;
    uint8_t m_enabled = 1;
    uint8_t m_selected = 0;
    WidgetMove m_move = {};
    WidgetFade m_fade = {255, 255, 0, 0};
    WidgetFlash m_flash = {};
    WidgetScaleTween m_scaleTween = {};
    int32_t m_colorMode = 0;
    int32_t m_factorAlpha = 255;
    int32_t m_alpha = 255;
    int32_t m_color[3] = {255, 255, 255};
    int32_t m_imageTimer = 0;
    int32_t m_imageIndex = 0;
    WidgetImageLists m_images;
    int32_t m_fontTimer = 0;
    int32_t m_fontIndex = 0;
    WidgetFontLists m_fonts;
    char m_text[kTextSize] = {};
    WidgetTypewriter m_typewriter;

protected:
    // Writes the widget's colour, alpha, scale, colour mode and texture
    // factor into the sprite draw state, with the given pivot.
    void SetDrawState(float pivotX, float pivotY) const;
    // The record of a list at the image index; null for an empty list.
    const WidgetImageFrame* CurrentRecord(int list) const;

private:
    bool IsCursorInside(int32_t x, int32_t y);
    void DrawGridText(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align, const char* text);
};
