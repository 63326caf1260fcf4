#pragma once
// Test tool of the headless runner (--autopilot): plays a stage part to its
// right end with the heroine walking right and jumping over the gaps, spikes
// and steps her map shows ahead, as a player would with the arrow and the jump
// key. It reads the heroine and the stage's terrain map before each frame and
// says which keys to hold for the next one.
#include <cstdint>

struct AutopilotKeys {
    bool right = false;
    bool jump = false;
};

// The keys for the next frame (nothing without a heroine or a stage).
AutopilotKeys AutopilotStep();
