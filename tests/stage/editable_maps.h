/*
 * Holds writable copies of one stage's three cell layers and a StageMaps whose grids read them, so
 * an edit through At reaches a check of maps and not the shared table.
 */
#pragma once
// A stage's maps copied so that a test can break them.
#include <cstdint>
#include <vector>

#include "stage/stage_maps.h"

namespace stagetest {

enum { TERRAIN, BACKGROUND, ENEMIES };

struct EditableMaps {
    std::vector<int32_t> cells[3];
    StageMaps maps;

    explicit EditableMaps(int32_t id) : maps(*FindStageMaps(id)) {
        const StagePlacementGrid* grids[3] = {&maps.terrain, &maps.background, &maps.enemies};
        for (int i = 0; i < 3; ++i) {
            cells[i].assign(grids[i]->cells, grids[i]->cells + grids[i]->columns * grids[i]->rows);
        }
        maps.terrain.cells = cells[0].data();
        maps.background.cells = cells[1].data();
        maps.enemies.cells = cells[2].data();
    }
    // A copy's grids would still point into the first object's vectors.
    EditableMaps(const EditableMaps&) = delete;
    EditableMaps& operator=(const EditableMaps&) = delete;
    // The terrain's width indexes all three layers, so they must be equally wide.
    int32_t& At(int layer, int32_t c, int32_t r) { return cells[layer][r * maps.terrain.columns + c]; }
};

}  // namespace stagetest
