#pragma once
// Logical input: the keyboard, the function keys, the first game controller
// and the mouse turned into the game's 27 input rows, each with the values of
// the last 60 game frames.
//
// A row's value per frame: 1 down, 0 up, -1 down but consumed (a press that
// has been acted on stays -1 until the button is released).
#include <cstdint>

#include "platform/joystick.h"
#include "platform/window.h"

enum class InputRow : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Button1 = 4,  // jump; decide in menus
    Button2 = 5,  // first attack; back in menus
    Button3 = 6,  // second attack; scene skip; back in menus
    Button4 = 7,
    Button5 = 8,
    Button6 = 9,
    Button7 = 10,
    Pause = 11,
    Button8 = 12,  // fixed to Z
    Button9 = 13,  // fixed to X
    F1 = 14,
    F2 = 15,
    F3 = 16,
    F4 = 17,
    F5 = 18,
    F6 = 19,
    F7 = 20,
    F8 = 21,
    F9 = 22,
    F10 = 23,
    F11 = 24,
    F12 = 25,
    Mouse = 26,
};

class CMyInput {
public:
    static constexpr int kHistory = 60;
    static constexpr int kByteRows = 26;      // rows 0-25
    static constexpr int kKeyBindings = 14;   // slots 0-11 rebindable, 12 and 13 fixed
    static constexpr int kRebindable = 12;
    static constexpr int kJoyActions = 10;    // action a feeds row 4 + a
    static constexpr int kJoyButtons = 10;    // controller buttons 0-9 feed the rows
    static constexpr int kStickThreshold = 500;

    CMyInput();
    virtual ~CMyInput() = default;

    // The per-frame update, once per game frame before the game logic.
    void Update();

    // Queries; all false while m_valid is 0.
    bool IsPushed(InputRow row) const;     // non-zero now, zero in the previous frame
    bool IsHeld(InputRow row) const;       // non-zero now
    bool IsTriggered(InputRow row) const;  // exactly 1 now, 0 in one of the ten frames before

    bool IsUpPushed() const { return IsPushed(InputRow::Up); }
    bool IsDownPushed() const { return IsPushed(InputRow::Down); }
    bool IsLeftPushed() const { return IsPushed(InputRow::Left); }
    bool IsRightPushed() const { return IsPushed(InputRow::Right); }
    bool IsDownActive() const { return m_valid != 0 && m_downActive == 1; }
    bool IsLeftActive() const { return m_valid != 0 && m_leftActive == 1; }
    bool IsRightActive() const { return m_valid != 0 && m_rightActive == 1; }
    bool IsButton1Held() const { return IsHeld(InputRow::Button1); }
    bool IsButton3Held() const { return IsHeld(InputRow::Button3); }
    bool IsButton1Triggered() const { return IsTriggered(InputRow::Button1); }
    bool IsButton2Triggered() const { return IsTriggered(InputRow::Button2); }
    bool IsButton3Triggered() const { return IsTriggered(InputRow::Button3); }
    bool IsMouseTriggered() const { return IsTriggered(InputRow::Mouse); }

    // Eats a press: the row's whole history becomes -1.
    void Consume(InputRow row);

    // Binding slot 0-11 gets the key; every slot that held that key first
    // receives the slot's old key. Slots outside 0-11 are refused.
    void SetKeyBinding(int slot, int32_t keyCode);
    // The built-in key of a binding slot (0-13).
    static int32_t DefaultKeyBinding(int slot);
    // The built-in controller button of an action (0-9).
    static int DefaultJoyButton(int action);
    // Gives controller button 0-9 to action 0-7, taking it from the other
    // actions 0-7. False, and nothing changes, when the action already has it
    // or when the action or the button is out of range.
    bool SetJoystickButton(int action, int button);

    // A row's value in frame f (0 current .. 59 oldest); 0 outside the table.
    int32_t GetRow(InputRow row, int frame = 0) const;

    // The controller's current and previous readings (the key configuration
    // screen compares their button bytes to find a new press).
    plat::JoystickState m_joyState{};
    plat::JoystickState m_joyStatePrev{};
    int32_t m_valid = 0;
    int32_t m_upActive = 0;
    int32_t m_downActive = 0;
    int32_t m_leftActive = 0;
    int32_t m_rightActive = 0;
    int8_t m_rows[kByteRows][kHistory] = {};
    int32_t m_mouseButton[kHistory] = {};
    int32_t m_mouseX[kHistory] = {};
    int32_t m_mouseY[kHistory] = {};
    int32_t m_pressX = 0;
    int32_t m_pressY = 0;
    int32_t m_dragX = 0;
    int32_t m_dragY = 0;
    // Written by the main loop: 1 while the key with that code is down.
    uint8_t m_keyTable[256] = {};
    int32_t m_keyBindings[kKeyBindings] = {};
    uint8_t m_joyButtonMap[kJoyActions][kJoyButtons] = {};
    plat::WindowHandle m_hWnd = 0;
    int32_t m_dragging = 0;

private:
    void SetDefaults();
    void UpdateDirectionPriority(InputRow first, InputRow second, int32_t& firstFlag, int32_t& secondFlag);
};

// Reads the mouse: the cursor in client pixels and the button states.
class CMouseInput {
public:
    // 0 when the mouse is ready.
    int Init();
    // 0 on success.
    int Update();

    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_wheel = 0;
    int32_t m_dx = 0;
    int32_t m_dy = 0;
    uint8_t m_buttons[8] = {};
    plat::WindowHandle m_hWnd = 0;
};

CMyInput& GetMyInput();
CMouseInput& GetMouseInput();
// Opens the first attached controller; true when one is ready.
bool InitJoystick();
// True once InitJoystick has found a controller.
bool IsJoystickReady();
// Bounded printf into a 128-byte buffer, for the debugger output lines.
void FormatDebugText(char (&buffer)[128], const char* format, ...);
