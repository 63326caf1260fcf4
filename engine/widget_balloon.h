#pragma once
// The speech balloon of the scripted scenes: placed above a point of the play
// field, it grows open, types a text of the text catalogue, waits for the
// player to page through it, and shrinks closed, with a tail pointing down at
// the point. States: 0 idle, 1 opening, 2 talking, 3 closing.
#include <cstdint>

#include "engine/text_catalogue.h"
#include "engine/widget_window.h"

class CWidgetBalloon : public CWidgetWindow {
public:
    enum State : int32_t { kIdle = 0, kOpening = 1, kTalking = 2, kClosing = 3 };

    CWidgetBalloon();

    void Update() override;
    void Draw() override;

    // Points are play-field positions in tenths of a pixel.
    virtual void PlaceAt(int32_t x, int32_t y);
    virtual void OpenAt(int32_t x, int32_t y);
    virtual void Close();
    virtual void Say(int32_t x, int32_t y, TextId id);
    virtual int32_t GetState();

    int32_t m_width = 320;
    int32_t m_height = 64;
    int32_t m_tailX = 0;
    int32_t m_tailY = 0;
    int32_t m_state = kIdle;
    TextId m_textId = 0;

private:
    WidgetFontFrame m_font;  // the one record of the normal font list
};
