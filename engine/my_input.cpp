#include "engine/my_input.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/keys.h"

namespace {

// Binding slots 0-13: Up, Down, Left, Right, Button1-7, Pause, then the two
// fixed slots.
constexpr int32_t kDefaultKeys[CMyInput::kKeyBindings] = {
    key::Up, key::Down, key::Left, key::Right,
    key::Z, key::X, key::C, key::V, key::Letter('A'), key::Letter('S'), key::Letter('D'), key::P,
    key::Z, key::X,
};

// The controller button that feeds each action by default (action a feeds
// row 4 + a).
constexpr int kDefaultButtons[CMyInput::kJoyActions] = {1, 0, 2, 3, 4, 5, 8, 9, 0, 1};

constexpr int kRows = CMyInput::kByteRows + 1;  // with the mouse row
constexpr int kTriggerWindow = 10;

bool g_joystickReady = false;

int Index(InputRow row) { return static_cast<int>(row); }

// The new frame-0 value of a row whose source reports down: a consumed press
// stays consumed while it is held.
int8_t DownValue(const int8_t* history) { return history[1] == -1 ? -1 : 1; }

}  // namespace

CMyInput::CMyInput() { SetDefaults(); }

int32_t CMyInput::DefaultKeyBinding(int slot) { return slot >= 0 && slot < kKeyBindings ? kDefaultKeys[slot] : 0; }

int CMyInput::DefaultJoyButton(int action) { return action >= 0 && action < kJoyActions ? kDefaultButtons[action] : 0; }

void CMyInput::SetDefaults() {
    std::memcpy(m_keyBindings, kDefaultKeys, sizeof m_keyBindings);
    std::memset(m_joyButtonMap, 0, sizeof m_joyButtonMap);
    for (int action = 0; action < kJoyActions; ++action) m_joyButtonMap[action][kDefaultButtons[action]] = 1;
}

int32_t CMyInput::GetRow(InputRow row, int frame) const {
    int r = Index(row);
    if (frame < 0 || frame >= kHistory || r < 0 || r >= kRows) return 0;
    if (r == Index(InputRow::Mouse)) return m_mouseButton[frame];
    return m_rows[r][frame];
}

bool CMyInput::IsPushed(InputRow row) const {
    return m_valid != 0 && GetRow(row, 0) != 0 && GetRow(row, 1) == 0;
}

bool CMyInput::IsHeld(InputRow row) const { return m_valid != 0 && GetRow(row, 0) != 0; }

bool CMyInput::IsTriggered(InputRow row) const {
    if (m_valid == 0 || GetRow(row, 0) != 1) return false;
    for (int frame = 1; frame <= kTriggerWindow; ++frame) {
        if (GetRow(row, frame) == 0) return true;
    }
    return false;
}

void CMyInput::Consume(InputRow row) {
    int r = Index(row);
    if (r < 0 || r >= kRows) return;
    if (r == Index(InputRow::Mouse)) {
        for (int32_t& value : m_mouseButton) value = -1;
    } else {
        std::memset(m_rows[r], 0xFF, kHistory);
    }
}

void CMyInput::SetKeyBinding(int slot, int32_t keyCode) {
    if (slot < 0 || slot >= kRebindable) return;
    int32_t old = m_keyBindings[slot];
    for (int i = 0; i < kRebindable; ++i) {
        if (m_keyBindings[i] == keyCode) m_keyBindings[i] = old;
    }
    m_keyBindings[slot] = keyCode;
}

bool CMyInput::SetJoystickButton(int action, int button) {
    // Only actions 0-7 are assignable; buttons past the map's ten columns are
    // refused so they can never reach another action's cells.
    if (action < 0 || action >= 8 || button < 0 || button >= kJoyButtons) return false;
    if (m_joyButtonMap[action][button] != 0) return false;
    for (int a = 0; a < 8; ++a) m_joyButtonMap[a][button] = 0;
    m_joyButtonMap[action][button] = 1;
    return true;
}

void CMyInput::Update() {
    CMouseInput& mouse = GetMouseInput();
    mouse.Update();
    m_valid = 1;

    // Age every history by one frame.
    for (auto& row : m_rows) std::memmove(row + 1, row, kHistory - 1);
    std::memmove(m_mouseButton + 1, m_mouseButton, (kHistory - 1) * sizeof m_mouseButton[0]);
    std::memmove(m_mouseX + 1, m_mouseX, (kHistory - 1) * sizeof m_mouseX[0]);
    std::memmove(m_mouseY + 1, m_mouseY, (kHistory - 1) * sizeof m_mouseY[0]);

    // Rows 0-13 from the keyboard.
    for (int k = 0; k < kKeyBindings; ++k) {
        int32_t keyCode = m_keyBindings[k];
        bool down = keyCode >= 0 && keyCode < 256 && m_keyTable[keyCode] != 0;
        m_rows[k][0] = down ? DownValue(m_rows[k]) : 0;
    }
    // Rows 14-25 from the function keys, polled.
    for (int n = 0; n < 12; ++n) {
        int8_t* row = m_rows[Index(InputRow::F1) + n];
        row[0] = plat::IsKeyDownNow(key::F1 + n) ? DownValue(row) : 0;
    }
    // Row 26 and the cursor from the mouse.
    if (mouse.m_buttons[0] != 0) {
        m_mouseButton[0] = m_mouseButton[1] == -1 ? -1 : 1;
    } else {
        m_mouseButton[0] = 0;
    }
    m_mouseX[0] = mouse.m_x;
    m_mouseY[0] = mouse.m_y;

    // The controller: a frame it cannot be read reads centred and released.
    m_joyStatePrev = m_joyState;
    m_joyState = plat::JoystickState{};
    if (g_joystickReady && !plat::ReadJoystick(m_joyState)) m_joyState = plat::JoystickState{};

    // The stick fills direction rows the keyboard left up.
    const bool stick[4] = {
        m_joyState.y < -kStickThreshold, m_joyState.y > kStickThreshold,
        m_joyState.x < -kStickThreshold, m_joyState.x > kStickThreshold,
    };
    for (int r = 0; r < 4; ++r) {
        if (m_rows[r][0] == 0 && stick[r]) m_rows[r][0] = DownValue(m_rows[r]);
    }
    // Mapped buttons fill button rows the keyboard left up.
    for (int b = 0; b < kJoyButtons; ++b) {
        if ((m_joyState.buttons[b] & 0x80) == 0) continue;
        for (int a = 0; a < kJoyActions; ++a) {
            int8_t* row = m_rows[Index(InputRow::Button1) + a];
            if (m_joyButtonMap[a][b] != 0 && row[0] == 0) row[0] = DownValue(row);
        }
    }

    // A held jump reads exactly 1, consumed or not.
    if (m_rows[Index(InputRow::Button1)][0] != 0) m_rows[Index(InputRow::Button1)][0] = 1;

    // In the background every row reads up.
    if (!plat::IsForeground(m_hWnd)) {
        for (auto& row : m_rows) row[0] = 0;
        m_mouseButton[0] = 0;
    }

    UpdateDirectionPriority(InputRow::Up, InputRow::Down, m_upActive, m_downActive);
    UpdateDirectionPriority(InputRow::Left, InputRow::Right, m_leftActive, m_rightActive);

    // Mouse drag.
    if (m_dragging == 1) {
        m_dragX = m_mouseX[0];
        m_dragY = m_mouseY[0];
    }
    if (m_mouseButton[0] == 1) {
        if (m_mouseButton[1] == 0) {
            m_pressX = m_dragX = m_mouseX[0];
            m_pressY = m_dragY = m_mouseY[0];
            m_dragging = 0;
        } else {
            char line[128];
            FormatDebugText(line, "MouseButton= TRUE MousePosX = %d MousePosY = %d\r\n", m_mouseX[0], m_mouseY[0]);
            int dx = m_mouseX[0] - m_pressX;
            int dy = m_mouseY[0] - m_pressY;
            if (dx >= 10 || dx <= -10 || dy >= 10 || dy <= -10) m_dragging = 1;
        }
    }
}

// Of two opposite directions held together the one pressed later is active;
// pressed in the same frame, the second wins; releasing the later one makes
// the earlier one active again.
void CMyInput::UpdateDirectionPriority(InputRow first, InputRow second, int32_t& firstFlag, int32_t& secondFlag) {
    const int8_t* a = m_rows[Index(first)];
    const int8_t* b = m_rows[Index(second)];
    bool aHeld = a[0] != 0, aNew = aHeld && a[1] == 0;
    bool bHeld = b[0] != 0, bNew = bHeld && b[1] == 0;
    if (!aHeld) {
        firstFlag = 0;
    } else if (aNew) {
        firstFlag = 1;
        secondFlag = 0;
    } else if (!bHeld) {
        firstFlag = 1;
    }
    if (!bHeld) {
        secondFlag = 0;
    } else if (bNew) {
        firstFlag = 0;
        secondFlag = 1;
    } else if (!aHeld) {
        secondFlag = 1;
    }
}

// Our layer has no mouse device: the cursor stays at the origin and no
// button goes down. Nothing in the game acts on the mouse.
int CMouseInput::Init() {
    m_hWnd = GetMyInput().m_hWnd;
    return 0;
}

int CMouseInput::Update() {
    m_wheel = m_dx = m_dy = 0;
    return 0;
}

CMyInput& GetMyInput() {
    static CMyInput input;
    return input;
}

CMouseInput& GetMouseInput() {
    static CMouseInput mouse;
    return mouse;
}

bool IsJoystickReady() { return g_joystickReady; }

bool InitJoystick() {
    g_joystickReady = plat::OpenFirstJoystick();
    return g_joystickReady;
}

// The debugger output of the platform: none on Linux, the text is formatted
// and dropped.
void FormatDebugText(char (&buffer)[128], const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
}
