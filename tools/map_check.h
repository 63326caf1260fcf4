#pragma once
// The stage maps' check: the inventory every stage must hold (kinds and
// their counts per layer, spans, exits, floor gaps, spike strips, corridor
// rows, the six rooms cell by cell) and the structural rules that make a
// part playable (start cells, the exit at the right end, seams between
// parts, whole conveyor strips, enemies where they can stand).
#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_maps.h"

struct MapFailure {
    int32_t stage = 0;
    std::string layer;  // "terrain", "background", "enemies" or "" for the whole map
    std::string rule;
    int32_t column = -1, row = -1;  // -1 when the rule is not about one cell
    std::string expected, found;
};

std::string Describe(const MapFailure& f);

// Checks one stage's maps. previous is the maps of the part before it in
// its area (for the seam), or null.
std::vector<MapFailure> CheckStageMaps(const StageMaps& maps, const StageMaps* previous);
// Every stage of AllStageMaps().
std::vector<MapFailure> CheckAllStageMaps();
