/*
 * Reads the timed input script into a list of ScriptEvent, in the order of the lines. ParseScript
 * strips the comment from a line, splits the rest into words, reads the time and then matches the
 * remaining words to an event, asking ParseKeyName for the code when the line is about a key. It
 * stops at the first line it cannot read. Sorting and delivering the events is left to the caller.
 */
#include "tools/runner_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/keys.h"

namespace {

struct NamedKey {
    const char* name;
    int code;
};

// Lower-case names; letters, digits and function keys are handled apart.
constexpr NamedKey kKeyNames[] = {
    {"up", key::Up},         {"down", key::Down},         {"left", key::Left},     {"right", key::Right},
    {"shift", key::Shift},   {"ctrl", key::Control},      {"control", key::Control}, {"alt", key::Alt},
    {"space", key::Space},   {"return", key::Return},     {"enter", key::Return},  {"escape", key::Escape},
    {"esc", key::Escape},    {"tab", key::Tab},           {"backspace", key::Backspace}, {"pause", key::Pause},
    {"insert", key::Insert}, {"delete", key::Delete},     {"home", key::Home},     {"end", key::End},
    {"pageup", key::PageUp}, {"pagedown", key::PageDown},
};

std::string Lower(std::string s) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool ParseNumber(const std::string& text, uint32_t& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

}  // namespace

bool ParseKeyName(const std::string& name, int& code) {
    std::string n = Lower(name);
    uint32_t number = 0;
    // Tested before the single digits, and only for two characters or more: "08" is key code 8,
    // while "8" falls through to the digit key.
    if (n.size() > 1 && ParseNumber(n, number)) {
        if (number > 255) return false;
        code = static_cast<int>(number);
        return true;
    }
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') {
        // Counts up from key::A, so this needs the letter codes to be consecutive, as the digit
        // codes below must be.
        code = key::A + (n[0] - 'a');
        return true;
    }
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') {
        code = key::Digit0 + (n[0] - '0');
        return true;
    }
    // A lone "f" was already taken as the letter. "f13" fails the range test, falls through to the
    // table and is refused there.
    if (n.size() >= 2 && n[0] == 'f' && ParseNumber(n.substr(1), number) && number >= 1 && number <= 12) {
        code = key::Function(static_cast<int>(number));
        return true;
    }
    for (const NamedKey& k : kKeyNames) {
        if (n == k.name) {
            code = k.code;
            return true;
        }
    }
    return false;
}

// Events are appended to `out`, and those from the lines before a bad one remain there when the
// result is false.
bool ParseScript(std::istream& in, std::vector<ScriptEvent>& out, std::string& error) {
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> words;
        // Splitting on whitespace also drops the carriage return of a Windows line ending.
        for (std::string w; fields >> w;) words.push_back(w);
        if (words.empty()) continue;

        ScriptEvent e;
        std::string time = Lower(words[0]);
        // "250ms" becomes 250 with inMs set. A bare "ms" is too short to match and then fails as a
        // number.
        if (time.size() > 2 && time.compare(time.size() - 2, 2, "ms") == 0) {
            e.inMs = true;
            time.resize(time.size() - 2);
        }
        bool ok = ParseNumber(time, e.at);
        std::string what = words.size() > 1 ? Lower(words[1]) : "";
        // The exact word counts mean that extra words make a line invalid: "10 close now" is
        // refused.
        if (ok && words.size() == 2 && what == "close") {
            e.kind = ScriptEvent::Kind::Close;
        } else if (ok && words.size() == 2 && what == "focus-lost") {
            e.kind = ScriptEvent::Kind::FocusLost;
        } else if (ok && words.size() == 2 && what == "focus-gained") {
            e.kind = ScriptEvent::Kind::FocusGained;
        } else if (ok && words.size() == 3 && ParseKeyName(words[1], e.keyCode) &&
                   (Lower(words[2]) == "down" || Lower(words[2]) == "up")) {
            e.kind = ScriptEvent::Kind::Key;
            e.down = Lower(words[2]) == "down";
        } else {
            // A long line is cut: the message stays one readable line.
            constexpr size_t kShown = 60;
            std::string shown = line.size() > kShown ? line.substr(0, kShown) + "..." : line;
            error = "script line " + std::to_string(lineNo) + ": cannot read \"" + shown + "\"";
            return false;
        }
        out.push_back(e);
    }
    return true;
}
