/*
 * Looks up scenery pieces by kind and lets their state decide how they appear. Create finds the
 * kind's starting state and requests it; ChangeState copies that state's look onto the piece
 * before the base class takes the request. From then on DoAction plays the animation and moves the
 * piece by its own velocity.
 */
#include "character/character_background.h"

#include "character/character_background_looks.h"
#include "character/motion_tables.h"

namespace {

constexpr int32_t kSunShining = 21;

// The halo: a faint copy of the sun that grows for 120 updates.
constexpr int32_t kHaloAlpha = 80;
constexpr double kHaloGrowth = 0.003;
constexpr int32_t kHaloLifetime = 120;

struct SceneryKind {
    CharacterKind kind;
    int32_t state;
};

constexpr SceneryKind kSceneryKinds[] = {
    {0x8010, 10},  {0x8020, 30},  {0x8030, 40},  {0x8031, 50},  {0x8040, 60},  {0x8041, 70},
    {0x8050, 20},  {0x8060, 80},  {0x8070, 90},  {0x8080, 100}, {0x8090, 110}, {0x8100, 120},
    {0x8111, 130}, {0x8112, 140}, {0x8120, 150}, {0x8130, 160}, {0x8131, 170}, {0x8132, 180},
};

}  // namespace

const CMotionTable& CCharacterBackground::SharedMotionTable() {
    static const CMotionTable table(kBackgroundMotionSource);
    return table;
}

CCharacterBackground::CCharacterBackground() {
    Kind = 0x4000;
    Hp = MaxHp = 1;
    State = 0;
    JumpFallCap = 1;
    GravityNum = 1;
    GravityDen = 1;
    // Must equal the fallback in BackgroundDrawLayerOf, which reports this layer for rows that
    // have no look.
    DrawLayer = 120;
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

// The piece is returned without a position and in no list; both are left to the caller.
CCharacter* CCharacterBackground::Create(CharacterKind kind) {
    for (const SceneryKind& k : kSceneryKinds) {
        if (k.kind != kind) continue;
        CCharacter* piece = new CCharacterBackground;
        piece->ChangeState(k.state);
        return piece;
    }
    return nullptr;
}

void CCharacterBackground::ChangeState(int32_t state) {
    if (const BackgroundLook* look = BackgroundLookOf(state)) {
        DrawLayer = look->drawLayer;
        ParallaxLayer = look->parallaxLayer;
        ScaleX = ScaleY = look->scale;
        ColorA = look->alpha;
        BlendMode = look->blendMode;
    }
    if (state == kSunShining) {
        // Taken before the base class handles the request, but after the look is applied, so the
        // halo starts with the new scale and one layer above the new DrawLayer.
        const CCharacterMotion& r = CurrentRow();
        SpawnEffect(X, Y, DrawLayer + 1, Rotation, ScaleX, ScaleY, 255, 255, 255, 0, kHaloAlpha, 0, kHaloGrowth,
                    kHaloGrowth, kHaloLifetime, r.SheetX, r.SheetY, r.SpriteLeft, r.SpriteRight, r.SpriteTop,
                    r.SpriteBottom, r.Texture);
    }
    CCharacter::ChangeState(state);
}

void CCharacterBackground::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    Move(Vx, Vy);
}

void CCharacterBackground::Spare122(int32_t a, int32_t b, int32_t c) {}
