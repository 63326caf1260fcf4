/*
 * Looks skeletons up by exact name; they are built on the first call, and the returned pointers
 * stay valid afterwards.
 */
#include "assets/figures/figure_skeletons.h"

#include <vector>

namespace figure {

const Skeleton* FindSkeleton(const std::string& name) {
    static const std::vector<Skeleton> all = {
        LukaSkeleton(),
        IronclawSkeleton(),
        MimiSkeleton(),
    };
    for (const Skeleton& s : all) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace figure
