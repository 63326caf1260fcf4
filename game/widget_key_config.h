#pragma once
// A cell of the key configuration: the key code or controller button number
// it shows, in digits from the options sheet; a disabled cell shows dashes.
#include <cstdint>

#include "engine/widget.h"

class CWidgetKeyConfig : public CWidget {
public:
    void Draw() override;

    int32_t m_code = 0;
};
