/*
 * Splits one input into two settings files, has the game load them and checks that the settings
 * end in range whatever the bytes were. The game, input and sound objects are shared by all runs
 * of the process, so each run resets settings before it loads.
 */
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "fuzz/fuzz_targets.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"

namespace fuzz {
namespace {

// One folder for the whole run, in memory where the machine has it.
const std::string& Folder() {
    // Made on the first call and kept, so later runs overwrite the same two files. mkdtemp writes
    // the final name into the pattern itself.
    static const std::string folder = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/tq2_fuzz_XXXXXX");
        Require(mkdtemp(pattern.data()) != nullptr, "a folder for the settings files");
        return pattern + "/";
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr, "the settings file can be written");
    if (size != 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

void Settings(const uint8_t* data, size_t size) {
    // The first byte is capped by what follows it. With 5 bytes, a first byte of 1 gives 1 byte to
    // "save" and 3 to "keyconfig"; a first byte of 200 gives 4 and 0.
    size_t saveBytes = size == 0 ? 0 : std::min<size_t>(data[0], size - 1);
    const uint8_t* save = size == 0 ? data : data + 1;
    WriteFile(Folder() + "save", save, saveBytes);
    WriteFile(Folder() + "keyconfig", save + saveBytes, size == 0 ? 0 : size - 1 - saveBytes);
    headless::SetFolder(Folder());

    CGameMain& game = GetGameMain();
    CMyInput& input = GetMyInput();
    // Without these resets, values from an earlier input could survive a file that is refused, and
    // a failure would not repeat from its own input alone.
    input = CMyInput{};
    game.m_saveData.Reset();
    game.m_keyConfigData.Reset();
    game.SetDefaultSettings();
    game.LoadSettings();

    Require(game.m_difficulty >= 0 && game.m_difficulty <= 2, "a difficulty of 0-2");
    const CSoundManager& sound = GetSoundManager();
    Require(sound.m_musicVolume >= 0 && sound.m_musicVolume <= 100, "a music volume of 0-100");
    Require(sound.m_effectVolume >= 0 && sound.m_effectVolume <= 100, "an effect volume of 0-100");
    std::set<int32_t> keys;
    for (int slot = 0; slot < CMyInput::kRebindable; ++slot) {
        Require(key::IsKeyTableCode(input.m_keyBindings[slot]), "every binding a key of the keyboard");
        keys.insert(input.m_keyBindings[slot]);
    }
    // The set drops duplicates, so one key bound to two slots makes it too small.
    Require(keys.size() == CMyInput::kRebindable, "twelve different keys");
    for (const auto& row : input.m_joyButtonMap) {
        for (uint8_t cell : row) Require(cell <= 1, "controller map cells of 0 or 1");
    }
}

}  // namespace fuzz
