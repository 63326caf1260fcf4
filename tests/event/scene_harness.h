#pragma once
// Scenes played in the whole game: a stage started with a chosen heroine, a
// scene begun on the runner, every frame run and drawn as the game runs it,
// the pages of each line turned by fresh presses of button 1, and a view of
// what a scene drives kept after every frame.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/character.h"
#include "engine/text_catalogue.h"

namespace scene_test {

// A line as the balloon was given it, with the poses at the end of its frame.
struct SaidLine {
    uint32_t frame;
    TextId id;
    int32_t heroineState, bossState;
};

// What a scene drives, after a frame.
struct View {
    int32_t scene = 0, step = 0;
    int32_t balloonState = 0;
    bool balloonVisible = false, labelVisible = false;
    int32_t control = -1, heroineState = -1, heroineX = 0, heroineY = 0, heroineFacing = 0, heroineAlpha = 0;
    int32_t heroineWorldY = 0;  // her y plus the stage's scroll
    int32_t bossState = -1;
    bool bossBarOnBoss = false, bossBar = false;
    int32_t music = -1, fade = 0, fadeTarget = 0, fadeStep = 0;
    int32_t stage = 0, currentStage = 0;
    int32_t topScreen = -1;  // the id of the deepest screen, -1 none known
    int32_t fortressClear = 0;
    int32_t actors = 0;
};

struct SceneRun {
    SceneRun() = default;
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;
    // Takes the settings folder away.
    ~SceneRun();

    int32_t heroine = 1;
    int32_t stage = 37;
    // Begun (again) right after the stage's start; 0 leaves what the
    // stage began.
    int32_t scene = 4;
    bool turnPages = true;
    uint32_t frames = 1500;
    // Pictures of lines: the text id's line a few frames into its typing
    // goes to the build folder as scene_<name>.png.
    std::map<TextId, std::string> shots;
    // Runs right after the scene has begun.
    std::function<void()> atStart;
    // Runs after every frame from the scene's start on (keys pressed there
    // are seen by the next frame).
    std::function<void(uint32_t frame)> onFrame;

    // Results.
    uint32_t startFrame = 0;  // the frame after which the scene began
    std::vector<SaidLine> lines;
    std::map<uint32_t, View> views;
    std::string folder;

    // The frame of the first view that passes, 0 for none.
    uint32_t FirstFrame(const std::function<bool(const View&)>& test) const;
    const View& At(uint32_t frame) const { return views.at(frame); }
    std::vector<TextId> Ids() const;
};

// Plays the run; the scene begins right after frame 30.
void Play(SceneRun& run);

View Look();
// The last picture as scene_<name>.png in the build folder.
void SaveShot(const std::string& name);
void PressKey(int code);
void ReleaseKey(int code);

}  // namespace scene_test
