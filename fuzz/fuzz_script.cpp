/*
 * Feeds the bytes as text to the script parser, then checks its error message on a refusal or its
 * key codes on success.
 */
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "tools/runner_script.h"

namespace fuzz {

void Script(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseScript(in, events, error)) {
        // A message that quoted a very long input line whole would break this limit.
        Require(!error.empty() && error.size() < 200, "a short message for a bad line");
        return;
    }
    for (const ScriptEvent& e : events) {
        if (e.kind == ScriptEvent::Kind::Key) Require(e.keyCode >= 0 && e.keyCode < 256, "a key code of the table");
    }
}

}  // namespace fuzz
