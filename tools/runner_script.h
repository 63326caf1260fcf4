#pragma once
// The headless runner's input script: timed key presses and window events.
//
// One event a line; '#' starts a comment, blank lines are ignored:
//   <time> <key> down|up      a key goes down or up
//   <time> close              the window's close box
//   <time> focus-lost         another window takes the focus
//   <time> focus-gained       the focus comes back
// <time> is a game frame number (m_frameCount): the event arrives right after
// that frame has run, so the next frame is the first that can see it (0: at
// start). With the suffix "ms" it is a virtual millisecond instead ("250ms").
// <key> is a key name (A-Z, 0-9, F1-F12, Up, Down, Left, Right, Shift, Ctrl,
// Alt, Space, Return, Escape, Tab, Backspace, Pause, Insert, Delete, Home, End,
// PageUp, PageDown; any case) or a key code 0-255 written with at least two
// digits ("90", "08"; a single digit is that digit key).
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct ScriptEvent {
    enum class Kind { Key, Close, FocusLost, FocusGained };
    bool inMs = false;  // `at` counts virtual milliseconds, else game frames
    uint32_t at = 0;
    Kind kind = Kind::Key;
    int keyCode = 0;
    bool down = false;
};

// Key code of a key name or number; false when unknown.
bool ParseKeyName(const std::string& name, int& code);

// Parses a whole script; on a bad line, false and `error` names the line.
bool ParseScript(std::istream& in, std::vector<ScriptEvent>& out, std::string& error);
