/*
 * Plays six alternating lines, the heroine's first, then starts the boss fight. Each step waits
 * for the balloon to fall idle, says one line and swaps the two poses. Step 6 waits out the last
 * line, and step -1 runs the end action, which a skip reaches directly.
 */
#include "stage/event_stage3_boss1.h"

#include "game/game_main.h"
#include "game/lifebar_controller.h"

namespace {

constexpr int32_t kLines = 6;
constexpr TextId kFirstLine = 153;  // six lines a heroine
constexpr int32_t kHeroineSpeaks = 250, kHeroineListens = 230;
constexpr int32_t kBossListens = 230, kBossSpeaks = 231, kBossFights = 220;
constexpr int32_t kFightMusic = 3;

}  // namespace

CEventStage3_Boss1& CEventStage3_Boss1::GetInstance() {
    static CEventStage3_Boss1 scene;
    return scene;
}

void CEventStage3_Boss1::Begin() { TakeControl(); }

// Control returns here and not in the end action, so replacing the scene from outside gives it
// back too.
void CEventStage3_Boss1::End() {
    PutBalloonAway();
    if (CCharacter* player = Player()) player->ControlFlag = 1;
}

void CEventStage3_Boss1::DoAction() {
    TestSkip();
    if (m_step >= 0 && m_step < kLines) {
        // Even lines are the heroine's; the first one does not wait.
        if (m_step == 0) ShowBalloon();
        else if (!BalloonIdle()) return;
        const bool heroineSpeaks = m_step % 2 == 0;
        // Step 3 with heroine 2 gives 153 + 3 + 6 * 1 = 162, a boss line.
        Say(heroineSpeaks ? Player() : Boss(), kFirstLine + m_step + kLines * HeroineColumn());
        Pose(Player(), heroineSpeaks ? kHeroineSpeaks : kHeroineListens);
        Pose(Boss(), heroineSpeaks ? kBossListens : kBossSpeaks);
        ++m_step;
        return;
    }
    if (m_step == kLines) {
        if (BalloonIdle()) m_step = -1;
        return;
    }
    // The end action.
    CCharacter* boss = Boss();
    CLifebarController::GetInstance().SetBossBar(boss);
    Pose(boss, kBossFights);
    CEvent::GetInstance().Clear();
    PlayMusic(kFightMusic);
}
