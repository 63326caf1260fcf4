/*
 * Places, animates and draws one widget. Its position is an offset that is summed up the parent
 * chain. Update turns the image list and then steps the move, fade, flash and scale animations,
 * which write the same position, alpha, tint and scale fields as the plain setters. Draw copies
 * those fields into the global g_drawState, draws the record for the present state and then runs
 * the typewriter, so text advances per Draw and not per Update.
 */
#include "engine/widget.h"

#include <cstdint>

#include "engine/my_input.h"

namespace {

// Interpolates from a to b by n / d, product first, truncating toward zero.
int32_t Lerp(int32_t a, int32_t b, int64_t n, int64_t d) {
    // The difference is taken in 64 bits, so b - a cannot overflow. From 10 to 0 at 1 / 4 the term
    // is -10 / 4 = -2, which gives 8. d must not be 0.
    return a + static_cast<int32_t>((static_cast<int64_t>(b) - a) * n / d);
}

}  // namespace

CWidget::CWidget() {
    // SetFontSpecs writes neither advance nor pitch, so the 7 and 11 given here stay in force
    // after it.
    m_fontSpec = {0, 20, 0, 7, 10, 7, 11, 1.0};
    m_fontSpecDisabled = m_fontSpec;
}

int32_t CWidget::GetX() { return m_parent ? m_x + m_parent->GetX() : m_x; }
int32_t CWidget::GetY() { return m_parent ? m_y + m_parent->GetY() : m_y; }
bool CWidget::AlwaysFalse1() { return false; }
bool CWidget::AlwaysFalse2() { return false; }

// ---- mouse tests (the game acts on none of them) ------------------------

bool CWidget::IsCursorInside(int32_t x, int32_t y) {
    int32_t left = GetX();
    int32_t top = GetY();
    // The right and bottom edges are outside: left 10 with m_w 5 accepts 10 to 14, and a width of
    // 0 accepts nothing. The scale plays no part.
    return x >= left && x < left + m_w && y >= top && y < top + m_h;
}

bool CWidget::IsMouseHeldOver() {
    CMyInput& input = GetMyInput();
    if (!m_visible || !m_enabled || !input.m_valid) return false;
    return input.m_mouseButton[0] != 0 && IsCursorInside(input.m_mouseX[0], input.m_mouseY[0]);
}

bool CWidget::IsMouseEntered() {
    CMyInput& input = GetMyInput();
    if (!m_visible || !m_enabled || !input.m_valid) return false;
    if (!IsCursorInside(input.m_mouseX[0], input.m_mouseY[0])) return false;
    if (input.IsMouseTriggered()) return true;
    // A button already held counts as entering only if the previous sample, index 1, lay outside
    // the box.
    return input.m_mouseButton[0] != 0 && !IsCursorInside(input.m_mouseX[1], input.m_mouseY[1]);
}

bool CWidget::IsMousePushedInside() {
    CMyInput& input = GetMyInput();
    if (!m_visible || !m_enabled || !input.m_valid) return false;
    return input.IsMouseTriggered() && IsCursorInside(input.m_mouseX[0], input.m_mouseY[0]);
}

bool CWidget::IsMouseReleasedInside() {
    CMyInput& input = GetMyInput();
    if (!m_visible || !m_enabled || !input.m_valid) return false;
    // Letting go at the end of a drag does not count as a release here.
    return input.m_mouseButton[0] == 0 && input.m_mouseButton[1] != 0 && !input.m_dragging &&
           IsCursorInside(input.m_mouseX[0], input.m_mouseY[0]);
}

bool CWidget::IsDragStartedInside() {
    CMyInput& input = GetMyInput();
    if (!m_visible || !m_enabled || !input.m_valid) return false;
    // Tests where the button went down, so the answer stays true after the cursor has left the
    // box.
    return input.m_mouseButton[0] != 0 && input.m_dragging && IsCursorInside(input.m_pressX, input.m_pressY);
}

int32_t CWidget::GetMouseX() { return GetMyInput().m_mouseX[0] - GetX(); }
int32_t CWidget::GetMouseY() { return GetMyInput().m_mouseY[0] - GetY(); }

// ---- animation ------------------------------------------------------------

void CWidget::Update() {
    ++m_imageTimer;
    AdvanceFrame();

    // An animation runs while frames > step. With 0 frames it does not run at all, and the widget
    // stays at the start value its starter wrote.
    if (m_move.frames > m_move.step) {
        const int64_t s = ++m_move.step;
        const int64_t f = m_move.frames;
        int64_t n = 0, d = 0;
        switch (m_move.easing) {
            case 0: n = s; d = f; break;
            // Weights are 0, 1, 2 and so on, so the first step stands still. With f = 4, n is 0,
            // 1, 3, 6 of d = 6, and a move from 0 to 60 passes 0, 10, 30, 60.
            case 1: n = s * (s - 1) / 2; d = f * (f - 1) / 2; break;
            // With f = 4, n is 4, 7, 9, 10 of d = 10, so the largest step comes first.
            case 2: n = s * (2 * f - s + 1) / 2; d = f * (f + 1) / 2; break;  // f + (f-1) + ... + (f-s+1)
            // An unknown easing leaves d at 0: the position stays put while the steps still run
            // out.
            default: break;
        }
        if (d != 0) {
            m_x = Lerp(m_move.x0, m_move.x1, n, d);
            m_y = Lerp(m_move.y0, m_move.y1, n, d);
        } else if (m_move.easing == 1) {
            // A one-frame accelerating move has nothing to divide by: it
            // arrives at once.
            m_x = m_move.x1;
            m_y = m_move.y1;
        }
        // Equal counters mean idle, both to the test above and to IsMoving.
        if (s >= f) m_move.frames = m_move.step = 0;
    }

    if (m_fade.frames > m_fade.step) {
        const int32_t s = ++m_fade.step;
        if (s >= m_fade.frames) {
            m_alpha = m_fade.to;
            m_fade.frames = m_fade.step = 0;
        } else {
            m_alpha = Lerp(m_fade.from, m_fade.to, s, m_fade.frames);
        }
    }

    if (m_flash.frames > m_flash.step) {
        const int32_t s = ++m_flash.step;
        m_colorMode = 2;
        if (m_flash.mode == 2) {
            // Two steps on, two off, by s / 2: step 1 gives 255, steps 2 and 3 give 0, steps 4 and
            // 5 give 255.
            m_factorAlpha = (s / 2) % 2 == 0 ? 255 : 0;
        } else if (m_flash.mode == 0 || m_flash.mode == 1) {
            m_factorAlpha = Lerp(m_flash.from, m_flash.to, s, m_flash.frames);
        }
        // The last step replaces the value just computed with the untinted state, so the end value
        // itself is not drawn.
        if (s >= m_flash.frames) {
            m_colorMode = 0;
            m_factorAlpha = 255;
            m_flash.frames = m_flash.step = 0;
        }
    }

    if (m_scaleTween.frames > m_scaleTween.step) {
        const int32_t s = ++m_scaleTween.step;
        const WidgetScaleTween& t = m_scaleTween;
        // The end scale is assigned directly, so no float rounding is left in it.
        if (s >= t.frames) {
            m_scaleX = t.x1;
            m_scaleY = t.y1;
            m_scaleTween.frames = m_scaleTween.step = 0;
        } else {
            const float fs = static_cast<float>(s);
            const float ff = static_cast<float>(t.frames);
            m_scaleX = t.x0 + (t.x1 - t.x0) * fs / ff;
            m_scaleY = t.y0 + (t.y1 - t.y0) * fs / ff;
        }
    }
}

int CWidget::CurrentList() const {
    if (!m_enabled) return kWidgetDisabled;
    return m_selected ? kWidgetSelected : kWidgetNormal;
}

void CWidget::AdvanceFrame() {
    const int list = CurrentList();

    const int32_t count = m_images.count[list];
    // One index serves all three state lists. After a state change it is kept if the new list is
    // long enough and goes back to 0 otherwise.
    if (m_imageIndex >= count || m_imageIndex < 0) m_imageIndex = 0;
    // Update raises the timer before this test, so a record of 60 frames gives way on the 60th
    // update. The flag setters also get here without raising it.
    if (count > 0 && m_imageTimer >= m_images.frames[list][m_imageIndex].frames) {
        m_imageTimer = 0;
        if (++m_imageIndex >= count) m_imageIndex = 0;
    }

    const int32_t fonts = m_fonts.count[list];
    if (m_fontIndex >= fonts || m_fontIndex < 0) m_fontIndex = 0;
    if (fonts > 0 && m_fonts.frames[list] && m_fontTimer >= m_fonts.frames[list][m_fontIndex].frames) {
        m_fontTimer = 0;
        if (++m_fontIndex >= fonts) m_fontIndex = 0;
    }
}

const WidgetImageFrame* CWidget::CurrentRecord(int list) const {
    const int32_t count = m_images.count[list];
    if (count <= 0 || !m_images.frames[list]) return nullptr;
    // Falls back to record 0 because the index may belong to another list: AdvanceFrame fits it to
    // the current state's list, while a caller can ask for a different one.
    return &m_images.frames[list][m_imageIndex >= 0 && m_imageIndex < count ? m_imageIndex : 0];
}

void CWidget::SetDrawState(float pivotX, float pivotY) const {
    g_drawState.flip = 1.0f;
    g_drawState.angle = 0.0f;
    g_drawState.pivotX = pivotX;
    g_drawState.pivotY = pivotY;
    g_drawState.scaleX = m_scaleX;
    g_drawState.scaleY = m_scaleY;
    // Packed as alpha, red, green, blue from the top byte down. The mask wraps instead of
    // clamping, so 256 becomes 0.
    g_drawState.color = (static_cast<uint32_t>(m_alpha & 0xFF) << 24) | (static_cast<uint32_t>(m_color[0] & 0xFF) << 16) |
                        (static_cast<uint32_t>(m_color[1] & 0xFF) << 8) | static_cast<uint32_t>(m_color[2] & 0xFF);
    g_drawState.blendMode = 0;
    g_drawState.colorMode = m_colorMode;
    g_drawState.textureFactor = (static_cast<uint32_t>(m_factorAlpha & 0xFF) << 24) | 0x00FFFFFFu;
}

void CWidget::Draw() {
    if (!m_visible) return;
    SetDrawState(static_cast<float>(m_pivotX), static_cast<float>(m_pivotY));
    if (const WidgetImageFrame* r = CurrentRecord(CurrentList())) {
        DrawSprite(GetX(), GetY(), r->slot, r->srcX, r->srcY, r->w, r->h);
    }
    // g_drawState is shared, so the flash tint is taken out again before the text and whatever is
    // drawn next.
    g_drawState.colorMode = 0;
    g_drawState.textureFactor = 0xFFFFFFFFu;
    UpdateTypewriter();
}

// ---- flags and animation starts -------------------------------------------

void CWidget::SetVisible(bool visible) {
    m_visible = visible ? 1 : 0;
    // Fits the image and font index to their lists at once, without waiting for the next Update.
    AdvanceFrame();
}
bool CWidget::IsVisible() { return m_visible != 0; }

void CWidget::SetEnabled(bool enabled) {
    m_enabled = enabled ? 1 : 0;
    AdvanceFrame();
}
bool CWidget::IsEnabled() { return m_enabled != 0; }

void CWidget::SetSelected(bool selected) {
    m_selected = selected ? 1 : 0;
    AdvanceFrame();
}
bool CWidget::IsSelected() { return m_selected != 0; }

void CWidget::MoveTo(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t frames, int32_t easing) {
    // Replaces a move still under way. The start position is written now, so a Draw before the
    // next Update already shows it.
    m_move = {x0, x1, y0, y1, frames, 0, easing};
    m_x = x0;
    m_y = y0;
}
bool CWidget::IsMoving() { return m_move.frames != m_move.step; }

void CWidget::FadeAlpha(int32_t from, int32_t to, int32_t frames) {
    m_fade = {from, to, frames, 0};
    m_alpha = from;
}

void CWidget::FadeInOut(int32_t frames, bool fadeIn) {
    if (fadeIn) {
        FadeAlpha(0, 255, frames);
    } else {
        FadeAlpha(255, 0, frames);
    }
}
bool CWidget::IsFading() { return m_fade.frames != m_fade.step; }

// Only the parameters are set here; the tint appears with the next Update. A mode other than 0, 1
// or 2 keeps the previous from and to.
void CWidget::StartFlash(int32_t frames, int32_t mode) {
    if (mode == 0) {
        m_flash.from = 255;
        m_flash.to = 0;
    } else if (mode == 1 || mode == 2) {
        m_flash.from = 0;
        m_flash.to = 255;
    }
    m_flash.frames = frames;
    m_flash.step = 0;
    m_flash.mode = mode;
}
bool CWidget::IsFlashing() { return m_flash.frames != m_flash.step; }

// The arguments are paired by axis, start then end, which is why from and to alternate.
void CWidget::ScaleFromTo(float from, float to, int32_t frames) { ScaleFromToXY(from, to, from, to, frames); }

void CWidget::ScaleFromToXY(float x0, float x1, float y0, float y1, int32_t frames) {
    m_scaleTween = {x0, x1, y0, y1, frames, 0};
    m_scaleX = x0;
    m_scaleY = y0;
}
bool CWidget::IsScaling() { return m_scaleTween.frames != m_scaleTween.step; }

void CWidget::SetColor(int32_t r, int32_t g, int32_t b) {
    m_color[0] = r;
    m_color[1] = g;
    m_color[2] = b;
}
// A running fade overwrites this on the next Update, just as a running scale animation overwrites
// SetScaleXY.
void CWidget::SetAlpha(int32_t alpha) { m_alpha = alpha; }
int32_t CWidget::GetAlpha() { return m_alpha; }
void CWidget::SetPivot(int32_t x, int32_t y) {
    m_pivotX = x;
    m_pivotY = y;
}
void CWidget::SetScaleXY(float x, float y) {
    m_scaleX = x;
    m_scaleY = y;
}
void CWidget::SetScale(float scale) { SetScaleXY(scale, scale); }

// ---- set-up -----------------------------------------------------------------

void CWidget::SetImages(CWidget* /*owner*/, int32_t x, int32_t y, int32_t w, int32_t h, const WidgetFrameRect& normal,
                        const WidgetFrameRect& selected, const WidgetFrameRect& disabled, float scale) {
    m_x = x;
    m_y = y;
    m_w = w;
    m_h = h;
    m_scaleX = m_scaleY = scale;
    m_alpha = 255;
    // The order must match the WidgetList values, since the loop index is used as the list number.
    const WidgetFrameRect* rects[kWidgetLists] = {&normal, &selected, &disabled};
    for (int list = 0; list < kWidgetLists; ++list) {
        const WidgetFrameRect& r = *rects[list];
        WidgetImageFrame record = {r.slot, r.srcX, r.srcY, r.w, r.h, 60};
        SetImageList(list, &record, 1);
    }
}

void CWidget::SetImageList(int list, const WidgetImageFrame* records, int32_t count) {
    // A list number out of range is ignored; a count of 0 or a null pointer empties the list.
    if (list < 0 || list >= kWidgetLists) return;
    if (count <= 0 || !records) {
        m_images.frames[list].reset();
        m_images.count[list] = 0;
        return;
    }
    // Assigning the new array frees the old one before the copy, so records must not point into
    // this same list.
    m_images.frames[list] = std::make_unique<WidgetImageFrame[]>(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) m_images.frames[list][i] = records[i];
    m_images.count[list] = count;
}
