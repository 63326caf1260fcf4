// The real machine's display: the desktop mode through SDL. The software
// device draws into memory and the window keeps its own presentation
// texture, so the picture is never lost here.
#include <SDL.h>

#include "platform/display.h"

namespace plat {

bool StartGraphicsSystem() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool ReadDisplayMode(DisplayMode& out) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    out.width = mode.w;
    out.height = mode.h;
    out.refreshRate = mode.refresh_rate;
    switch (mode.format) {
        case SDL_PIXELFORMAT_ARGB8888: out.format = PixelFormat::Argb8888; break;
        case SDL_PIXELFORMAT_RGB565: out.format = PixelFormat::Rgb565; break;
        case SDL_PIXELFORMAT_RGB555: out.format = PixelFormat::Xrgb1555; break;
        default: out.format = PixelFormat::Xrgb8888; break;
    }
    return true;
}

bool OpenDisplayDevice(VertexProcessing) { return true; }
DeviceStatus QueryDisplayStatus() { return DeviceStatus::Ready; }
bool ResetDisplay() { return true; }
bool DisplayWantsPictures() { return true; }

}  // namespace plat
