/*
 * Runs the tree fight as a chain of numbered states whose order and timing come from the motion
 * table. ChangeState catches the requests that need work: attaching parts, starting the fight,
 * choosing an attack and the defeat steps. OnStateEntered then fires the shots of each attack row,
 * and 220 leads back to the pause at 240. The parts hang on links 1 to 3 and may be null, so they
 * are checked before use. Hits arrive from the eyes through Damage, which sends the reaction back
 * to both.
 */
#include "boss/character_boss_tree.h"

#include <array>

#include "boss/boss_rules.h"
#include "boss/character_boss_tree_eye.h"
#include "boss/character_boss_tree_mouth.h"
#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "game/lifebar_controller.h"
#include "platform/random.h"

namespace {

constexpr CharacterKind kKindEye = 0x1021;
constexpr CharacterKind kKindMouth = 0x1022;
constexpr CharacterKind kKindFallingShot = 0x2002;
constexpr CharacterKind kKindGroundShot = 0x2003;
constexpr CharacterKind kKindArm = 0x2004;
constexpr CharacterKind kKindStrongArm = 0x2005;
constexpr CharacterKind kKindEffect = 0x3000;

// The trunk's links to its parts (link 0 stays free: the trunk has no parent).
constexpr int kLeftEyeLink = 1;
constexpr int kRightEyeLink = 2;
constexpr int kMouthLink = 3;

constexpr int32_t kRowFight = 240;
constexpr int32_t kMusicBoss = 3;
constexpr int32_t kSoundHit = 12;
constexpr int32_t kSoundSinking = 15;
constexpr int32_t kSoundDefeat = 18;

// The attacks ChooseAttack picks from, one for each ten of its draw.
constexpr int32_t kAttacks[] = {250, 260, 280, 290, 300, 310, 320};

// Offsets, speeds, frame count and decay are cleared together, so no part of the old shake carries
// on.
void StopShake() {
    CEffect& e = CEffect::GetInstance();
    e.m_shakeX = e.m_shakeSpeedX = 0;
    e.m_shakeY = e.m_shakeSpeedY = 0;
    e.m_shakeFrames = 0;
    e.m_shakeDecay = 0;
}

}  // namespace

const CMotionTable& CCharacterBossTree::SharedMotionTable() {
    static const CMotionTable table(kBossTreeMotionSource);
    return table;
}

CCharacterBossTree::CCharacterBossTree()
    : CCharacterEnemy({0x1020, 8000, 7, 1, 5, 104, 230}, SharedMotionTable()) {
    ScaleX = ScaleY = 2.0;
}

// The cast is unchecked. It relies on AttachPart filling links 1 and 2 with eyes and link 3 with
// the mouth; an empty link stays null through it.
CCharacterBossTreeEye* CCharacterBossTree::LeftEye() const {
    return static_cast<CCharacterBossTreeEye*>(Links[kLeftEyeLink]);
}
CCharacterBossTreeEye* CCharacterBossTree::RightEye() const {
    return static_cast<CCharacterBossTreeEye*>(Links[kRightEyeLink]);
}
CCharacterBossTreeMouth* CCharacterBossTree::MouthPart() const {
    return static_cast<CCharacterBossTreeMouth*>(Links[kMouthLink]);
}
std::array<CCharacter*, 3> CCharacterBossTree::Parts() const { return {LeftEye(), RightEye(), MouthPart()}; }

// --- per frame ------------------------------------------------------------------

void CCharacterBossTree::Behave() {
    if (InRange(State, 110, 114)) {
        OnState110();
    } else if (State == 230) {
        Move(0, 5000);
        // Cleared on every frame of the drop; this class gives control back only in StartFight,
        // after the parts have been requested.
        if (CCharacter* h = Heroine()) h->ControlFlag = 0;
    }
}

void CCharacterBossTree::OnWait() { ChangeState(kRowFight); }

void CCharacterBossTree::OnState110() {
    if (State == 111 || State == 112) Sink();
}

// Sinks a pixel a frame, swaying, with debris rising along the floor.
void CCharacterBossTree::Sink() {
    Y += 10;
    // State 111 adds and 112 subtracts: four steps of 0.05 carry the tilt from -0.1, set on the
    // request for 111, to 0.1, and four more bring it back.
    Rotation += State == 111 ? 0.05 : -0.05;
    // Eighteen rounds make 21 pieces a frame: the three rounds that reach the default case (4, 9
    // and 14) spawn two each.
    for (int i = 0; i < 18; ++i) {
        auto debris = [&](int32_t state) {
            SpawnRandomActor4(state, Facing, X - 3000, X + 3000, 3840, 3840, -20, 20, -150, -20);
        };
        switch (i % 5) {
            case 0: debris(260); break;
            case 1: debris(270); break;
            case 2: debris(280); break;
            case 3: debris(290); break;
            default:
                debris(300);
                debris(310);
                break;
        }
    }
    if (StateTimer % 6 == 0) PlaySoundEffect(kSoundSinking);
}

// --- requests ---------------------------------------------------------------------

void CCharacterBossTree::ChangeState(int32_t state) {
    switch (state) {
        case 231: AttachPart(kKindEye, kLeftEyeLink, -560, -960, 1); break;
        case 232: AttachPart(kKindEye, kRightEyeLink, 560, -960, -1); break;
        case 233: AttachPart(kKindMouth, kMouthLink, 0, -640, 1); break;
        case 234: StartFight(); return;
        case 241: ChooseAttack(); return;
        case STATE_DEFEAT: Defeat(); break;
        case 111:
            // The frame count only has to outlast the sinking; Burst ends this shake through
            // StopShake.
            CEffect::GetInstance().StartShake(-10, 10, 0, 0, 10, 0, 65535);
            Rotation = -0.1;
            break;
        case 113: Burst(); break;
        case 114: GetGameMain().m_stageControl.Clear(); break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterBossTree::AttachPart(CharacterKind kind, int link, int32_t offsetX, int32_t offsetY, int32_t facing) {
    CCharacter* part = CreateCharacter(kind);
    if (!part) return;
    // The tie goes both ways: link 0 lets an eye pass hits to the trunk, and the trunk's own link,
    // set last, lets it command the part. If creation fails, neither is made and the fight goes on
    // without that part.
    part->SetLink(0, this);
    part->AttachOffset[0] = offsetX;
    part->AttachOffset[1] = offsetY;
    part->Facing = facing;
    part->SetTween(0, 0, 0, 0, 1.0, 1.0, 1.0, 1.0, DrawLayer + 1, DrawLayer + 1, 0.0, 0.0, 1, 0);
    part->DrawLayer = DrawLayer + 1;
    MainCharacterList().AddTail(part);
    SetLink(link, part);
}

void CCharacterBossTree::StartFight() {
    PlayMusic(kMusicBoss);
    CLifebarController::GetInstance().SetBossBar(this);
    if (CCharacter* h = Heroine()) h->ControlFlag = 1;
    ChangeState(kRowFight);
    for (CCharacter* part : Parts()) {
        // Row 240 is the one eye row with a hurt box, so the eyes can be hit from here on.
        if (part) part->ChangeState(kRowFight);
    }
}

void CCharacterBossTree::ChooseAttack() {
    // The 70 must stay ten times the number of entries in kAttacks. A draw of 37 gives index 3,
    // attack 290. It relies on Random never being negative.
    const int32_t r = plat::Random() % 70;
    if (HeroineHp() == 0) {
        ChangeState(kRowFight);
        return;
    }
    ChangeState(kAttacks[r / 10]);
}

// --- attacks ------------------------------------------------------------------------

void CCharacterBossTree::OnStateEntered() {
    // A mark of -1 means no row was just entered, which keeps a row from firing again on each
    // frame it lasts.
    if (EntryMark != -1) SpawnAttack(EntryMark);
    CCharacter::OnStateEntered();
}

void CCharacterBossTree::SpawnAttack(int32_t row) {
    const bool weak = IsWeak();
    const CCharacter* h = Heroine();
    if (InRange(row, 250, 257)) {
        // Odd rows fire in any case, which makes four drops over the chain; a weakened trunk fires
        // in all eight rows.
        if (row % 2 == 1 || weak) DropShot();
    } else if (InRange(row, 260, 275)) {
        // The aim is taken once, on the first row, so all sixteen shots fall around that spot, at
        // most 640 to either side, even if she walks away.
        if (row == 260 && h) TargetX = h->X;
        const int32_t x = TargetX + plat::Random() % 1280 - 640;
        const int32_t y = Y + plat::Random() % 600 - 3800;
        FallingShot(x, y);
    } else if (InRange(row, 280, 282)) {
        for (int i = 0; i < (weak ? 8 : 5); ++i) DropShot();
    } else if (InRange(row, 290, 296)) {
        // The row crosses the room from 320 to 6080 in steps of 960. A weakened trunk adds the
        // mirror image about the middle, 3200; row 293 lies exactly there, so its mirror is left
        // out to avoid two shots on one spot.
        const int32_t x = 320 + 960 * (row - 290);
        GroundShot(x);
        if (weak && row != 293) GroundShot(6400 - x);
    } else if (InRange(row, 300, 305) || row == 310) {
        // These rows aim afresh each time, and 310 also fixes the centre that the spread in 311 to
        // 315 uses.
        if (h) TargetX = h->X;
        GroundShot(TargetX);
    } else if (InRange(row, 311, 315)) {
        if (row <= 312 || weak) {
            // The pairs move outward by 320 a row: 320 and 640 from the centre normally, and on to
            // 1600 at row 315 when weakened.
            const int32_t d = 320 * (row - 310);
            GroundShot(TargetX - d);
            GroundShot(TargetX + d);
        }
    } else if (row == 320) {
        SideShot();
    }
}

void CCharacterBossTree::FallingShot(int32_t x, int32_t y) { SpawnShot(kKindFallingShot, -1, x, y, 0, 0); }

void CCharacterBossTree::DropShot() {
    const int32_t x = X + plat::Random() % 6000 - 3000;
    const int32_t y = Y + plat::Random() % 600 - 3800;
    FallingShot(x, y);
}

void CCharacterBossTree::GroundShot(int32_t x) { SpawnShot(kKindGroundShot, -1, x, Y, 0, 0); }

// From just outside the edge of the heroine's half, facing the other half.
void CCharacterBossTree::SideShot() {
    const CCharacter* h = Heroine();
    // With no heroine the last stored target decides the side. An X of exactly 3200 counts as the
    // right half.
    const int32_t heroineX = h ? h->X : TargetX;
    const bool leftHalf = heroineX < 3200;
    CCharacter* arm = SpawnShot(IsWeak() ? kKindStrongArm : kKindArm, -1, leftHalf ? -300 : 6700, 3520, 0, 0);
    if (arm) arm->Facing = leftHalf ? 1 : -1;
}

// --- hits and the defeat ------------------------------------------------------------

void CCharacterBossTree::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    // The power is subtracted as it comes, because the eye has already applied its damage cut.
    Hp -= power;
    if (Hp > 0) {
        PlaySoundEffect(kSoundHit);
        // Both eyes react whichever was struck, so the other one cannot be hit during the same
        // invulnerability.
        if (CCharacterBossTreeEye* eye = LeftEye()) eye->OnParentHit(type, power, dir, attacker);
        if (CCharacterBossTreeEye* eye = RightEye()) eye->OnParentHit(type, power, dir, attacker);
        return;
    }
    PlaySoundEffect(kSoundDefeat);
    Hp = 0;
    HitStop = 20;
    ChangeState(STATE_DEFEAT);
}

void CCharacterBossTree::RemoveMinions() { RemoveBossMinions(*this, {this, LeftEye(), RightEye(), MouthPart()}); }

void CCharacterBossTree::Defeat() {
    StartBossDefeatEffects();
    for (CCharacter* part : Parts()) {
        if (part) part->ChangeState(STATE_DEFEAT);
    }
    // The parts are spared here because they must stay on the trunk while it sinks; Burst removes
    // them.
    RemoveMinions();
}

// The invisible trunk flies off in a cloud of 2001 pieces; the parts go.
void CCharacterBossTree::Burst() {
    Vx = -30 * Facing;
    Vy = -130;
    for (int i = 0; i <= 2000; ++i) {
        CCharacter* piece = CreateCharacter(kKindEffect);
        // One failed creation ends the whole cloud, but the removal of the parts and the flash
        // below still run.
        if (!piece) break;
        MainCharacterList().AddTail(piece);
        piece->ChangeState(220);
        piece->X = X + plat::Random() % 6500 - 3250;
        piece->Y = Y + plat::Random() % 4000 - 7000;
        piece->Vx = plat::Random() % 20 - 10;
        piece->Vy = plat::Random() % 10 - 4;
        piece->Facing = i % 2 == 0 ? Facing : -Facing;
        // Staggers the pieces so they do not run in step: piece 39 starts at 39 and piece 40 at 0
        // again.
        piece->StateTimer = i % 40;
    }
    for (CCharacter* part : Parts()) {
        if (part) part->ChangeState(STATE_REMOVE);
    }
    StopShake();
    // A fall of 5 a frame takes 51 frames to bring the flash from 255 to 0.
    StartWhiteFlash(1, 30, 5, 60);
}
