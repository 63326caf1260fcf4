#pragma once
// The placement maps of the stages: three grids a stage (terrain,
// background, enemies) of one 32-bit cell each. Bits 0-15 of a cell hold
// the kind to build (0: none), bit 16 places the actor half a cell lower,
// bit 17 half a cell to the right. A grid has five margin columns and rows
// around the stage's own cells, so it is (width + 10) x (height + 10).
//
// The maps are text files in stage/maps/; the build turns them into the
// table behind FindStageMaps.
#include <cstdint>
#include <span>

struct StagePlacementGrid {
    int32_t columns = 0;
    int32_t rows = 0;
    const int32_t* cells = nullptr;

    // The cell at (column, row); 0 outside the grid.
    int32_t At(int32_t column, int32_t row) const {
        if (column < 0 || row < 0 || column >= columns || row >= rows) return 0;
        return cells[row * columns + column];
    }
};

constexpr int32_t kCellKindMask = 0xFFFF;
constexpr int32_t kCellHalfLower = 0x10000;
constexpr int32_t kCellHalfRight = 0x20000;

struct StageMaps {
    int32_t id;
    const char* name;  // the map file's name without ".txt"
    StagePlacementGrid terrain;
    StagePlacementGrid background;
    StagePlacementGrid enemies;
};

// The maps of a stage id; null for an id without maps.
const StageMaps* FindStageMaps(int32_t id);
// Every stage's maps, in the order of their ids.
std::span<const StageMaps> AllStageMaps();
