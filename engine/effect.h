#pragma once
// Screen effects: a shake that moves everything drawn with the screen offset,
// a black fade veil, black wipe bars closing in from the edges, and a
// coloured flash that rises, holds, falls and repeats.
//
// Fades, wipes and flashes are started by writing the fields directly:
//   fade:  m_fadeLevel = start, m_fadeTarget = end, m_fadeStep = signed step
//   wipe:  m_wipeType, m_wipeLevel, m_wipeTarget, m_wipeStep
//   flash: m_flashLevel 0, colour, peak, count, rise, hold, fall, gap,
//          m_flashTimer 0, m_flashDone 0, then m_flashState 1
#include <cstdint>

class CEffect {
public:
    static CEffect& GetInstance();

    virtual ~CEffect() = default;
    // Ends every effect at once (the shake bounds stay) and takes the shake
    // offset off the screen.
    virtual void Reset();
    // One frame of every effect.
    virtual void Update();
    // The fade veil, the wipe bars and the flash veil, never shaken.
    virtual void Draw();

    // A shake between x1..x2 and y1..y2 (either order). Refused when frames
    // is smaller than the frames left of the running shake.
    void StartShake(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t speedX, int32_t speedY, int32_t frames);
    // A vertical shake whose bounds move toward 0 at each bounce.
    void StartDecayingShake(int32_t frames, int32_t speedY, int32_t minY, int32_t maxY);

    int32_t m_shakeX = 0;
    int32_t m_shakeSpeedX = 0;
    int32_t m_shakeMinX = 0;
    int32_t m_shakeMaxX = 0;
    int32_t m_shakeY = 0;
    int32_t m_shakeSpeedY = 0;
    int32_t m_shakeMinY = 0;
    int32_t m_shakeMaxY = 0;
    int32_t m_shakeFrames = 0;
    int32_t m_shakeDecay = 0;
    int32_t m_fadeLevel = 0;
    int32_t m_fadeTarget = 0;
    int32_t m_fadeStep = 0;
    int32_t m_wipeLevel = 0;
    int32_t m_wipeTarget = 0;
    int32_t m_wipeStep = 0;
    int32_t m_wipeType = 0;
    int32_t m_flashLevel = 0;
    int32_t m_flashRed = 0;
    int32_t m_flashGreen = 0;
    int32_t m_flashBlue = 0;
    int32_t m_flashPeak = 0;
    int32_t m_flashCount = 0;
    int32_t m_flashRise = 0;
    int32_t m_flashHold = 0;
    int32_t m_flashFall = 0;
    int32_t m_flashGap = 0;
    int32_t m_flashTimer = 0;
    int32_t m_flashDone = 0;
    int32_t m_flashState = 0;
};
