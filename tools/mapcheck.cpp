// Test tool: checks every stage map against its inventory and the rules that
// make a part playable; prints each failure with its cell and the expected
// and found values. Exit code 0 when every map passes, 1 otherwise.
#include <cstdio>

#include "tools/map_check.h"

int main() {
    const auto failures = CheckAllStageMaps();
    for (const MapFailure& f : failures) std::printf("%s\n", Describe(f).c_str());
    std::printf("%zu stage maps, %zu failures\n", AllStageMaps().size(), failures.size());
    return failures.empty() ? 0 : 1;
}
