/*
 * Plays four alternating lines after the boss's defeat, the boss's first, then clears the stage.
 * The line and clear helpers work on the object's own step, so a derived scene can play the same
 * opening with other boss poses and go on from step 4.
 */
#include "stage/event_stage3_boss2.h"

#include "game/game_main.h"

namespace {

constexpr TextId kFirstLine = 171;  // four lines a heroine
constexpr int32_t kHeroineSpeaks = 250, kHeroineListens = 230;
constexpr int32_t kBossSpeaks = 114, kBossListens = 113;

}  // namespace

CEventStage3_Boss2& CEventStage3_Boss2::GetInstance() {
    static CEventStage3_Boss2 scene;
    return scene;
}

void CEventStage3_Boss2::Begin() { TakeControlFacingBoss(); }

void CEventStage3_Boss2::End() { PutBalloonAway(); }

void CEventStage3_Boss2::SayDefeatLine(int32_t bossSpeaks, int32_t bossListens) {
    if (m_step == 0) ShowBalloon();
    else if (!BalloonIdle()) return;
    const bool bossSpeaking = m_step % 2 == 0;
    // Step 2 with heroine 3 gives 171 + 2 + 4 * 2 = 181, so the three blocks cover 171 to 182.
    Say(bossSpeaking ? Boss() : Player(), kFirstLine + m_step + kDefeatLines * HeroineColumn());
    Pose(Player(), bossSpeaking ? kHeroineListens : kHeroineSpeaks);
    Pose(Boss(), bossSpeaking ? bossSpeaks : bossListens);
    ++m_step;
}

void CEventStage3_Boss2::ClearStage() {
    GetGameMain().m_stageControl.Clear();
    CEvent::GetInstance().Clear();
}

void CEventStage3_Boss2::DoAction() {
    TestSkip();
    if (m_step >= 0 && m_step < kDefeatLines) {
        SayDefeatLine(kBossSpeaks, kBossListens);
        return;
    }
    if (m_step == kDefeatLines) {
        if (BalloonIdle()) m_step = -1;
        return;
    }
    ClearStage();
}
