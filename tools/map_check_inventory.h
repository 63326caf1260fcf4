#pragma once
// The inventory of the twelve area parts, as the map check demands it.
#include <cstdint>
#include <vector>

struct KindCount {
    int32_t kind;
    int32_t count;
    int32_t halfLower = 0;  // how many of them carry the half-cell bit
};

struct PartInventory {
    int32_t stage;
    std::vector<KindCount> terrain;  // the exits are counted apart
    std::vector<KindCount> background;
    std::vector<KindCount> enemies;
    int32_t terrainTotal, backgroundTotal, enemyTotal;  // the exits included
    int32_t rowFirst, rowLast;                          // the terrain's rows
    int32_t enemyFirst, enemyLast;                      // the enemies' columns
    int32_t exitKind, exitFirst, exitLast;              // column 105, these rows
    std::vector<int32_t> gaps;                          // columns without floor in rows 11-17
    std::vector<int32_t> traps;                         // columns of floor spikes in row 11
    std::vector<int32_t> corridorRows;                  // rows whose 110 cells are all blocks
};

const std::vector<PartInventory>& PartInventories();
const PartInventory* FindPartInventory(int32_t stage);
