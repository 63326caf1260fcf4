/*
 * Plays a stage through the screen harness and records what happens, so tests can ask questions
 * once the run is over. Play hangs callbacks on chosen frames: one starts the stage and scene,
 * another stores a View after each later frame, logs new lines, turns pages and calls the test's
 * own hook. Look gathers the View from the game's global objects, so it shows the state at the
 * moment of the call. The results stay in the SceneRun, whose destructor removes the run's folder.
 */
#include "tests/event/scene_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/my_input.h"
#include "engine/effect.h"
#include "engine/widget_balloon.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_input_main.h"
#include "game/game_main.h"
#include "game/lifebar_controller.h"
#include "platform/keys.h"
#include "stage/event.h"
#include "tests/screens/screen_harness.h"

namespace scene_test {

namespace {

// The controller gives an object, not an id, so it is compared with the objects of these four
// screens; a different one gives -1.
int32_t TopScreen() {
    CGameInput* top = CGameInputController::GetInstance().GetTopmost();
    for (int32_t id : {ScreenId::Main, ScreenId::Pause, ScreenId::Continue, ScreenId::StageClear}) {
        if (CGameInput::ScreenObject(id) == top) return id;
    }
    return -1;
}

}  // namespace

View Look() {
    CGameMain& game = GetGameMain();
    CEvent& runner = CEvent::GetInstance();
    CGameInputMain& screen = CGameInputMain::GetInstance();
    View v;
    v.scene = runner.GetSceneId();
    // Step 0 also stands for no scene, so read it together with the scene id.
    v.step = runner.GetScene() ? runner.GetScene()->GetStep() : 0;
    v.balloonState = screen.GetBalloon().GetState();
    v.balloonVisible = screen.GetBalloon().m_visible != 0;
    v.labelVisible = screen.GetSkipLabel().m_visible != 0;
    // With no heroine these fields keep the View's defaults, such as -1 for control and state.
    if (CCharacter* h = game.m_player) {
        v.control = h->ControlFlag;
        v.heroineState = h->State;
        v.heroineX = h->X;
        v.heroineY = h->Y;
        v.heroineWorldY = h->GetWorldY();
        v.heroineFacing = h->Facing;
        v.heroineAlpha = h->ColorA;
    }
    if (game.m_boss) v.bossState = game.m_boss->State;
    const CLifebarEnemy* bar = CLifebarController::GetInstance().m_bossBar;
    v.bossBar = bar != nullptr;
    // Both pointers are checked first, so a missing bar and a missing boss do not count as a
    // match.
    v.bossBarOnBoss = bar && game.m_boss && bar->m_target == game.m_boss;
    v.music = PlayingMusicSlot();
    v.fade = CEffect::GetInstance().m_fadeLevel;
    v.fadeTarget = CEffect::GetInstance().m_fadeTarget;
    v.fadeStep = CEffect::GetInstance().m_fadeStep;
    v.stage = game.m_stageId;
    v.currentStage = game.m_stageControl.GetCurrentStageId();
    v.topScreen = TopScreen();
    v.fortressClear = game.m_clearFlags[2];
    v.actors = game.m_characters.Count;
    return v;
}

void SaveShot(const std::string& name) {
    // A failed save marks the test as failed but lets the run go on.
    EXPECT_TRUE(SaveLastPicture(std::string(TQ2_EVENT_OUT) + "/scene_" + name + ".png")) << name;
}

void PressKey(int code) { KeyDown(code); }
void ReleaseKey(int code) { KeyUp(code); }

SceneRun::~SceneRun() {
    std::error_code ignored;
    // The folder is empty if the run was never played; the error code keeps a failed removal from
    // throwing out of the destructor.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

uint32_t SceneRun::FirstFrame(const std::function<bool(const View&)>& test) const {
    for (const auto& [frame, view] : views) {
        // The map is ordered by frame, so the first match is the earliest. The view stored at the
        // start itself is passed over: with a start of 30 the earliest answer is 31, which leaves
        // 0 free to mean none.
        if (frame > startFrame && test(view)) return frame;
    }
    return 0;
}

std::vector<TextId> SceneRun::Ids() const {
    std::vector<TextId> ids;
    for (const SaidLine& line : lines) ids.push_back(line.id);
    return ids;
}

void Play(SceneRun& run) {
    static constexpr uint32_t kStart = 30;
    run.startFrame = kStart;
    run.folder = TempFolder();
    FrameActions actions;
    // Frames count from the start of each run, also when runs follow each
    // other in one process.
    // No key is held from an earlier run.
    actions.beforeStart = [] {
        GetGameMain().m_frameCount = 0;
        std::memset(GetMyInput().m_keyTable, 0, sizeof GetMyInput().m_keyTable);
    };
    // Capturing by reference works because RunWithActions calls the actions before Play returns.
    actions.actions[kStart] = [&run] {
        CGameMain& game = GetGameMain();
        game.m_heroine = run.heroine;
        game.StartStage(run.stage);
        if (run.scene != 0) CEvent::GetInstance().SetEvent(run.scene);
        if (run.atStart) run.atStart();
        // Taken after atStart, so it includes what that hook changed.
        run.views[kStart] = Look();
    };
    // The counter is compared with its value before the run, as earlier runs in the process may
    // have raised it.
    int32_t said = CEvent::LinesSaid();
    bool pageKeyDown = false;
    int talking = 0;
    actions.after = [&](uint32_t frame) {
        if (frame <= kStart) return;
        run.views[frame] = Look();
        // Logs one entry per frame at most, with the text the balloon holds at the frame's end.
        if (CEvent::LinesSaid() != said) {
            said = CEvent::LinesSaid();
            const CGameMain& game = GetGameMain();
            run.lines.push_back({frame, CGameInputMain::GetInstance().GetBalloon().m_textId,
                                 game.m_player ? game.m_player->State : -1, game.m_boss ? game.m_boss->State : -1});
        }
        CWidgetBalloon& balloon = CGameInputMain::GetInstance().GetBalloon();
        // Counts consecutive talking frames and falls back to 0 otherwise, so the picture is taken
        // on the fourth frame of a stretch.
        talking = balloon.GetState() == CWidgetBalloon::kTalking ? talking + 1 : 0;
        if (talking == 4 && run.shots.count(balloon.m_textId)) SaveShot(run.shots[balloon.m_textId]);
        if (run.turnPages) {
            const bool talking = CGameInputMain::GetInstance().GetBalloon().GetState() == CWidgetBalloon::kTalking;
            // Press and release alternate: talking on frames 40 to 42 gives down, up, down. A key
            // left down when the talking stops is still released on the next frame.
            if (pageKeyDown) KeyUp(key::Z);
            else if (talking) KeyDown(key::Z);
            pageKeyDown = !pageKeyDown && talking;
        }
        // Runs last, so the hook already finds this frame in run.views and run.lines.
        if (run.onFrame) run.onFrame(frame);
    };
    RunWithActions(actions, run.frames, run.folder);
}

}  // namespace scene_test
