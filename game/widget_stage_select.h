#pragma once
// A cell of the stage selection: its label, such as 2-3, in digits from the
// options sheet (yellow while selected).
#include <cstdint>

#include "engine/widget.h"

class CWidgetStageSelect : public CWidget {
public:
    void Draw() override;

    // Area, stage, and a third number (0 in every cell).
    int32_t m_label[3] = {};
};
