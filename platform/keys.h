#pragma once
// Key codes of the game's key table and of the "keyconfig" file: the virtual
// key numbers a Windows keyboard message carries, so that stored bindings and
// the numbers the options screen shows stay the same.

namespace key {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Pause = 19;
constexpr int CapsLock = 20;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // '0'..'9' are 48..57
constexpr int A = 65;       // 'A'..'Z' are 65..90
constexpr int C = 67;
constexpr int P = 80;
constexpr int V = 86;
constexpr int X = 88;
constexpr int Z = 90;
constexpr int Numpad0 = 96;  // numpad 0..9 are 96..105
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;  // F1..F12 are 112..123
constexpr int F4 = 115;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int Semicolon = 186;
constexpr int Equals = 187;
constexpr int Comma = 188;
constexpr int Minus = 189;
constexpr int Period = 190;
constexpr int Slash = 191;
constexpr int Backquote = 192;
constexpr int LeftBracket = 219;
constexpr int Backslash = 220;
constexpr int RightBracket = 221;
constexpr int Quote = 222;

constexpr int Letter(char c) { return A + (c - 'A'); }

// Whether a key of the keyboard can put the code into the game's key table:
// the codes above, which the real window's keyboard produces, less Alt and
// F10, which arrive only as system keys (dropped by the main loop).
constexpr bool IsKeyTableCode(int code) {
    return code == Backspace || code == Tab || code == Return || (code >= Shift && code <= CapsLock && code != Alt) ||
           code == Escape || (code >= Space && code <= Down) || code == Insert || code == Delete ||
           (code >= Digit0 && code <= Digit0 + 9) || (code >= A && code <= Z) ||
           (code >= Numpad0 && code <= Divide && code != 108) ||
           (code >= F1 && code <= F12 && code != F10) || (code >= Semicolon && code <= Backquote) ||
           (code >= LeftBracket && code <= Quote);
}
constexpr int Function(int n) { return F1 + (n - 1); }

}  // namespace key
