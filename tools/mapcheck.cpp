// Test tool: checks every stage map against its inventory and the rules that
// make a part playable; prints each failure with its cell and the expected
// and found values. Then the traversal check: each area part with each
// heroine, passable or the furthest places she reached.
//   tq2_mapcheck                  every check
//   tq2_mapcheck --no-traversal   the map rules only
//   tq2_mapcheck --heroine N      the traversal for heroine N (1-3) only
// Exit code 0 when everything passes, 1 otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/map_check.h"
#include "tools/map_traversal.h"

int main(int argc, char** argv) {
    bool traversal = true;
    int heroineFirst = 1, heroineLast = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-traversal") == 0) {
            traversal = false;
        } else if (std::strcmp(argv[i], "--heroine") == 0 && i + 1 < argc) {
            heroineFirst = heroineLast = std::atoi(argv[++i]);
            if (heroineFirst < 1 || heroineFirst > 3) {
                std::fprintf(stderr, "tq2_mapcheck: heroine 1-3\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: tq2_mapcheck [--no-traversal] [--heroine N]\n");
            return 2;
        }
    }
    const auto failures = CheckAllStageMaps();
    for (const MapFailure& f : failures) std::printf("%s\n", Describe(f).c_str());
    std::printf("%zu stage maps, %zu failures\n", AllStageMaps().size(), failures.size());
    bool passable = true;
    if (traversal) {
        for (int h = heroineFirst; h <= heroineLast; ++h) {
            const auto begin = std::chrono::steady_clock::now();
            for (const TraversalReport& r : TraverseAllParts(h)) {
                std::printf("%s", Describe(r).c_str());
                passable = passable && r.Passable();
            }
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            std::printf("heroine %d: %.1f s\n", h, s);
        }
    }
    return failures.empty() && passable ? 0 : 1;
}
