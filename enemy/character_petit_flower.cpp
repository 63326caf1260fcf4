/*
 * Drives four variants that differ in approach but share one ending. SetKind gives each its
 * starting state and its own table, and Behave sends each state range to its handler. Every
 * approach ends in Touch, which may ask for the variant's attach state; the table then times
 * attach and second at 60 and 120 frames before the release. ChangeState sets the speeds and moves
 * the heroine through her matching states.
 */
#include "enemy/character_petit_flower.h"

#include "character/character_factory.h"
#include "character/character_list.h"
#include "character/motion_tables.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr CharacterKind kAmbush = 0x1001, kHopper = 0x1002, kWalker = 0x1003, kChaser = 0x1004;
constexpr int32_t kSoundChase = 20;

const CMotionTable& VariantTable(CharacterKind kind) {
    // All four tables are built on the first call, whatever the kind, and last for the whole
    // program, so the reference SetKind keeps to one stays valid.
    static const CMotionTable ambush = CCharacterEnemy::WithRows(kPetitFlowerMotionSource, kPetitFlowerAmbushMotionSource);
    static const CMotionTable hopper = CCharacterEnemy::WithRows(kPetitFlowerMotionSource, kPetitFlowerHopperMotionSource);
    static const CMotionTable walker = CCharacterEnemy::WithRows(kPetitFlowerMotionSource, kPetitFlowerWalkerMotionSource);
    static const CMotionTable chaser = CCharacterEnemy::WithRows(kPetitFlowerMotionSource, kPetitFlowerChaserMotionSource);
    switch (kind) {
        case kHopper: return hopper;
        case kWalker: return walker;
        case kChaser: return chaser;
        default: return ambush;
    }
}

// The attach, second and release states of each variant start at these.
bool IsAttach(int32_t s) { return s == 240 || s == 260 || s == 280 || s == 300; }
bool IsSecond(int32_t s) { return s == 241 || s == 261 || s == 281 || s == 301; }
bool IsRelease(int32_t s) { return s == 242 || s == 262 || s == 282 || s == 302; }

}  // namespace

const CMotionTable& CCharacterPetitFlower::SharedMotionTable() {
    static const CMotionTable table(kPetitFlowerMotionSource);
    return table;
}

CCharacterPetitFlower::CCharacterPetitFlower() : CCharacterEnemy({0x1000, 100, 7, 1}, SharedMotionTable()) {}

void CCharacterPetitFlower::SetKind(CharacterKind kind) {
    Kind = kind;
    switch (kind) {
        case kAmbush: DefaultState = 230; break;
        case kHopper:
            DefaultState = 250;
            GravityNum = 10;
            GravityDen = 1;
            break;
        case kWalker: DefaultState = 270; break;
        case kChaser: DefaultState = 290; break;
        // An unknown kind leaves before the table is replaced and keeps the shared one from the
        // constructor.
        default: return;
    }
    MotionTable = CMotionTableRef(&VariantTable(kind));
}

void CCharacterPetitFlower::ChangeState(int32_t state) {
    if (RedirectRequest(state)) return;
    CCharacter* h = Heroine();
    if (IsAttach(state)) {
        Vx = 0;
        Vy = 0;
        StayOnHeroine();
    } else if (IsSecond(state)) {
        if (h) h->ChangeState(151);
    } else if (IsRelease(state)) {
        // It hops off and turns away.
        Vx = 30 * Facing;
        Vy = -60;
        // Flipped only after Vx is set: with Facing 1 it moves at 30 while looking toward -1.
        Facing = -Facing;
        if (h) h->ChangeState(152);
    }
    switch (state) {
        case 110:
            Vx = -30 * Facing;
            Vy = -130;
            Petals();
            break;
        case 230:
        // The walker's handler never turns it. It faces her on entering 270, the first of eight
        // steps of 6 frames, so it holds one direction for 48 frames.
        case 270: FacePlayer(); break;
        case 250:
            FacePlayer();
            Vx = 0;
            Vy = 0;
            break;
        case 251:
            // The table always asks for 251 after the ground wait; an odd draw swaps in the long
            // hop. The inner call completes the whole change, so without the return 251 would be
            // requested over it.
            if (plat::Random() % 2 == 1) {
                ChangeState(252);
                return;
            }
            Vx = 20 * Facing;  // the short hop
            Vy = -170;
            break;
        case 252:
            Vx = 60 * Facing;  // the long hop
            Vy = -100;
            break;
        case 290:
            PlaySoundEffect(kSoundChase);
            FacePlayer();
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterPetitFlower::OnStateEntered() {
    // Without this upward speed the first ApplyGravity in 231 could report the ground at once and
    // send it back to 230.
    if (EntryMark == 231) Vy = -110;  // the ambush springs up
    CCharacter::OnStateEntered();
}

void CCharacterPetitFlower::Behave() {
    if (State == 110) {
        ApplyGravity();
        Rotation += 0.6 * Facing;
    } else if (InRange(State, 230, 231)) {
        OnStateAmbush();
    } else if (InRange(State, 250, 252)) {
        OnStateHop();
    } else if (InRange(State, 270, 277)) {
        OnStateWalker();
    } else if (InRange(State, 290, 293)) {
        OnStateChaser();
    } else if (IsAttach(State) || IsSecond(State)) {
        StayOnHeroine();
    } else if (IsRelease(State)) {
        if (!ApplyGravity()) {
            Vx = 0;
            Vy = 0;
        }
    }
}

void CCharacterPetitFlower::OnStateAmbush() {
    FacePlayer();
    if (State == 230) {
        ApplyGravity();
        AccelerateXForward(0, FrictionStep);
        const CCharacter* h = Heroine();
        // Both bounds are strict: with her at 5000 it jumps from 4001 to 5999.
        if (h && h->X - 1000 < X && X < h->X + 1000) ChangeState(231);
        return;
    }
    if (!ApplyGravity()) {
        ChangeState(230);
        return;
    }
    AccelerateXForward(0, FrictionStep);
    Touch(150);
}

void CCharacterPetitFlower::OnStateHop() {
    // After a successful touch the attach state is already requested, so the hop must not go on to
    // ask for 250 on landing.
    if (Touch(100)) return;
    switch (State) {
        case 250:
            ApplyGravity();
            FacePlayer();
            AccelerateXForward(0, FrictionStep);
            break;
        case 251:
        case 252:
            AccelerateXForward(State == 251 ? 10 : 50, FrictionStep);
            if (!ApplyGravity()) ChangeState(250);
            break;
        default: break;
    }
}

void CCharacterPetitFlower::OnStateWalker() {
    ApplyGravity();
    AccelerateXForward(20, 20);
    Touch(100);
}

void CCharacterPetitFlower::OnStateChaser() {
    ApplyGravity();
    // Turning comes before accelerating, because forward follows Facing; once she has passed, the
    // push works against its old speed.
    FacePlayer();
    AccelerateXForward(60, 2);
    Touch(100);
}

bool CCharacterPetitFlower::Touch(int32_t power) {
    // The attack comes first, so the hit points are read after its damage. A miss returns before
    // that check, so a heroine already at 0 is not clung to without a new hit.
    if (!BodyAttack(15, power) || !Heroine() || HeroineHp() != 0) return false;
    ChangeState(AttachState());
    return true;
}

int32_t CCharacterPetitFlower::AttachState() const {
    switch (Kind) {
        case kHopper: return 260;
        case kWalker: return 280;
        case kChaser: return 300;
        default: return 240;
    }
}

void CCharacterPetitFlower::StayOnHeroine() {
    const CCharacter* h = Heroine();
    if (!h) return;
    // With Facing 1 and her at 5000 it sits at 4880. Repeated each frame of attach and second,
    // this keeps it with her if she moves.
    X = h->X - 120 * Facing;
    Y = h->Y - 160;
}

void CCharacterPetitFlower::Petals() {
    for (int i = 0; i < 21; ++i) {
        CCharacter* p = CreateCharacter(0x3003);
        // A failed creation ends the shedding; petals already in the list stay.
        if (!p) return;
        MainCharacterList().AddTail(p);
        p->X = X + plat::Random() % 400 - 200;
        p->Y = Y + plat::Random() % 300 - 100;
        p->Vx = plat::Random() % 20 - 10;
        p->Vy = plat::Random() % 10 - 4;
        // Even petals face as the flower does and odd ones the other way, 11 against 10.
        p->Facing = i % 2 == 0 ? Facing : -Facing;
    }
}
