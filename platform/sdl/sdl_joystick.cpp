// The real machine's game controller: the first SDL joystick. SDL button n is
// controller button n.
#include <SDL.h>

#include <algorithm>

#include "platform/joystick.h"

namespace plat {
namespace {
SDL_Joystick* g_joystick = nullptr;

// Maps the signed 16-bit axis onto -1000..1000 in whole steps: 32767 gives 1000 and 16384 gives
// 500. The largest product, 32768 * 1000, still fits in 32 bits.
int32_t ScaleAxis(Sint16 v) {
    int32_t scaled = static_cast<int32_t>(v) * 1000 / 32767;
    return std::clamp<int32_t>(scaled, -1000, 1000);
}
}  // namespace

bool OpenFirstJoystick() {
    if (g_joystick) return true;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    if (SDL_NumJoysticks() < 1) return false;
    g_joystick = SDL_JoystickOpen(0);
    return g_joystick != nullptr;
}

// `out` is reset first, so a missing or unplugged controller leaves defaults along with the false.
bool ReadJoystick(JoystickState& out) {
    out = JoystickState{};
    if (!g_joystick || !SDL_JoystickGetAttached(g_joystick)) return false;
    // Refreshes SDL's stored state, which the axis and button reads below return.
    SDL_JoystickUpdate();
    if (SDL_JoystickNumAxes(g_joystick) >= 2) {
        out.x = ScaleAxis(SDL_JoystickGetAxis(g_joystick, 0));
        out.y = ScaleAxis(SDL_JoystickGetAxis(g_joystick, 1));
    }
    // Capped so the loop stays within `out.buttons`.
    int buttons = std::min(SDL_JoystickNumButtons(g_joystick), kJoystickButtons);
    for (int i = 0; i < buttons; ++i) out.buttons[i] = SDL_JoystickGetButton(g_joystick, i) ? 0x80 : 0;
    return true;
}

}  // namespace plat
