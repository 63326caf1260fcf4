#pragma once
// The game window and its message queue.
//
// Messages carry the keyboard as virtual-key codes (platform/keys.h). Key
// events while Alt is held, Alt itself and F10 arrive as system-key messages,
// which the main loop drops. Only window, keyboard and quit events take a
// message slot: the mouse and the controller are polled.
#include <cstdint>

namespace plat {

using WindowHandle = uintptr_t;    // 0: no window
using InstanceHandle = uintptr_t;  // the running program

enum class MessageKind : uint8_t {
    KeyDown,        // param: key code
    KeyUp,          // param: key code
    SystemKeyDown,  // param: key code
    SystemKeyUp,    // param: key code
    Close,          // the close box, the system menu, a window manager's close request
    Destroy,        // the window is being destroyed
    Quit,           // param: exit code; ends the main loop
    FocusLost,      // the window is no longer the foreground window
    FocusGained,
    Other,
};

struct Message {
    WindowHandle window = 0;
    MessageKind kind = MessageKind::Other;
    int32_t param = 0;
};

// The window's procedure: what the window does with a delivered message.
using WindowProcedure = intptr_t (*)(WindowHandle window, MessageKind kind, int32_t param);

struct WindowClass {
    const char* name = nullptr;
    WindowProcedure procedure = nullptr;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

InstanceHandle CurrentInstance();

// Single instance: an exclusive per-user lock, taken before the window exists.
// False when another instance holds it. The headless backend never refuses.
bool AcquireSingleInstance(const char* name);

bool RegisterWindowClass(const WindowClass& windowClass);
// A window of a registered class, outer size given, position left to the
// system; 0 on failure. Not yet shown.
WindowHandle CreateMainWindow(const char* className, const char* title, int outerWidth, int outerHeight);
void ShowMainWindow(WindowHandle window, int showCommand);
void UpdateMainWindow(WindowHandle window);
// Destroys the window: its procedure receives Destroy before this returns.
void DestroyMainWindow(WindowHandle window);

// Takes at most one message from the queue, removing it. False when empty.
bool TakeMessage(Message& out);
// Hands a message to its window's procedure (the "translate and dispatch" of
// everything the loop does not handle itself).
intptr_t DeliverMessage(const Message& message);
// What a window does with a message it does not handle.
intptr_t DefaultProcedure(WindowHandle window, MessageKind kind, int32_t param);
void PostQuit(int exitCode);
void PostClose(WindowHandle window);
// Returns when input arrives or after maxMs milliseconds.
void WaitForInput(uint32_t maxMs);

bool IsForeground(WindowHandle window);
// The physical state of a key right now, whatever window has the focus
// (the game polls its function keys this way).
bool IsKeyDownNow(int keyCode);

// A modal message box with an OK button.
void ShowMessageBox(WindowHandle owner, const char* text, const char* caption);

bool GetWindowBounds(WindowHandle window, Rect& out);  // outer, screen coordinates
bool GetClientBounds(WindowHandle window, Rect& out);  // client, origin 0,0
void PlaceWindow(WindowHandle window, int left, int top, int outerWidth, int outerHeight);
// Desktop full screen with the picture scaled, aspect kept; false when the
// switch failed (the mode in force is unchanged).
bool SetFullScreen(WindowHandle window, bool fullScreen);

// Shows a finished frame (ARGB, row after row) in the window, scaled to it.
// Null: a frame presented without a picture (the device skipped its pixel
// work because the display did not want it); nothing new is shown.
void PresentFrame(const uint32_t* argb, int width, int height);

}  // namespace plat
