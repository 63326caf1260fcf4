#pragma once
// The skeletons the figure painter knows, by name. A new skeleton is a
// function that builds it (in a file of its own) and one line in
// figure_skeletons.cpp.
#include "assets/figures/figure.h"

namespace figure {

// The heroines (heroine_skeletons.cpp): "luka", "ironclaw", "mimi". Their pose
// columns, in order: torso, head, far upper arm, far forearm, near upper arm,
// near forearm, far thigh, far shin, near thigh, near shin, far foot, near
// foot, near hand (and what it holds), hair, skirt, far hand.
Skeleton LukaSkeleton();
Skeleton IronclawSkeleton();
Skeleton MimiSkeleton();

}  // namespace figure
