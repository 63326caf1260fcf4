/*
 * Plays the boss's three lines after the heroine's defeat, fades out, rebuilds the picture in the
 * special room and hands over to the continue screen. Begin and End are inherited, so the heroine
 * faces the boss at the start and does not get control back at the end. Breaking out of the switch
 * advances the step, while returning waits.
 */
#include "stage/event_stage3_boss4.h"

#include "game/game_input.h"
#include "game/game_input_controller.h"

namespace {

constexpr CharacterKind kArcher = 0x1031;
constexpr int32_t kBossSpeaks = 231, kArcherStill = 330, kHeroineHeld = 546;
constexpr TextId kLines[] = {183, 184, 185};
constexpr int32_t kFirstArcherX = 600, kArcherY = 1800;
constexpr int32_t kHeroineX = 3200, kHeroineY = 2000;
constexpr int32_t kLeftArcherX = 2500, kRightArcherX = 3900;
constexpr int32_t kLastStep = 6;

}  // namespace

CEventStage3_Boss4& CEventStage3_Boss4::GetInstance() {
    static CEventStage3_Boss4 scene;
    return scene;
}

void CEventStage3_Boss4::DoAction() {
    TestSkip();
    CCharacter* boss = Boss();
    switch (m_step) {
        case 0:
        case 1:
        case 2:
            // Step 0 has no earlier line of this scene to wait for.
            if (m_step > 0 && !BalloonIdle()) return;
            if (m_step == 2) Spawn(0, kArcher, kArcherStill, kFirstArcherX, kArcherY, 0);
            ShowBalloon();
            Say(boss, kLines[m_step]);
            Pose(boss, kBossSpeaks);
            break;
        case 3:
            if (!BalloonIdle()) return;
            FadeOut();
            break;
        case 4:
            if (!FadeDone()) return;
            StartWait();
            break;
        case 5:
            if (!WaitDone()) return;
            MoveToSpecialStage();
            // The heroine is looked up after the room change and placed before she is dropped to
            // the ground.
            if (CCharacter* player = Player()) {
                player->ChangeState(kHeroineHeld);
                player->X = kHeroineX;
                player->Y = kHeroineY;
                player->Facing = 1;
                player->DropToGround();
            }
            // Entry 0 now names this new archer instead of the one from step 2.
            Spawn(0, kArcher, kArcherStill, kLeftArcherX, kArcherY, 1);
            Spawn(1, kArcher, kArcherStill, kRightArcherX, kArcherY, -1);
            FadeToDim();
            break;
        // Waits for the dim fade only. The step then becomes 7, which has no case and so runs the
        // end action, as -1 does after a skip.
        case kLastStep:
            if (!FadeDone()) return;
            break;
        default:
            // The continue screen in place of the in-game screen.
            CGameInputController::GetInstance().Start(ScreenId::Continue);
            CEvent::GetInstance().Clear();
            return;
    }
    ++m_step;
}
