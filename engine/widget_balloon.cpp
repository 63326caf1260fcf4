/*
 * Runs a speech balloon as a small state machine on top of the window. Say places it and starts
 * the opening, then Update goes from opening to talking to closing to idle as the size animation
 * and the typewriter finish. The typewriter is driven by Draw, so a balloon that is not drawn
 * stays in the talking state. PlaceAt sets the position and the tail that Draw uses.
 */
#include "engine/widget_balloon.h"

#include "game/game_main.h"

namespace {

// The balloon's set-up.
constexpr TextureSlotId kFrameSlot = 588;  // 256-texel frame image, sampled as 512
constexpr TextureSlotId kTailSlot = 587;
constexpr WidgetFrameRect kFrameRecord = {kFrameSlot, 0, 0, 512, 512};
constexpr float kScale = 2.0f;
constexpr double kFontSpecScale = 0.5;  // text at 2.0 x 1.0 x 0.5 = 1.0
constexpr int32_t kOpenFrames = 10;
constexpr int32_t kMargin = 20;         // of the screen's 640 pixels
constexpr int32_t kTailMargin = 34;     // of the balloon's ends
// The balloon's top sits this far above the point.
constexpr int32_t kAbovePoint = 192;
constexpr int32_t kTailSrcX = 0, kTailSrcY = 79, kTailSize = 32;
constexpr int32_t kFramesPerChar = 1, kPageWait = 120;

}  // namespace

CWidgetBalloon::CWidgetBalloon() {
    SetImages(nullptr, 0, 0, 0, 0, kFrameRecord, kFrameRecord, kFrameRecord, kScale);
    SetTextBox(2, -2, 296, 104, 5);
    m_font = {&GetGameMain().m_drawString[1], 1.0, 1};
    // The list points at this object's own member, so the record lives as long as the widget. The
    // other states have no records and fall back to this list.
    m_fonts.frames[kWidgetNormal] = &m_font;
    m_fonts.count[kWidgetNormal] = 1;
    m_fontSpec.scale = kFontSpecScale;
    m_fontSpecDisabled.scale = kFontSpecScale;
    // Half of 320 x 64: the frame grows from this centre and at full size starts exactly at m_x,
    // m_y. It has to follow any change of m_width or m_height.
    SetPivot(160, 32);
    SetBorderSize(5, 5);
}

void CWidgetBalloon::PlaceAt(int32_t x, int32_t y) {
    const int32_t px = x / 10;
    const int32_t py = y / 10;
    // With x = 500, px is 50 and left would be -110, so it becomes 20. The tail is then moved from
    // 50 to 20 + 34 = 54, clear of the balloon's end.
    int32_t left = px - m_width / 2;
    if (left < kMargin) {
        left = kMargin;
    } else if (px + m_width / 2 > 640 - kMargin) {
        left = 640 - kMargin - m_width;
    }
    m_x = left;
    m_y = py - kAbovePoint;  // no vertical clamp: speakers stand on the ground
    m_tailY = py;
    m_tailX = px;
    if (px - kTailMargin < m_x) {
        m_tailX = m_x + kTailMargin;
    } else if (px + kTailMargin > m_x + m_width) {
        m_tailX = m_x + m_width - kTailMargin;
    }
}

void CWidgetBalloon::OpenAt(int32_t x, int32_t y) {
    PlaceAt(x, y);
    StartOpen(0, m_width, 0, m_height, kOpenFrames, 2);
}

void CWidgetBalloon::Close() { StartOpen(m_width, 0, m_height, 0, kOpenFrames, 2); }

void CWidgetBalloon::Say(int32_t x, int32_t y, TextId id) {
    m_textId = id;
    m_state = kOpening;
    OpenAt(x, y);
}

int32_t CWidgetBalloon::GetState() { return m_state; }

void CWidgetBalloon::Update() {
    switch (m_state) {
        case kOpening:
            if (!IsAnimating()) {
                // The :: picks the catalogue lookup over CWidget::GetText. Without auto-advance
                // each page waits for button 1, and kPageWait is not consulted.
                StartTypewriter(::GetText(m_textId), kFramesPerChar, kPageWait, false);
                m_state = kTalking;
            }
            break;
        case kTalking:
            if (!IsTypewriterActive()) {
                StartTypewriter("", 0, 0, true);
                Close();
                m_state = kClosing;
            }
            break;
        case kClosing:
            if (!IsAnimating()) m_state = kIdle;
            break;
        default:
            break;
    }
    // Runs after the state check, so an opening that ends in the tenth update starts the text in
    // the eleventh.
    CWidgetWindow::Update();
}

void CWidgetBalloon::Draw() {
    if (!m_visible || !HasExtent()) return;
    CWidgetWindow::Draw();
    if (IsAnimating()) return;
    // Set again because the typed text may have changed the shared draw state.
    SetDrawState(0.0f, 0.0f);
    // At scale 2 the tail is 64 pixels wide, so 32 to the left centres it. Using border height
    // minus 1 lets it overlap the lower border by one texel.
    DrawSprite(m_tailX - kTailSize, m_y + m_pivotY + m_halfExtents.bottom + static_cast<int32_t>((m_border.h - 1) * m_scaleY),
               kTailSlot, kTailSrcX, kTailSrcY, kTailSize, kTailSize);
}
