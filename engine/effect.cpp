/*
 * Keeps four screen effects, shake, fade, wipe and flash, as counters in one shared object. Update
 * moves each of them one step and publishes the shake through the global screen offsets; Draw
 * changes no counter and paints from the levels, the fade first, the wipe bars over it and the
 * flash on top. The effects run independently, so several can show at once, and their speed
 * depends on how often Update is called.
 */
#include "engine/effect.h"

#include <algorithm>
#include <climits>

#include "engine/graphics.h"

namespace {

// The texture the veils and bars are drawn from: 8 by 8 opaque white.
constexpr TextureSlotId kWhiteSlot = 8;

struct Bar {
    int32_t x, y, w, h;
};

// One shake axis: move, bounce at the bounds, move a bound toward 0 by the
// decay at each bounce on its side.
void StepShakeAxis(int32_t& offset, int32_t& speed, int32_t& low, int32_t& high, int32_t decay) {
    offset += speed;
    if (offset <= low) {
        speed = -speed;
        offset = low;
        // The limit of 0 keeps a bound from crossing the centre. With bounds -3 and 3, speed 2 and
        // decay 1, the offset runs 2, 3, 1, -1, -3, -1, 1, 2: the second bounce on the high side
        // already comes at 2.
        low = std::min(low + decay, 0);
    }
    if (offset >= high) {
        speed = -speed;
        offset = high;
        high = std::max(high - decay, 0);
    }
}

// Moves a level toward its target by the step, not past it.
void StepFade(int32_t& level, int32_t target, int32_t step) {
    if (level == target) return;
    // Both branches add the step, so it must be negative on the way down: level 30 with step -50
    // and target 0 gives max(-20, 0) = 0.
    if (level < target) level = std::min(level + step, target);
    else level = std::max(level + step, target);
}

void DrawVeil(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t color) {
    g_drawState.color = color;
    // The shake offset is off while a veil is drawn, so the veil stays put. Afterwards it is set
    // to 1, not to its former value.
    g_applyScreenOffset = 0;
    DrawSprite(x, y, kWhiteSlot, 0, 0, w, h);
    g_applyScreenOffset = 1;
}

void SetPlainDrawState() {
    g_drawState.flip = 1.0f;
    g_drawState.angle = 0.0f;
    g_drawState.pivotX = 0.0f;
    g_drawState.pivotY = 0.0f;
    g_drawState.scaleX = 1.0f;
    g_drawState.scaleY = 1.0f;
    g_drawState.blendMode = 0;
    g_drawState.colorMode = 0;
    g_drawState.textureFactor = 0xFFFFFFFFu;
}

}  // namespace

CEffect& CEffect::GetInstance() {
    static CEffect effect;
    return effect;
}

void CEffect::StartShake(int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t speedX, int32_t speedY, int32_t frames) {
    // A shake shorter than what is left of the running one is ignored; one of equal length
    // replaces it. An idle count is 0 or less, so a positive length gets through then.
    if (frames < m_shakeFrames) return;
    m_shakeX = 0;
    m_shakeSpeedX = speedX;
    m_shakeMinX = std::min(x1, x2);
    m_shakeMaxX = std::max(x1, x2);
    m_shakeY = 0;
    m_shakeSpeedY = speedY;
    m_shakeMinY = std::min(y1, y2);
    m_shakeMaxY = std::max(y1, y2);
    m_shakeFrames = frames;
    m_shakeDecay = 0;
}

void CEffect::StartDecayingShake(int32_t frames, int32_t speedY, int32_t minY, int32_t maxY) {
    if (frames < m_shakeFrames) return;
    m_shakeX = m_shakeSpeedX = m_shakeMinX = m_shakeMaxX = 0;
    m_shakeY = 0;
    m_shakeSpeedY = speedY;
    // Unlike StartShake, this does not sort the bounds: the caller must pass the lower one first.
    m_shakeMinY = minY;
    m_shakeMaxY = maxY;
    m_shakeFrames = frames;
    m_shakeDecay = 1;
}

void CEffect::Reset() {
    m_shakeX = m_shakeSpeedX = m_shakeY = m_shakeSpeedY = 0;
    m_shakeFrames = m_shakeDecay = 0;
    m_fadeLevel = m_fadeTarget = m_fadeStep = 0;
    m_wipeLevel = m_wipeTarget = m_wipeStep = m_wipeType = 0;
    m_flashLevel = m_flashRed = m_flashGreen = m_flashBlue = 0;
    m_flashPeak = m_flashCount = m_flashRise = m_flashHold = m_flashFall = m_flashGap = 0;
    m_flashTimer = m_flashDone = m_flashState = 0;
    // A shake ended here must not stay on the screen until the next update
    // (the pause state never updates the effects).
    g_screenOffsetX = 0;
    g_screenOffsetY = 0;
}

void CEffect::Update() {
    StepShakeAxis(m_shakeX, m_shakeSpeedX, m_shakeMinX, m_shakeMaxX, m_shakeDecay);
    StepShakeAxis(m_shakeY, m_shakeSpeedY, m_shakeMinY, m_shakeMaxY, m_shakeDecay);
    bool boundsZero = m_shakeMinX == 0 && m_shakeMaxX == 0 && m_shakeMinY == 0 && m_shakeMaxY == 0;
    // With a count of 0 and a nonzero bound the count stands still, so a shake started with 0
    // frames goes on until decay brings its bounds to 0, or until Reset or another start.
    if (m_shakeFrames > 0 || boundsZero) {
        // The idle count runs below 0; it stops at the bottom instead of
        // overflowing.
        if (m_shakeFrames > INT32_MIN) --m_shakeFrames;
        if (m_shakeFrames == 0) {
            // Done before the offsets are published below, so the update that ends a shake already
            // shows the screen at rest.
            m_shakeX = m_shakeSpeedX = m_shakeY = m_shakeSpeedY = m_shakeDecay = 0;
        }
    }
    g_screenOffsetX = m_shakeX;
    g_screenOffsetY = m_shakeY;

    StepFade(m_fadeLevel, m_fadeTarget, m_fadeStep);

    // The step carries the sign here too, and it is cleared on arrival: level 250 with step 10 and
    // target 255 becomes 255 with step 0.
    int32_t wiped = m_wipeLevel + m_wipeStep;
    if (m_wipeLevel < m_wipeTarget) {
        if (wiped < m_wipeTarget) {
            m_wipeLevel = wiped;
        } else {
            m_wipeLevel = m_wipeTarget;
            m_wipeStep = 0;
        }
    } else if (m_wipeLevel > m_wipeTarget) {
        if (wiped > m_wipeTarget) {
            m_wipeLevel = wiped;
        } else {
            m_wipeLevel = m_wipeTarget;
            m_wipeStep = 0;
        }
    } else {
        m_wipeStep = 0;
    }
    // The type is dropped only once the bars are fully open. At rest on any other level it must
    // stay, or Draw would stop painting the bars that cover the screen.
    if (m_wipeStep == 0 && m_wipeLevel == 0) m_wipeType = 0;

    // "Reaches" is "reaches or passes" throughout: a gap of 0 leaves the
    // timer past its end at once.
    auto pauseStep = [this] {
        ++m_flashTimer;
        if (m_flashTimer >= m_flashGap) {
            ++m_flashDone;
            m_flashTimer = 0;
            if (m_flashDone < m_flashCount) {
                m_flashState = 1;
            } else {
                m_flashLevel = m_flashDone = m_flashState = 0;
            }
        }
    };
    // 1 rises, 2 holds, 3 falls, 4 waits between flashes, and 0 is idle. With peak 200, rise 100,
    // hold 2, fall 50 and the timer at 0, the level runs 100, 200, 200, 200, 150, 100, 50, 0.
    switch (m_flashState) {
        case 1:
            m_flashLevel += m_flashRise;
            if (m_flashLevel >= m_flashPeak) {
                m_flashLevel = m_flashPeak;
                m_flashState = 2;
                // State 2 lasts at least one update, so a hold of 0 has to skip it here.
                if (m_flashHold == 0) {
                    m_flashTimer = 0;
                    m_flashState = 3;
                }
            }
            break;
        case 2:
            ++m_flashTimer;
            if (m_flashTimer >= m_flashHold) {
                m_flashTimer = 0;
                m_flashState = 3;
            }
            break;
        case 3:
            m_flashLevel -= m_flashFall;
            if (m_flashLevel <= 0) {
                m_flashLevel = 0;
                m_flashState = 4;
                // Likewise state 4 would cost an update; with a gap of 0 the next rise is set up,
                // or the flash ended, in this same one.
                if (m_flashGap == 0) pauseStep();
            }
            break;
        case 4:
            pauseStep();
            break;
        default:
            break;
    }
}

void CEffect::Draw() {
    if (m_fadeLevel != 0) {
        SetPlainDrawState();
        // The level becomes the alpha of a black veil without a mask, so it must stay within 0 to
        // 255. The veil reaches 100 pixels past the 640 by 480 screen on each side.
        DrawVeil(-100, -100, 840, 680, static_cast<uint32_t>(m_fadeLevel) << 24);
    }

    // Pixels covered out of n at the present level, rounded down. At level 128, a(240) is 120: the
    // top bar sits at y -120 and shows 120 rows, the bottom one starts at 360. At 255 they meet at
    // 240.
    auto a = [this](int32_t n) { return m_wipeLevel * n / 255; };
    const Bar top{0, a(240) - 240, 640, 240};
    const Bar bottom{0, 480 - a(240), 640, 240};
    const Bar left{a(320) - 320, 0, 320, 480};
    const Bar right{640 - a(320), 0, 320, 480};
    Bar bars[4];
    int count = 0;
    switch (m_wipeType) {
        case 1: bars[0] = top; bars[1] = bottom; count = 2; break;
        case 2: bars[0] = {0, a(480) - 480, 640, 480}; count = 1; break;
        case 3: bars[0] = {0, 480 - a(480), 640, 480}; count = 1; break;
        case 4: bars[0] = left; bars[1] = right; count = 2; break;
        case 5: bars[0] = {640 - a(640), 0, 640, 480}; count = 1; break;
        case 6: bars[0] = {a(640) - 640, 0, 640, 480}; count = 1; break;
        case 7: bars[0] = top; bars[1] = bottom; bars[2] = left; bars[3] = right; count = 4; break;
        default: break;
    }
    for (int i = 0; i < count; ++i) {
        SetPlainDrawState();
        DrawVeil(bars[i].x, bars[i].y, bars[i].w, bars[i].h, 0xFF000000u);
    }

    if (m_flashLevel != 0) {
        SetPlainDrawState();
        uint32_t color = (static_cast<uint32_t>(m_flashLevel) << 24) | (static_cast<uint32_t>(m_flashRed & 0xFF) << 16) |
                         (static_cast<uint32_t>(m_flashGreen & 0xFF) << 8) | static_cast<uint32_t>(m_flashBlue & 0xFF);
        DrawVeil(-100, -100, 840, 680, color);
    }
}
