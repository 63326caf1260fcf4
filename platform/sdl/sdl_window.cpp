// The real machine's window: SDL2 window, events turned into messages,
// keyboard as virtual-key codes, presenting frames scaled to the window.
#include <SDL.h>

#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/keys.h"
#include "platform/message_queue.h"
#include "platform/window.h"

namespace plat {
namespace {

// State of the one window this backend handles. `classes` and `videoStarted` outlive the window,
// so another can be created after DestroyMainWindow; the other fields belong to the current
// window.
struct SdlWindowState {
    bool videoStarted = false;
    std::unordered_map<std::string, WindowProcedure> classes;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    WindowProcedure procedure = nullptr;
};

SdlWindowState g_sdl;

// The handle is SDL's window id, which is never 0 for a live window, so 0 can stand for no window.
WindowHandle HandleOf(SDL_Window* window) { return window ? static_cast<WindowHandle>(SDL_GetWindowID(window)) : 0; }

// Starts video once, on first need. The flag is set only after success, so a failed start is tried
// again on the next call.
bool StartVideo() {
    if (g_sdl.videoStarted) return true;
    // Must be set before SDL starts, or SDL installs its own handlers and turns an interrupt or
    // terminate signal into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    g_sdl.videoStarted = true;
    // Only key events become messages, so text events are kept out of SDL's queue altogether.
    SDL_EventState(SDL_TEXTINPUT, SDL_DISABLE);
    SDL_EventState(SDL_TEXTEDITING, SDL_DISABLE);
    return true;
}

// SDL key to the virtual-key code a Windows keyboard message would carry;
// 0 for keys the game has no code for.
int KeyCodeOf(const SDL_Keysym& sym) {
    // The layout's key symbol is used, not the physical position, so a letter reports the code of
    // what is printed on the key in the active layout.
    SDL_Keycode k = sym.sym;
    if (k >= SDLK_a && k <= SDLK_z) return key::A + static_cast<int>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return key::Digit0 + static_cast<int>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + static_cast<int>(k - SDLK_F1);
    // SDL orders the keypad 1 to 9 and then 0, so 0 is handled in the switch below. Keypad 3 gives
    // Numpad0 + 1 + 2, that is Numpad0 + 3.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return key::Numpad0 + 1 + static_cast<int>(k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return key::Numpad0;
        case SDLK_BACKSPACE: return key::Backspace;
        case SDLK_TAB: return key::Tab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return key::Return;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return key::Shift;
        case SDLK_LCTRL: case SDLK_RCTRL: return key::Control;
        case SDLK_LALT: case SDLK_RALT: return key::Alt;
        case SDLK_PAUSE: return key::Pause;
        case SDLK_CAPSLOCK: return key::CapsLock;
        case SDLK_ESCAPE: return key::Escape;
        case SDLK_SPACE: return key::Space;
        case SDLK_PAGEUP: return key::PageUp;
        case SDLK_PAGEDOWN: return key::PageDown;
        case SDLK_END: return key::End;
        case SDLK_HOME: return key::Home;
        case SDLK_LEFT: return key::Left;
        case SDLK_UP: return key::Up;
        case SDLK_RIGHT: return key::Right;
        case SDLK_DOWN: return key::Down;
        case SDLK_INSERT: return key::Insert;
        case SDLK_DELETE: return key::Delete;
        case SDLK_KP_MULTIPLY: return key::Multiply;
        case SDLK_KP_PLUS: return key::Add;
        case SDLK_KP_MINUS: return key::Subtract;
        case SDLK_KP_PERIOD: return key::Decimal;
        case SDLK_KP_DIVIDE: return key::Divide;
        case SDLK_SEMICOLON: return key::Semicolon;
        case SDLK_EQUALS: return key::Equals;
        case SDLK_COMMA: return key::Comma;
        case SDLK_MINUS: return key::Minus;
        case SDLK_PERIOD: return key::Period;
        case SDLK_SLASH: return key::Slash;
        case SDLK_BACKQUOTE: return key::Backquote;
        case SDLK_LEFTBRACKET: return key::LeftBracket;
        case SDLK_BACKSLASH: return key::Backslash;
        case SDLK_RIGHTBRACKET: return key::RightBracket;
        case SDLK_QUOTE: return key::Quote;
        default: return 0;
    }
}

// The direct way back from a key code, for function keys and letters only. Everything else gives
// UNKNOWN, which tells IsKeyDownNow to search the held keys instead. A letter the active layout
// lacks ends there too.
SDL_Scancode ScancodeOf(int keyCode) {
    if (keyCode >= key::F1 && keyCode <= key::F12) {
        return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (keyCode - key::F1));
    }
    if (keyCode >= key::A && keyCode <= key::Z) {
        return SDL_GetScancodeFromKey(static_cast<SDL_Keycode>(SDLK_a + (keyCode - key::A)));
    }
    return SDL_SCANCODE_UNKNOWN;
}

// Turns one SDL event into a message; false for events that take no slot.
bool MessageOf(const SDL_Event& e, Message& out) {
    // `out` is overwritten even when the event is then refused, so callers may not rely on its old
    // contents after false.
    out = Message{};
    out.window = HandleOf(g_sdl.window);
    switch (e.type) {
        case SDL_QUIT:
            out.kind = MessageKind::Close;
            // With no window left there is nobody to close, and the quit is dropped.
            return g_sdl.window != nullptr;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out.kind = MessageKind::Close; return true;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = MessageKind::FocusLost; return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = MessageKind::FocusGained; return true;
                default: return false;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = KeyCodeOf(e.key.keysym);
            if (code == 0) return false;
            bool down = e.type == SDL_KEYDOWN;
            // Follows the Windows split between ordinary and system keys: Alt itself, F10, and any
            // key pressed while Alt is held. Alt+Return therefore arrives as SystemKeyDown with
            // the code for Return.
            bool system = code == key::Alt || code == key::F10 || (e.key.keysym.mod & KMOD_ALT) != 0;
            if (system) out.kind = down ? MessageKind::SystemKeyDown : MessageKind::SystemKeyUp;
            else out.kind = down ? MessageKind::KeyDown : MessageKind::KeyUp;
            out.param = code;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Registering a name again replaces its procedure for later windows; an open window keeps the one
// it was created with.
bool RegisterWindowClass(const WindowClass& windowClass) {
    if (!windowClass.name || !windowClass.procedure) return false;
    g_sdl.classes[windowClass.name] = windowClass.procedure;
    return true;
}

// Returns 0 on any failure. The class is looked up before video starts, so an unknown name has no
// side effect, and the shared state is written only once both window and renderer exist.
WindowHandle CreateMainWindow(const char* className, const char* title, int outerWidth, int outerHeight) {
    auto found = g_sdl.classes.find(className ? className : "");
    if (found == g_sdl.classes.end() || !StartVideo()) return 0;
    // SDL sizes the client area; the frame is added by the window manager, so
    // the window starts with the client area the game asks for afterwards.
    (void)outerWidth;
    (void)outerHeight;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480,
                                          SDL_WINDOW_HIDDEN);
    if (!window) return 0;
    // Falls back to drawing in software where no accelerated renderer can be had; without either,
    // the window is destroyed again.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return 0;
    }
    // SDL reads this hint when a texture is created, so it has to be set before PresentFrame makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Everything is drawn in a 640 by 480 space that SDL scales to the real window with its
    // proportions kept; the black draw colour set next fills the bars left over.
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    g_sdl.window = window;
    g_sdl.renderer = renderer;
    g_sdl.procedure = found->second;
    return HandleOf(window);
}

// The window is created hidden and appears only here. The show mode in the second parameter is
// ignored.
void ShowMainWindow(WindowHandle window, int) {
    if (g_sdl.window && window == HandleOf(g_sdl.window)) {
        SDL_ShowWindow(g_sdl.window);
        SDL_RaiseWindow(g_sdl.window);
    }
}

// Shows what the renderer holds, which right after creation is the black clear.
void UpdateMainWindow(WindowHandle window) {
    if (g_sdl.renderer && window == HandleOf(g_sdl.window)) SDL_RenderPresent(g_sdl.renderer);
}

// A handle that is not the current window's is ignored, so a second call does nothing.
void DestroyMainWindow(WindowHandle window) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return;
    WindowProcedure procedure = g_sdl.procedure;
    // Called directly, not queued, and while the window still exists, so the procedure can still
    // use the handle.
    if (procedure) procedure(window, MessageKind::Destroy, 0);
    // The texture goes before its renderer, since destroying a renderer frees its textures and the
    // pointer would then be stale.
    if (g_sdl.texture) SDL_DestroyTexture(g_sdl.texture);
    SDL_DestroyRenderer(g_sdl.renderer);
    SDL_DestroyWindow(g_sdl.window);
    g_sdl.texture = nullptr;
    g_sdl.renderer = nullptr;
    g_sdl.window = nullptr;
    g_sdl.procedure = nullptr;
}

bool TakeMessage(Message& out) {
    // What the game posted itself comes before the system's events.
    if (TakeQueuedMessage(out)) return true;
    if (!g_sdl.videoStarted) return false;
    SDL_Event e;
    // Events that make no message are discarded on the way, so false means SDL's queue has run
    // empty and not merely that one event was of no interest.
    while (SDL_PollEvent(&e)) {
        if (MessageOf(e, out)) return true;
    }
    return false;
}

// The check for an open window matters here and in the functions alike: without a window HandleOf
// gives 0, and a handle of 0 would otherwise match.
WindowProcedure ProcedureOf(WindowHandle window) {
    return g_sdl.window && window == HandleOf(g_sdl.window) ? g_sdl.procedure : nullptr;
}

void WaitForInput(uint32_t maxMs) {
    // Posted messages sit in a queue of their own that SDL does not watch, so waiting while one is
    // pending would delay it by up to `maxMs`.
    if (QueuedMessageCount() != 0) return;
    if (!g_sdl.videoStarted) {
        SDL_Delay(maxMs);
        return;
    }
    // The null event leaves what arrived in SDL's queue for TakeMessage to fetch.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(maxMs));
}

bool IsForeground(WindowHandle window) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return false;
    return (SDL_GetWindowFlags(g_sdl.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool IsKeyDownNow(int keyCode) {
    if (!g_sdl.videoStarted) return false;
    int count = 0;
    // SDL updates this array as it processes events, so the answer is as fresh as the last
    // TakeMessage or WaitForInput that reached SDL.
    const Uint8* state = SDL_GetKeyboardState(&count);
    SDL_Scancode sc = ScancodeOf(keyCode);
    if (sc != SDL_SCANCODE_UNKNOWN) return sc < count && state[sc] != 0;
    // Any other key: whichever held key gives that code.
    for (int i = 0; i < count; ++i) {
        if (state[i] == 0) continue;
        SDL_Keysym sym{};
        sym.scancode = static_cast<SDL_Scancode>(i);
        // KeyCodeOf reads only the symbol, so the other fields can stay zero. Going through it
        // lets a shared code match several keys: Shift is found whether the left or the right one
        // is held.
        sym.sym = SDL_GetKeyFromScancode(sym.scancode);
        if (KeyCodeOf(sym) == keyCode) return true;
    }
    return false;
}

// Gives the outer rectangle, frame included. A 640 by 480 client area at (100, 100) with borders
// of 30 on top and 8 elsewhere gives {92, 70, 748, 588}.
bool GetWindowBounds(WindowHandle window, Rect& out) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return false;
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(g_sdl.window, &x, &y);
    SDL_GetWindowSize(g_sdl.window, &w, &h);
    // Where the borders cannot be read they count as zero, and the outer rectangle equals the
    // client area.
    if (SDL_GetWindowBordersSize(g_sdl.window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    out = {x - left, y - top, x + w + right, y + h + bottom};
    return true;
}

// Client coordinates, so the origin is always (0, 0) wherever the window stands.
bool GetClientBounds(WindowHandle window, Rect& out) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_sdl.window, &w, &h);
    out = {0, 0, w, h};
    return true;
}

// The reverse of GetWindowBounds: takes outer measures and removes the frame, because SDL places
// and sizes the client area. With the borders of 30 and 8 above, 656 by 518 at (92, 70) becomes
// 640 by 480 at (100, 100).
void PlaceWindow(WindowHandle window, int left, int top, int outerWidth, int outerHeight) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return;
    int bt = 0, bl = 0, bb = 0, br = 0;
    if (SDL_GetWindowBordersSize(g_sdl.window, &bt, &bl, &bb, &br) != 0) bt = bl = bb = br = 0;
    SDL_SetWindowSize(g_sdl.window, outerWidth - bl - br, outerHeight - bt - bb);
    SDL_SetWindowPosition(g_sdl.window, left + bl, top + bt);
}

bool SetFullScreen(WindowHandle window, bool fullScreen) {
    if (!g_sdl.window || window != HandleOf(g_sdl.window)) return false;
    // This kind of full screen keeps the desktop's mode, and the renderer's logical size scales
    // the picture up to it.
    return SDL_SetWindowFullscreen(g_sdl.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

// `argb` must hold width * height pixels with no gap between rows, as the pitch of width * 4
// assumes. Whatever its size, the frame is stretched over the whole logical area.
void PresentFrame(const uint32_t* argb, int width, int height) {
    if (!g_sdl.renderer || !argb) return;
    // The texture is kept between frames and rebuilt only when the size changes. If creation fails
    // the pointer stays null, so the next frame tries again.
    if (!g_sdl.texture || g_sdl.textureWidth != width || g_sdl.textureHeight != height) {
        if (g_sdl.texture) SDL_DestroyTexture(g_sdl.texture);
        g_sdl.texture =
            SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        g_sdl.textureWidth = width;
        g_sdl.textureHeight = height;
        if (!g_sdl.texture) return;
    }
    SDL_UpdateTexture(g_sdl.texture, nullptr, argb, width * 4);
    // Repaints the bars around the scaled picture too, which the copy does not touch.
    SDL_RenderClear(g_sdl.renderer);
    SDL_RenderCopy(g_sdl.renderer, g_sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(g_sdl.renderer);
}

}  // namespace plat
