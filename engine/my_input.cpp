#include "engine/my_input.h"

CMyInput& GetMyInput() {
    static CMyInput input;
    return input;
}

CMouseInput& GetMouseInput() {
    static CMouseInput mouse;
    return mouse;
}

bool InitJoystick() { return false; }  // STAND-IN
