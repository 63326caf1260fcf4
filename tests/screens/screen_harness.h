#pragma once
// Runs the whole game headless for the screen tests: through the runner with
// a script (state lines and pictures at asked frames), or with actions of
// the test's own at chosen frames.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/sound_manager.h"
#include "tools/runner_core.h"

struct GameRun {
    RunResult result;
    // State lines by frame: field -> value.
    std::map<uint32_t, std::map<std::string, std::string>> states;
    // Sounds of the screens: (frame, id) in order.
    std::vector<std::pair<uint32_t, SoundEffectId>> sounds;
    std::string folder;  // the settings folder
    std::string outDir;  // pictures

    std::string Field(uint32_t frame, const std::string& name) const;
    // The frames in which the sound played.
    std::vector<uint32_t> SoundFrames(SoundEffectId id) const;
    // Path of the picture of a frame asked for with shots.
    std::string ShotPath(uint32_t frame) const;
};

// A runner script (see the README), run for `frames` game frames with a
// state line after every frame and pictures after the listed frames.
GameRun RunScript(const std::string& script, uint32_t frames, const std::vector<uint32_t>& shots = {},
                  const std::string& folder = "");

// The game with actions of the test's own: actions[f] runs right after game
// frame f (keys pressed there are first seen by frame f + 1); `after` sees
// every frame. The run ends after `frames` frames.
struct FrameActions {
    std::function<void()> beforeStart;  // after the headless reset, before start-up
    std::map<uint32_t, std::function<void()>> actions;
    std::function<void(uint32_t)> after;
};
RunResult RunWithActions(FrameActions& run, uint32_t frames, const std::string& folder = "");

// Key presses for RunWithActions: down now, up `hold` frames later is the
// caller's business.
void KeyDown(int code);
void KeyUp(int code);

// A fresh empty folder for settings files or pictures.
std::string TempFolder();

// The last presented picture as a PNG file.
bool SaveLastPicture(const std::string& path);

// A picture compared with its golden PNG (TQ2_UPDATE_GOLDEN=1 rewrites
// the golden instead); an empty string when they are equal.
std::string CompareWithGolden(const std::string& picturePath, const std::string& goldenName);
