/*
 * Runs a destructible building that lets enemies out, and scenery built on the same class.
 * Entering row 231, 233 or 235 releases an enemy at the building's own X. Damage lowers Hp and,
 * once it is used up, requests the defeat, whose entry in ChangeState calls Destroy. Both the
 * releases and the ruins get their enemy from Lizardman, which requests its row at a different
 * moment for each.
 */
#include "enemy/character_lizardman_house.h"

#include "character/character_factory.h"
#include "character/character_list.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr int32_t kSoundHit = 17;
constexpr int32_t kSoundDestroyed = 19;
constexpr CharacterKind kKindHitSpark = 0x3002;

struct Variant {
    CharacterKind kind;
    int32_t walk, door;
};
// By the draw rand() % 3.
constexpr Variant kVariants[] = {{0x1052, 250, 255}, {0x1053, 270, 281}, {0x1051, 230, 238}};

// The frames a blow of the type keeps the hut from being hit again.
int32_t Invulnerability(AttackType type) {
    switch (type) {
        case 2: return 1;
        case 5: return 3;
        case 6: return 18;
        case 8:
        case 9:
        case 10:
        case 11: return 2;
        case 12:
        case 13: return 6;
        case 14: return 22;
        default: return 12;
    }
}

// A debris particle's own turn and facing, drawn after its spawn's values.
void TurnAtRandom(CCharacter* p) {
    // The results of the spawn calls are passed in untested, so null has to be accepted here.
    if (!p) return;
    p->Rotation = plat::Random() % 3141 / 1000.0;
    p->Facing = plat::Random() % 2 == 0 ? 1 : -1;
}

}  // namespace

const CMotionTable& CCharacterLizardmanHouse::SharedMotionTable() {
    static const CMotionTable table(kLizardmanHouseMotionSource);
    return table;
}

CCharacterLizardmanHouse::CCharacterLizardmanHouse()
    : CCharacterEnemy({0x1050, 800, 10, 1}, SharedMotionTable()) {
    JumpFallCap = 70;
    NoReactionFlag = 1;
}

void CCharacterLizardmanHouse::SetKind(CharacterKind kind) {
    Kind = kind;
    struct Role {
        CharacterKind kind;
        int32_t state, layer;
        double scale;
    };
    static constexpr Role kRoles[] = {
        {0x1061, 230, 56, 2.0}, {0x1062, 240, 56, 2.0}, {0x1063, 250, 136, 1.0},
        {0x1070, 280, 56, 2.0}, {0x1071, 260, 56, 2.0}, {0x1072, 270, 56, 2.0},
    };
    // A kind that is not in the table keeps the constructor's layer and scale and gets no default
    // state.
    for (const Role& r : kRoles) {
        if (r.kind != kind) continue;
        DefaultState = r.state;
        DrawLayer = r.layer;
        ScaleX = ScaleY = r.scale;
    }
}

// The direction is ignored, as a blow does not push the building. A blow that leaves hit points
// sets the time until the next one can land; the last one clamps Hp to 0 and requests the defeat
// instead.
void CCharacterLizardmanHouse::Damage(AttackType type, int32_t power, int32_t, CCharacter* attacker) {
    Hp -= power;
    if (Hp > 0) {
        PlaySoundEffect(kSoundHit);
        CEffect::GetInstance().StartDecayingShake(5, 5, 0, 5);
        InvincibleTimer = Invulnerability(type);
        if (CCharacter* spark = CreateCharacter(kKindHitSpark)) {
            const CCharacter* from = attacker ? attacker : this;
            MainCharacterList().AddTail(spark);
            // Halfway between the two: a building at 1000 and an attacker at 600 put the spark at
            // 800. Without an attacker it appears at the building's own place.
            spark->X = (from->X + X) / 2;
            spark->Y = (from->Y + Y) / 2;
            spark->Facing = Facing;
        }
        return;
    }
    PlaySoundEffect(kSoundDestroyed);
    Hp = 0;
    HitStop = 20;
    ChangeState(STATE_DEFEAT);
}

void CCharacterLizardmanHouse::ChangeState(int32_t state) {
    // The hurt cases return before the base is called, so the current row, and with it the release
    // cycle, runs on undisturbed.
    switch (state) {
        // A hurt request only keeps it from being hit for a while.
        case 10: InvincibleTimer = 12; return;
        case 20: InvincibleTimer = 17; return;
        case 30: InvincibleTimer = 22; return;
        case 40:
        case 50:
        case 60: InvincibleTimer = 4; return;
        case 110: Destroy(); break;
        case 231:
        case 233:
        case 235:
            if (IsNearScreen() && HeroineHp() > 0) Lizardman(plat::Random() % 3, false, X);
            break;
        default:
            if (RedirectRequest(state)) return;
            break;
    }
    CCharacter::ChangeState(state);
}

CCharacter* CCharacterLizardmanHouse::Lizardman(int32_t variant, bool door, int32_t x) {
    const Variant& v = kVariants[variant];
    CCharacter* a = CreateCharacter(v.kind);
    if (!a) return nullptr;
    if (door) a->ChangeState(v.door);
    MainCharacterList().AddTail(a);
    a->X = x;
    a->Y = Y;
    a->Vx = 0;
    a->Vy = 0;
    // Requested only after the place is set, because the walk's entry compares X with the
    // heroine's: a 0x1051 within 1800 units of her starts in its back-off, 232. The entry also
    // sets Vx, which the zeroing above would otherwise wipe out.
    if (!door) a->ChangeState(v.walk);  // it turns to the heroine
    a->DropToGround();
    return a;
}

void CCharacterLizardmanHouse::Destroy() {
    Vx = 0;
    Vy = 0;
    CEffect::GetInstance().StartDecayingShake(60, 100, -20, 20);
    for (int i = 0; i < 20; ++i) {
        // 412 is listed twice, so it makes up half of these 80 pieces: 40, against 20 each of 410
        // and 411.
        for (int32_t state : {410, 411, 412, 412})
            TurnAtRandom(SpawnRandomActor4(state, Facing, X - 1280, X + 1280, Y - 640, Y + 640, -50, 50, -140, -60));
        for (int32_t state : {420, 421}) {
            CCharacter* p = SpawnRandomActorTimed(state, Facing, X - 1280, X + 1280, Y - 640, Y + 640, 0, 0, 0, 0, 19, 39);
            if (p) p->ScaleX = p->ScaleY = 2.0;
            TurnAtRandom(p);
        }
    }
    // Placed 480 units to the rear of the building's facing. With layer 56 it is drawn on 55 until
    // it falls in its jump out of the door, which sets the layer itself.
    if (CCharacter* last = Lizardman(plat::Random() % 3, true, X - 480 * Facing))
        last->DrawLayer = DrawLayer - 1;  // behind the ruins
}

void CCharacterLizardmanHouse::Behave() {
    // The odd rows add 10 and the even ones take it back, three of each from 241 to 246, so a full
    // pass leaves X where it began. The test for one frame keeps a longer row from moving it
    // again.
    if (InRange(State, 241, 246)) {
        // Each row moves it once, on its first frame: right, then back.
        if (FrameCounter == 1) X += State % 2 == 1 ? 10 : -10;
        return;
    }
    if (State == 110 || InRange(State, 230, 235) || State == 240 || State == 250 || InRange(State, 260, 263) ||
        State == 270 || State == 280)
        DropToGround();
}
