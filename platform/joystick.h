#pragma once
// The first game controller: x/y axes scaled to -1000..1000 and buttons as
// bytes whose high bit (0x80) means down.
#include <cstdint>

namespace plat {

constexpr int kJoystickButtons = 32;

struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t buttons[kJoystickButtons] = {};
};

// Opens the first attached controller; false when there is none.
bool OpenFirstJoystick();
// Reads the controller now; false (and a cleared state) when it is missing
// or cannot be read.
bool ReadJoystick(JoystickState& out);

}  // namespace plat
