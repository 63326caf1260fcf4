// The player base's scripted defeats (500-589) and the capture scene
// (810-835): their entry actions, their handlers, the stage switches into the
// lizardman houses, the forest boss's part in its sequence and the particles
// of these sequences.
#include <cmath>

#include "character/character_factory.h"
#include "character/character_player.h"
#include "engine/effect.h"
#include "engine/my_input.h"
#include "game/game_main.h"
#include "platform/random.h"
#include "stage/event.h"

namespace {

constexpr int32_t kSoundHeavyHurt = 16;
constexpr int32_t kSoundDefeat = 18;
constexpr int32_t kParticle = 330;
constexpr int32_t kDroplet = 350;
// Ids handed to SetStage: the entries of 502, 512, 822 and 832 load 22, the entry of 810 loads 23.
constexpr int32_t kFirstHouse = 22;
constexpr int32_t kCaptureHouse = 23;
constexpr int32_t kSceneAfterFortressBoss = 7;
constexpr CharacterKind kKindLizardman = 0x1051;
constexpr CharacterKind kKindHut = 0x1062;
constexpr CharacterKind kKindHutWithLizardmen = 0x1063;
constexpr CharacterKind kKindPiece = 0x1070;
constexpr CharacterKind kKindOtherPiece = 0x1072;
constexpr CharacterKind kKindAttackEffect = 0x2000;

// A step of 5 covers 0 to 255 in exactly 51 steps, so the level can land on its target without
// passing it. State 525 relies on this, since it waits for the two to be equal.
void FadeToBlack() {
    CEffect& e = CEffect::GetInstance();
    e.m_fadeLevel = 0;
    e.m_fadeTarget = 255;
    e.m_fadeStep = 5;
}

// The level is set to 255 first, so the fade starts from its far end whatever level was left
// before. The step carries the direction, so its sign must change together with the target.
void FadeIn() {
    CEffect& e = CEffect::GetInstance();
    e.m_fadeLevel = 255;
    e.m_fadeTarget = 0;
    e.m_fadeStep = -5;
}

CStageDataControl& Stages() { return GetGameMain().m_stageControl; }

// Leave, switch and enter, from inside her own update.
void SwitchToHouse(int32_t id) {
    // This works on the stage control at once, unlike an exit's RequestStage, so the new stage is
    // in place when the caller goes on to put actors into it.
    Stages().Leave();
    Stages().SetStage(id);
    Stages().Enter();
}

// Only reads the trigger. A caller that moves on to a state which tests the same button has to
// consume the press itself.
bool JumpTriggered() { return GetMyInput().IsButton1Triggered(); }

}  // namespace

// --- entry actions ----------------------------------------------------------------

void CCharacterPlayer::EnterScene(int32_t state) {
    // May be null, so each case that uses the boss tests it first; the rest of the case still runs
    // without one.
    CCharacter* boss = GetGameMain().m_boss;
    switch (state) {
        case 500:
        case 510:
            StopMusic();
            break;
        // The states of the 820s and 830s share the entries of the states 320 below them: 502 with
        // 822, 508 with 828, 514 with 834.
        case 502:
        case 822: EnterFirstHouse(false); break;
        case 512:
        case 832: EnterFirstHouse(true); break;
        case 505:
        case 825:
            // The hut is the actor that EnterFirstHouse put into the second list. The test covers
            // the case where none could be created.
            if (CCharacter* hut = FirstOfSecondList()) hut->ChangeState(241);
            break;
        case 506:
        case 826:
            if (CCharacter* hut = FirstOfSecondList()) hut->ChangeState(243);
            break;
        case 507:
        case 827:
            if (CCharacter* hut = FirstOfSecondList()) hut->ChangeState(240);
            break;
        case 508:
        case 828: ThrownOut(); break;
        case 514:
        case 834: StandBetweenLizardmen(); break;
        case 520:
        case 540:
        case 550:
            StopMusic();
            Stop();
            ShakeAndFlash();
            break;
        case 525:
        case 812: FadeToBlack(); break;
        case 526: {
            // State 525 leads here only once its fade has reached the target, so she and the boss
            // are moved while the screen is covered. She goes to 3200 and the boss to 3200 + 600 =
            // 3800, turned towards her.
            FadeIn();
            Facing = 1;
            X = 3200;
            if (boss) {
                boss->ChangeState(380);
                boss->X = X + 600;
                boss->Y = Y;
                boss->Vx = 0;
                boss->Vy = 0;
                boss->Facing = -1;
                boss->RemoveMinions();
            }
            // The fresh list holds just this one actor, which is how the entry of 527 finds it
            // again and removes it.
            CCharacterList& list = NewSecondList();
            if (CCharacter* splash = PlaceActor(kKindAttackEffect, 600, X, Y, Facing, false)) list.AddTail(splash);
            break;
        }
        case 527:
            if (CCharacter* splash = FirstOfSecondList()) splash->ChangeState(STATE_REMOVE);
            break;
        case 531:
            if (boss) boss->ChangeState(387);
            break;
        case 533:
            if (boss) {
                // The offset is added without Facing, so the boss is in front of her only while
                // she faces right, as the entry of 526 turned her. State 535 puts the boss back at
                // a distance of 600.
                boss->X = X + 100;
                boss->Y = Y;
                boss->ChangeState(382);
            }
            break;
        case 535:
            if (boss) {
                boss->ChangeState(383);
                boss->X = X + 600;
                boss->Y = Y;
            }
            break;
        case 542:
            // Against her facing and upwards: with Facing 1 this gives Vx -30, with Facing -1 it
            // gives Vx 30.
            Vx = -30 * Facing;
            Vy = -50;
            break;
        case 570:
            StopMusic();
            Vx = 30 * Facing;
            Vy = -100;
            break;
        // Takes back the turn that the handler of 570 added frame by frame.
        case 571: Rotation = 0.0; break;
        case 580:
            StopMusic();
            Stop();
            break;
        default: break;
    }
}

// --- the lizardman houses -----------------------------------------------------------

CCharacterList& CCharacterPlayer::NewSecondList() {
    // Its actors belong to the main list: only the list goes.
    if (ChildList2) ChildList2->RemoveAll();
    // The assignment destroys the previous list, so a reference returned by an earlier call must
    // not be used after this one.
    ChildList2 = std::make_unique<CCharacterList>();
    return *ChildList2;
}

// Null when no list has been made yet, so callers test the result before they use it.
CCharacter* CCharacterPlayer::FirstOfSecondList() { return ChildList2 ? ChildList2->GetAt(1) : nullptr; }

// Creates an actor, hands it to the main list and sets it up; returns null, with nothing added,
// when the factory gives none. DropToGround comes last because the position has to be set before
// it. The actor does not enter the second list here: a caller that wants to reach it later adds
// it.
CCharacter* CCharacterPlayer::PlaceActor(CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t facing,
                                         bool drop) {
    CCharacter* actor = CreateCharacter(kind);
    if (!actor) return nullptr;
    MainCharacterList().AddTail(actor);
    actor->ChangeState(state);
    actor->X = x;
    actor->Y = y;
    actor->Facing = facing;
    if (drop) actor->DropToGround();
    return actor;
}

// The entries of 502 and 822 (the hut 0x1062 and two pieces) and of 512 and
// 832 (the hut 0x1063, two lizardmen and two pieces).
void CCharacterPlayer::EnterFirstHouse(bool withLizardmen) {
    // The switch comes before any PlaceActor, so that the new actors join the stage being entered
    // and not the one being left.
    SwitchToHouse(kFirstHouse);
    DropToGround();
    Facing = 1;
    CCharacterList& list = NewSecondList();
    // Only the hut joins the second list, which lets the later states address it through
    // FirstOfSecondList. It starts in 250 with the lizardmen and in 240 without them.
    if (CCharacter* hut = PlaceActor(withLizardmen ? kKindHutWithLizardmen : kKindHut, withLizardmen ? 250 : 240, 3200,
                                     0, 1, true))
        list.AddTail(hut);
    if (withLizardmen) {
        PlaceActor(kKindLizardman, 300, 4480, 0, -1, true);
        PlaceActor(kKindLizardman, 300, 5120, 0, -1, true);
        PlaceActor(kKindPiece, 280, 4800, 0, 1, true);
        PlaceActor(kKindOtherPiece, 270, 1600, 0, 1, true);
    } else {
        PlaceActor(kKindPiece, 280, 4800, 0, 1, true);
        PlaceActor(kKindPiece, 280, 1600, 0, 1, true);
    }
}

// The entries of 508 and 828.
void CCharacterPlayer::ThrownOut() {
    // Vx is not multiplied by Facing, because EnterFirstHouse turned her to the right; -10
    // therefore carries her backwards. The handler of 508 and 828 sets it to 0 once its gravity
    // call returns false.
    Y -= 60;
    Vx = -10;
    Vy = -40;
    if (CCharacter* hut = FirstOfSecondList()) hut->ChangeState(240);
}

// The entries of 514 and 834.
void CCharacterPlayer::StandBetweenLizardmen() {
    Vx = 0;
    // Two lizardmen take the hut's place, one on each side and both facing her. With her X at 3205
    // they are put at 2565 and 3845.
    if (CCharacter* hut = FirstOfSecondList()) hut->ChangeState(STATE_REMOVE);
    PlaceActor(kKindLizardman, 290, X - 640, 0, 1, true);
    PlaceActor(kKindLizardman, 300, X + 640, 0, -1, true);
}

// The entry of 810: the capture in the second house, below the screen.
void CCharacterPlayer::EnterCaptureHouse() {
    SwitchToHouse(kCaptureHouse);
    SetWorldX(2900);
    SetWorldY(6100);
    Stop();
    Facing = 1;
    // Called only to discard the former list: the lizardman placed next is not added to the new
    // one.
    NewSecondList();
    PlaceActor(kKindLizardman, 310, 3500, 0, -1, true);
}

// Sets the speed anew each frame and walks to the right only. The comparison is strict: with a
// mark of 3000 she walks on at X 3000 and changes state at 3005. If she is already beyond the
// mark, the state changes on the first call.
void CCharacterPlayer::WalkTo(int32_t x, int32_t next) {
    Vx = 5;
    if (X > x) ChangeState(next);
}

void CCharacterPlayer::ClearOnJump() {
    if (JumpTriggered()) Stages().Clear();
}

// --- handlers -------------------------------------------------------------------------

void CCharacterPlayer::OnState500() {
    switch (State) {
        case 500:
        case 501:
            ApplyGravity();
            AccelerateXForward(0, 20);
            // Starts the fade 52 ticks before the row's duration is over, which leaves room for
            // its 51 steps. The test is for equality, so that the fade is started once and not
            // reset to 0 on each later tick.
            if (StateTimer == CurrentRow().StateDuration - 52) FadeToBlack();
            break;
        case 502:
        case 503: WalkTo(3000, 504); break;
        case 822:
        case 823: WalkTo(3000, 824); break;
        case 504:
        case 824:
            ApplyGravity();
            AccelerateXForward(0, 20);
            if (StateTimer == 150) PlaySoundEffect(kSoundDefeat);
            break;
        case 507:
        case 827:
            if (StateTimer == 0 || StateTimer == 60 || StateTimer == 120) PlaySoundEffect(kSoundHeavyHurt);
            break;
        // State 828 listens for the button and then does all that 508 does. State + 1 keeps the
        // two sequences apart: 508 passes 509 and 828 passes 829.
        case 828:
            ClearOnJump();
            [[fallthrough]];
        case 508:
            MaybeShowNext(State + 1);
            if (!ApplyGravityScaled(10, 4)) Vx = 0;
            break;
        default: break;
    }
}

void CCharacterPlayer::OnState510() {
    switch (State) {
        case 510:
        case 511:
            ApplyGravity();
            AccelerateXForward(0, 20);
            if (StateTimer == CurrentRow().StateDuration - 52) FadeToBlack();
            break;
        case 512:
        case 513: WalkTo(3200, 514); break;
        case 832:
        case 833: WalkTo(3200, 834); break;
        // Here the button can clear the stage, while 514 and 515 share only the movement below.
        case 834:
        case 835:
            ClearOnJump();
            [[fallthrough]];
        case 514:
        case 515:
            ApplyGravity();
            AccelerateXForward(0, 20);
            break;
        default: break;
    }
}

void CCharacterPlayer::OnState520() {
    CCharacter* boss = GetGameMain().m_boss;
    switch (State) {
        case 522:
            // A false result ends the flight. The first time she gets a small bounce with Vy -20;
            // the second time, in 523 or 524, she stops and goes on to 525.
            if (!ApplyQuarterGravity()) {
                ChangeState(523);
                Vy = -20;
            }
            break;
        case 523:
        case 524:
            if (!ApplyQuarterGravity()) {
                ChangeState(525);
                Stop();
            }
            break;
        case 525: {
            ApplyGravity();
            const CEffect& e = CEffect::GetInstance();
            // The entry of 525 has to reset the level to 0 before this test. Otherwise the equal
            // values left by an earlier, finished fade would lead to 526 at once.
            if (e.m_fadeLevel == e.m_fadeTarget) ChangeState(526);
            break;
        }
        case 527:
        case 528:
            // Both states make the test, so the boss gets 385 in whichever of them reaches tick
            // 110.
            if (StateTimer == 110 && boss) boss->ChangeState(385);
            break;
        case 531:
        case 532:
            ParticleStream();
            if (JumpTriggered()) {
                // State 533 tests the same button, so without this one press could carry her
                // through both states.
                GetMyInput().Consume(InputRow::Button1);
                ChangeState(533);
            }
            break;
        case 533:
        case 534:
            if (JumpTriggered()) {
                GetMyInput().Consume(InputRow::Button1);
                ChangeState(535);
            }
            break;
        case 535:
            MaybeShowNext(536);
            ParticleSplash();
            break;
        case 536: ParticleSplash(); break;
        default: break;
    }
}

void CCharacterPlayer::OnState540() {
    switch (State) {
        case 542:
            if (!ApplyQuarterGravity()) {
                ChangeState(543);
                Vy = -20;
            }
            break;
        case 543:
        case 544:
            if (!ApplyQuarterGravity()) {
                // Set once, when the second flight ends, because the change to 545 leaves these
                // cases.
                CEvent::GetInstance().SetEvent(kSceneAfterFortressBoss);
                ChangeState(545);
                Stop();
            }
            break;
        default: break;
    }
}

void CCharacterPlayer::OnState550() {
    if (State > 568) return;
    ApplyGravity();
    AccelerateXForward(0, 20);
    if (State == 561) ParticleShower();
}

void CCharacterPlayer::OnState570() {
    if (State > 572) return;
    ApplyGravity();
    switch (State) {
        case 570:
            // The turn follows her facing: ten frames add 2.0 with Facing 1 and -2.0 with Facing
            // -1. The entry of 571 sets it back to 0.
            Rotation += 0.2 * Facing;
            if (!IsInAir()) {
                Stop();
                ChangeState(571);
            }
            break;
        case 571: MaybeShowNext(572); break;
        case 572: ParticlePool(); break;
        default: break;
    }
}

void CCharacterPlayer::OnState580() {
    switch (State) {
        case 580: ParticleSpurt(); break;
        case 581: MaybeShowNext(582); break;
        default: break;
    }
}

// --- particles of the sequences ---------------------------------------------------------

void CCharacterPlayer::ParticleStream() {
    // Facing mirrors offsets and speeds. With -1 the speed pair becomes {-35, -40}, so the larger
    // end may come first in a pair. Equal ends pin a value.
    const int32_t f = Facing;
    for (int i = 0; i < 8; ++i)
        Particle(kDroplet, {X + 60 * f, X + 60 * f}, {Y + 50, Y + 50}, {35 * f, 40 * f}, {-10, 0}, {true, 4, 14});
}

void CCharacterPlayer::ParticleSplash() {
    const int32_t f = Facing;
    for (int32_t y : {Y + 320, Y + 260}) {
        for (int i = 0; i < 4; ++i)
            Particle(kDroplet, {X + 40 * f, X + 40 * f}, {y, y}, {0, 10 * f}, {-60, -40}, {true, 4, 14});
    }
}

void CCharacterPlayer::ParticleShower() {
    constexpr double kPi = 3.14159265358979323846;
    const int32_t f = Facing;
    for (int i = 0; i < 10; ++i) {
        // r from 0 to 379 chooses both the height and the angle, which runs from 0 to just under
        // pi / 4. The speed stays about 60 while lower particles lean further forward: facing
        // right, r = 0 starts at Y - 80 with (0, -60), and r = 190 starts at Y + 110 with (22,
        // -55).
        const int32_t r = plat::Random() % 380;
        const double a = r * kPi / 1520;
        const int32_t vx = static_cast<int32_t>(std::sin(a) * 60 * f);
        const int32_t vy = static_cast<int32_t>(-std::cos(a) * 60);
        Particle(kParticle, {X + 100 * f, X + 100 * f}, {Y + r - 80, Y + r - 80}, {vx, vx}, {vy, vy}, {false, 4, 2});
    }
}

void CCharacterPlayer::ParticlePool() {
    // The first end of the x speed is 10 for either facing: the pair is {10, -60} facing right and
    // {10, 60} facing left.
    const int32_t f = Facing;
    for (int i = 0; i < 5; ++i)
        Particle(kParticle, {X - 180 * f, X - 170 * f}, {Y + 160, Y + 310}, {10, -60 * f}, {-10, 10}, {false, 6, 2});
}

void CCharacterPlayer::ParticleSpurt() {
    const int32_t f = Facing;
    // Each of the three columns gets a faster and a slower particle, so their upward speeds
    // together span 30 to 140.
    for (int32_t dx : {20, 100, 180}) {
        const Range x{X + dx * f, X + dx * f};
        Particle(kParticle, x, {Y + 90, Y + 100}, {-20, 20}, {-140, -60}, {false, 11, 4});
        Particle(kParticle, x, {Y + 90, Y + 100}, {-20, 20}, {-110, -30}, {false, 11, 4});
    }
}
