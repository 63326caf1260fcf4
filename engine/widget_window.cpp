/*
 * Draws a window of variable size from one frame image and animates its opening and closing. The
 * size is held as half extents around the pivot point, which SetSize and StartOpen write at once
 * and Update changes step by step before it runs the base widget's animations. Draw cuts the image
 * into a centre, four edges and four corners and then lets the typewriter put its text on top.
 */
#include "engine/widget_window.h"

void CWidgetWindow::Update() {
    WidgetSizeTween& t = m_sizeTween;
    if (t.frames > t.step) {
        const int32_t s = ++t.step;
        const int32_t f = t.frames;
        int32_t w = m_halfExtents.left * 2;
        int32_t h = m_halfExtents.top * 2;
        bool changed = true;
        // The last step takes the end size for every easing, even one the branches below do not
        // know.
        if (s >= f) {
            w = t.w1;
            h = t.h1;
        } else if (t.easing == 2) {
            // Both axes grow evenly here: from 0 to 320, step 3 of 10 gives 96. The numbers mean
            // something else than in MoveTo, where 2 slows down.
            w = t.w0 + (t.w1 - t.w0) * s / f;
            h = t.h0 + (t.h1 - t.h0) * s / f;
        } else if (t.easing == 1 || t.easing == 0) {
            // One axis in the first half, the other in the second; s < f
            // here, so f is at least 2 and the half is not 0.
            const int32_t half = f / 2;
            // Easing 1 does the width first, 0 the height. With f = 10 and a first axis from 0 to
            // 320, steps 1 to 4 give 64 to 256; from step 5 it is full and the second axis starts.
            const bool widthFirst = t.easing == 1;
            const int32_t first0 = widthFirst ? t.w0 : t.h0, first1 = widthFirst ? t.w1 : t.h1;
            const int32_t second0 = widthFirst ? t.h0 : t.w0, second1 = widthFirst ? t.h1 : t.w1;
            int32_t first, second;
            if (s < half) {
                first = first0 + (first1 - first0) * 2 * s / f;
                second = second0;
            } else {
                first = first1;
                second = second0 + (second1 - second0) * (s - half) / half;
            }
            w = widthFirst ? first : second;
            h = widthFirst ? second : first;
        } else {
            changed = false;
        }
        if (changed) {
            // Halving drops an odd pixel: a width of 65 gives 32 on each side.
            m_halfExtents = {w / 2, w / 2, h / 2, h / 2};
        }
        if (s >= f) t.frames = t.step = 0;
    }
    CWidget::Update();
}

void CWidgetWindow::Draw() {
    if (!m_visible || !HasExtent()) return;
    // The pivot is already part of the coordinates below, so the sprites get none.
    SetDrawState(0.0f, 0.0f);
    // The frame uses the normal list in every state.
    if (const WidgetImageFrame* r = CurrentRecord(kWidgetNormal)) {
        const float sx = m_scaleX, sy = m_scaleY;
        const int32_t l = m_halfExtents.left, rt = m_halfExtents.right;
        const int32_t t = m_halfExtents.top, b = m_halfExtents.bottom;
        const int32_t bw = m_border.w, bh = m_border.h;
        const int32_t x = GetX(), y = GetY();
        const int32_t innerLeft = x - l + m_pivotX;
        const int32_t innerTop = y - t + m_pivotY;
        const int32_t innerRight = x + m_pivotX + rt;
        const int32_t innerBottom = y + m_pivotY + b;
        // The border is measured in texels: 5 at scale 2 takes 10 pixels on screen.
        const int32_t outerLeft = static_cast<int32_t>(innerLeft - bw * sx);
        const int32_t outerTop = static_cast<int32_t>(innerTop - bh * sy);
        // The inner size in texels, up to the next whole texel.
        const int32_t a = static_cast<int32_t>((l + rt + sx - 1) / sx);
        // A height of 65 at scale 2 gives 33 texels, enough to leave no gap. The scale must not be
        // 0.
        const int32_t bv = static_cast<int32_t>((t + b + sy - 1) / sy);
        const int32_t slot = r->slot, rw = r->w, rh = r->h;

        // The centre is drawn first: rounding up can make it run slightly past the inner edge, and
        // the borders drawn later cover that. Right and lower pieces are taken from the far edges
        // of the image.
        DrawSprite(innerLeft, innerTop, slot, bw, bh, a, bv);
        DrawSprite(outerLeft, innerTop, slot, 0, bh, bw, bv);
        DrawSprite(innerLeft, outerTop, slot, bw, 0, a, bh);
        DrawSprite(innerLeft, innerBottom, slot, bw, rh - bh, a, bh);
        DrawSprite(innerRight, innerTop, slot, rw - bw, bh, bw, bv);
        DrawSprite(outerLeft, outerTop, slot, 0, 0, bw, bh);
        DrawSprite(innerRight, outerTop, slot, rw - bw, 0, bw, bh);
        DrawSprite(outerLeft, innerBottom, slot, 0, rh - bh, bw, bh);
        DrawSprite(innerRight, innerBottom, slot, rw - bw, rh - bh, bw, bh);
    }
    UpdateTypewriter();
}

void CWidgetWindow::SetSize(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    m_halfExtents = {left, right, top, bottom};
    // Stops a running size animation, which would otherwise overwrite the new size on the next
    // Update.
    m_sizeTween.frames = m_sizeTween.step = 0;
}

void CWidgetWindow::StartOpen(int32_t w0, int32_t w1, int32_t h0, int32_t h1, int32_t frames, int32_t easing) {
    m_sizeTween = {w0, w1, h0, h1, frames, 0, easing};
    // Shows the start size before the first Update; with 0 frames it simply stays.
    m_halfExtents = {w0 / 2, w0 / 2, h0 / 2, h0 / 2};
}

bool CWidgetWindow::IsAnimating() { return m_sizeTween.frames != m_sizeTween.step; }

void CWidgetWindow::SetBorderSize(int32_t w, int32_t h) { m_border = {w, h}; }
