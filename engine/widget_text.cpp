// CWidget's text: the text box, the text buffer, drawing through a font
// record or the built-in glyph grid, and the typewriter.
#include <cstring>

#include "engine/draw_string.h"
#include "engine/my_input.h"
#include "engine/widget.h"
#include "game/game_main.h"

namespace {

constexpr char kPageEnd = '\f';
constexpr char kPageMark[] = "\x81\xa5";  // the blinking "next page" triangle
constexpr int32_t kPageTurnSound = 22;

// The terminator counts as a page end, so the last page waits like the others.
bool IsPageEnd(char c) { return c == kPageEnd || c == '\0'; }

}  // namespace

// x and y are offsets from the widget's position, which DrawText adds.
void CWidget::SetTextBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align) { m_textBox = {x, y, w, h, align}; }

void CWidget::SetFontSpecs(int32_t srcX, int32_t srcY, int32_t slot, int32_t cellWidth, int32_t cellHeight,
                           int32_t scale, int32_t disabledSrcX, int32_t disabledSrcY, int32_t disabledSlot,
                           int32_t disabledCellWidth, int32_t disabledCellHeight, int32_t disabledScale) {
    // The scale arrives as a whole number; a fractional one has to be written to the field
    // directly, as the balloon does.
    m_fontSpec.srcX = srcX;
    m_fontSpec.srcY = srcY;
    m_fontSpec.slot = slot;
    m_fontSpec.cellWidth = cellWidth;
    m_fontSpec.cellHeight = cellHeight;
    m_fontSpec.scale = scale;
    m_fontSpecDisabled.srcX = disabledSrcX;
    m_fontSpecDisabled.srcY = disabledSrcY;
    m_fontSpecDisabled.slot = disabledSlot;
    m_fontSpecDisabled.cellWidth = disabledCellWidth;
    m_fontSpecDisabled.cellHeight = disabledCellHeight;
    m_fontSpecDisabled.scale = disabledScale;
}

void CWidget::SetFontSpec(int32_t srcX, int32_t srcY, int32_t slot, int32_t cellWidth, int32_t cellHeight,
                          int32_t scale) {
    SetFontSpecs(srcX, srcY, slot, cellWidth, cellHeight, scale, srcX, srcY, slot, cellWidth, cellHeight, scale);
}

void CWidget::SetText(const char* text) {
    // Keeps at most 1023 bytes plus the terminator. The text is copied, so the caller's string may
    // go away afterwards, unlike one given to StartTypewriter. It must not be null.
    size_t length = strnlen(text, kTextSize - 1);
    std::memcpy(m_text, text, length);
    m_text[length] = '\0';
}

const char* CWidget::GetText() { return m_text; }

void CWidget::DrawOwnText() { DrawText(m_text); }

void CWidget::DrawText(const char* text) {
    DrawTextAt(GetX() + m_textBox.x, GetY() + m_textBox.y, m_textBox.w, m_textBox.h, m_textBox.align, text);
}

// Takes final coordinates, with no widget offset added.
void CWidget::DrawTextAt(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align, const char* text) {
    if (!m_visible) return;
    // The normal list alone decides between font and glyph grid, because it is the fallback for
    // the other states.
    if (m_fonts.count[kWidgetNormal] <= 0 || !m_fonts.frames[kWidgetNormal]) {
        DrawGridText(x, y, w, h, align, text);
        return;
    }
    // The record of the state's list; a state without records of its own
    // draws with the normal list.
    int list = CurrentList();
    if (m_fonts.count[list] <= 0 || !m_fonts.frames[list]) list = kWidgetNormal;
    const int32_t count = m_fonts.count[list];
    // The index may be too large for the list chosen, above all after the fallback, so record 0
    // stands in.
    const WidgetFontFrame& record = m_fonts.frames[list][m_fontIndex >= 0 && m_fontIndex < count ? m_fontIndex : 0];
    CDrawString* font = record.drawString;
    if (!font) return;
    font->SetColor(m_color[0], m_color[1], m_color[2]);
    font->SetAlpha(m_alpha);
    // Three factors multiply: widget scale, record scale and font spec scale.
    font->SetScaleXY(static_cast<double>(m_scaleX) * record.scale * m_fontSpec.scale,
                     static_cast<double>(m_scaleY) * record.scale * m_fontSpec.scale);
    font->Draw(text, x, y, w, h, align);
    // The font object can be shared with other users, so it is put back to neutral values after
    // each text.
    font->SetScale(1.0);
    font->SetAlpha(255);
    font->SetColor(255, 255, 255);
}

void CWidget::DrawGridText(int32_t x, int32_t y, int32_t w, int32_t h, int32_t align, const char* text) {
    const WidgetFontSpec& spec = m_enabled ? m_fontSpec : m_fontSpecDisabled;
    // The grid draws at whole scales only: 1.5 becomes 1. The widget's own scale is not used.
    const int32_t s = static_cast<int32_t>(spec.scale);

    char buffer[kMaxGridText + 1];
    const size_t length = strnlen(text, kMaxGridText);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';

    g_drawState.flip = 1.0f;
    g_drawState.pivotX = 0.0f;
    g_drawState.pivotY = 0.0f;
    g_drawState.angle = 0.0f;
    g_drawState.scaleX = static_cast<float>(s);
    g_drawState.scaleY = static_cast<float>(s);
    // Only the alpha comes from the widget; glyphs keep their own colours and m_color has no
    // effect.
    g_drawState.color = (static_cast<uint32_t>(m_alpha & 0xFF) << 24) | 0x00FFFFFFu;
    g_drawState.blendMode = 0;

    int32_t lines = 1;
    for (size_t i = 0; i < length; ++i) {
        if (buffer[i] == '\n') ++lines;
    }
    // Each line has one pixel of spacing except the last: two lines of 10-pixel cells make 21.
    const int32_t height = (spec.cellHeight + 1) * lines - 1;
    int32_t penY;
    // The low two bits place the text vertically: 1 top, 3 bottom, anything else centred. With h =
    // 50 and height 21 the centred offset is 25 - 11 = 14.
    switch (align & 3) {
        case 1: penY = y; break;
        case 3: penY = y + h - height; break;
        default: penY = y + (h + 1) / 2 - (height + 1) / 2; break;
    }

    const char* line = buffer;
    for (int32_t n = 0; n < lines; ++n) {
        int32_t lineLength = 0;
        while (line[lineLength] != '\0' && line[lineLength] != '\n') ++lineLength;
        const int32_t width = ((spec.cellWidth - 4) * lineLength + 2) * s;
        int32_t penX;
        // Bits 4 and 8 place each line on its own: 4 left, 12 right, anything else centred.
        switch (align & 12) {
            case 4: penX = x; break;
            case 12: penX = x + w - width; break;
            default: penX = x + w / 2 - width / 2; break;
        }
        for (int32_t i = 0; i < lineLength; ++i) {
            // Unsigned, so that bytes from 0x80 up fail the range test as large values and not as
            // negative ones. A skipped byte does not move the pen.
            const uint8_t c = static_cast<uint8_t>(line[i]);
            if (c < 0x20 || c > 0x7F) continue;
            // 'A' is 65: column 65 % 16 = 1, row 65 / 16 - 2 = 2. With the constructor's spec its
            // cell starts at x 7, y 40.
            DrawSprite(penX, penY, spec.slot, spec.srcX + (c % 16) * spec.cellWidth,
                       spec.srcY + (c / 16 - 2) * spec.cellHeight, spec.cellWidth, spec.cellHeight);
            penX += s * spec.advance;
        }
        // Steps over the newline. After the last line this passes the terminator, but the line
        // count ends the loop before anything is read there.
        line += lineLength + 1;
        penY += s * spec.pitch;
    }
}

// ---- typewriter -------------------------------------------------------------

void CWidget::StartTypewriter(const char* text, int32_t framesPerChar, int32_t pageWait, bool autoAdvance) {
    m_typewriter.text = text;
    m_typewriter.framesPerChar = framesPerChar;
    m_typewriter.pageWait = pageWait;
    // Any position other than kNoPosition counts as active, so the typewriter is running from this
    // call on.
    m_typewriter.position = 0;
    m_typewriter.autoAdvance = autoAdvance ? 1 : 0;
    m_typewriter.counter = 0;
}

bool CWidget::IsTypewriterActive() { return m_typewriter.position != kNoPosition; }

void CWidget::AdvanceChar() {
    WidgetTypewriter& t = m_typewriter;
    // The counter starts afresh for the next character, or for the wait and the blinking at a page
    // end.
    t.counter = 0;
    if (!t.text || t.position < 0) {
        t.position = kNoPosition;
        return;
    }
    const int32_t length = static_cast<int32_t>(std::strlen(t.text));
    // Standing on the terminator is still active; it takes one more advance from there to finish.
    if (t.position >= length) {
        t.position = kNoPosition;
        return;
    }
    // A lead byte brings its trail byte; never past the terminator.
    const int32_t step = static_cast<uint8_t>(t.text[t.position]) >= 0x80 ? 2 : 1;
    // If the text ends in a lone lead byte at position 4 of length 5, the step to 6 is held at 5.
    t.position = t.position + step > length ? length : t.position + step;
}

void CWidget::UpdateTypewriter() {
    WidgetTypewriter& t = m_typewriter;
    // A hidden widget pauses its text and keeps the position.
    if (!m_visible || !t.text || t.position == kNoPosition) return;

    CMyInput& input = GetMyInput();
    const bool manual = t.autoAdvance == 0;
    if (IsPageEnd(t.text[t.position])) {
        if (manual && input.IsButton1Triggered()) {
            // The press is consumed so that it does not also serve as input elsewhere.
            input.Consume(InputRow::Button1);
            PlaySoundEffect(kPageTurnSound);
            AdvanceChar();
        } else {
            // Counts draws spent at the page end. With a pageWait of 120, auto-advance turns the
            // page on the 121st; in manual mode the count only drives the blinking mark.
            const int32_t waited = t.counter++;
            if (!manual && waited >= t.pageWait) AdvanceChar();
        }
    } else if (manual && input.IsButton1Triggered()) {
        // A press in mid-page reveals the rest up to the page end and stops there, so turning the
        // page takes another press.
        input.Consume(InputRow::Button1);
        while (t.position != kNoPosition && !IsPageEnd(t.text[t.position])) AdvanceChar();
    } else if (++t.counter >= t.framesPerChar) {
        AdvanceChar();
    } else if (manual && input.IsButton1Held()) {
        // Holding the button reveals one character per draw, whatever framesPerChar says.
        AdvanceChar();
    }
    // The advance above may have finished the text, and then there is no position left to read
    // from.
    if (t.position == kNoPosition) return;

    // The page so far: from after the last page end before the position.
    int32_t start = t.position;
    while (start > 0 && t.text[start - 1] != kPageEnd) --start;
    // Cut a page that does not fit the buffer at a whole character.
    int32_t end = start;
    while (end < t.position && !IsPageEnd(t.text[end])) {
        const int32_t next = end + (static_cast<uint8_t>(t.text[end]) >= 0x80 ? 2 : 1);
        // 1021 bytes of page, 2 of mark and the terminator fill the 1024-byte buffer exactly.
        if (next - start > kMaxPageText || next > t.position) break;
        end = next;
    }
    char shown[kTextSize];
    std::memcpy(shown, t.text + start, static_cast<size_t>(end - start));
    int32_t length = end - start;
    // The mark shows for 20 draws and hides for 20. The counter is 0 on arrival, so it appears at
    // once; auto-advancing text has none.
    if (manual && IsPageEnd(t.text[t.position]) && t.counter % 40 < 20) {
        std::memcpy(shown + length, kPageMark, 2);
        length += 2;
    }
    shown[length] = '\0';
    DrawText(shown);
}
