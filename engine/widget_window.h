#pragma once
// A widget drawn as a nine-part frame (four corners, four edges, a centre)
// around a box whose size it can animate open and closed. The box's centre
// is (m_x + m_pivotX, m_y + m_pivotY); the frame image is the normal list's
// current record, sampled with a border of m_border texels.
#include <cstdint>

#include "engine/widget.h"

struct WidgetBorder {
    int32_t w, h;
};

struct WidgetSizeTween {
    int32_t w0, w1, h0, h1;
    int32_t frames, step;
    int32_t easing;  // 2 both axes together, 1 width first, 0 height first
};

struct WidgetExtents {
    int32_t left, right, top, bottom;  // pixels from the box's centre
};

class CWidgetWindow : public CWidget {
public:
    CWidgetWindow() = default;

    void Update() override;
    void Draw() override;

    // Sets the four extents at once and stops the size animation.
    virtual void SetSize(int32_t left, int32_t right, int32_t top, int32_t bottom);
    // Animates the box from w0 x h0 to w1 x h1; the extents jump to w0/2, h0/2.
    virtual void StartOpen(int32_t w0, int32_t w1, int32_t h0, int32_t h1, int32_t frames, int32_t easing);
    virtual bool IsAnimating();
    virtual void SetBorderSize(int32_t w, int32_t h);

    bool HasExtent() const {
        return m_halfExtents.left != 0 || m_halfExtents.right != 0 || m_halfExtents.top != 0 ||
               m_halfExtents.bottom != 0;
    }

    WidgetBorder m_border = {};
    WidgetSizeTween m_sizeTween = {0, 0, 0, 0, 0, 0, 2};
    WidgetExtents m_halfExtents = {};
};
