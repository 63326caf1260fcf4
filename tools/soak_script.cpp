// Test tool of the soak (scripts/soak.sh): scripts of random input for the
// headless runner, the list of stages to visit and a "save" that opens them.
//
//   tq2_soak_script stages
//       every stage id the game has, one a line: "ID COLUMN ROW" when the
//       stage selection offers it (its cell), "ID - -" when it does not
//   tq2_soak_script save FILE
//       a "save" with every area cleared on every difficulty
//   tq2_soak_script script SEED FRAMES [COLUMN ROW HEROINE]
//       random keys down and up until frame FRAMES; with a cell, first the way
//       through the title and the stage selection into that stage with that
//       heroine (1-3), the random keys after it
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "game/save_data.h"
#include "stage/stage_data_control.h"

namespace {

constexpr int32_t kStagesPerColumn = 16;  // stage id = 16 * column + row + 1
constexpr int32_t kSelectableRows = 5;
constexpr int32_t kLastStageId = 63;

struct Script {
    std::string text;
    void Press(uint32_t frame, const char* key, uint32_t hold = 2) {
        text += std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + hold) + " " + key + " up\n";
    }
};

// The keys the random input presses, with their weights: the game's own keys
// often, pause and the function keys now and then, F12 (back to the title,
// where random keys soon find Exit) rarely, keys the game does not use rarely.
struct WeightedKey {
    const char* name;
    int weight;
};
constexpr WeightedKey kKeys[] = {
    {"Left", 140}, {"Right", 140}, {"Up", 80},     {"Down", 80},     {"Z", 140},  {"X", 100},
    {"C", 80},     {"P", 20},      {"F4", 5},      {"F10", 3},       {"F11", 3},  {"F12", 1},
    {"A", 5},      {"V", 5},       {"Return", 5},  {"Escape", 5},    {"Space", 5}, {"Alt", 5},
};
// From frame `from` to `frames`: keys going down and up at random frames,
// held 1-40 frames, several at once; now and then the focus goes and comes.
void RandomInput(Script& script, std::mt19937& random, uint32_t from, uint32_t frames) {
    int total = 0;
    for (const WeightedKey& k : kKeys) total += k.weight;
    std::uniform_int_distribution<int> pick(0, total - 1), hold(1, 40), gap(1, 8), focus(0, 399);
    for (uint32_t t = from; t < frames; t += static_cast<uint32_t>(gap(random))) {
        if (focus(random) == 0) {
            script.text += std::to_string(t) + " focus-lost\n" + std::to_string(t + static_cast<uint32_t>(hold(random))) +
                           " focus-gained\n";
            continue;
        }
        int chosen = pick(random);
        const WeightedKey* key = kKeys;
        while (chosen >= key->weight) chosen -= (key++)->weight;
        script.Press(t, key->name, static_cast<uint32_t>(hold(random)));
    }
}

int Usage() {
    std::fputs("usage: tq2_soak_script stages | save FILE | script SEED FRAMES [COLUMN ROW HEROINE]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "stages" && argc == 2) {
        for (int32_t id = 1; id <= kLastStageId; ++id) {
            if (!IsStageId(id)) continue;
            int32_t column = (id - 1) / kStagesPerColumn, row = (id - 1) % kStagesPerColumn;
            if (row < kSelectableRows) std::printf("%d %d %d\n", id, column, row);
            else std::printf("%d - -\n", id);
        }
        return 0;
    }
    if (command == "save" && argc == 3) {
        CSaveData save;
        for (int area = 0; area < 3; ++area) save.SetInt(save_record::kClearFlags + 4 * area, 7);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(save.m_buffer), CSaveData::kSize);
        return out ? 0 : 1;
    }
    if (command == "script" && (argc == 4 || argc == 7)) {
        std::mt19937 random(static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)));
        const uint32_t frames = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
        Script script;
        uint32_t from = 1;
        if (argc == 7) {
            const int column = std::atoi(argv[4]), row = std::atoi(argv[5]), heroine = std::atoi(argv[6]);
            // Title: Stage Select. The selection is ready by frame 71 on 1-1.
            script.Press(24, "Down");
            script.Press(30, "Z");
            uint32_t t = 80;
            for (int i = 0; i < column; ++i, t += 6) script.Press(t, "Right");
            for (int i = 0; i < row; ++i, t += 6) script.Press(t, "Down");
            script.Press(t + 6, "Z");
            // The heroine selection takes keys some 60 frames later.
            t += 72;
            for (int i = 1; i < heroine; ++i, t += 6) script.Press(t, "Right");
            script.Press(t + 6, "Z");
            from = t + 200;  // the stage has started
        }
        RandomInput(script, random, from, frames);
        std::fputs(script.text.c_str(), stdout);
        return 0;
    }
    return Usage();
}
