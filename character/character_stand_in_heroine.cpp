// STAND-IN heroine: see character_stand_in_heroine.h.
#include "character/character_stand_in_heroine.h"

#include "engine/my_input.h"

namespace {

constexpr int32_t kStand = 230;

struct HeroineValues {
    int32_t hp, jumpFallCap, frictionStep;
};
constexpr HeroineValues kLuka = {800, 170, 20};

}  // namespace

const CMotionTable& CCharacterStandInHeroine::SharedMotionTable(int32_t heroine) {
    // Built on the first call with that call's heroine. Later calls return the same table whatever
    // id they pass.
    static const CMotionTable table = [heroine] {
        CMotionTable t = BuildHeroineMotionTable(heroine, nullptr, &kStandInHeroineMotionSource);
        // Her one figure on every row whose picture is hers.
        const CCharacterMotion figure = t.Row(kStand);
        for (int32_t row = 0; row < t.RowCount(); ++row) {
            // Row 220 is left out so that it keeps its own blank picture.
            if (!t.IsWritten(row) || !IsHeroinePictureRow(row) || row == STATE_NEUTRAL) continue;
            CCharacterMotion m = t.Row(row);
            TakePicture(m, figure);
            t.Write(row, m);
        }
        return t;
    }();
    return table;
}

CCharacterStandInHeroine::CCharacterStandInHeroine(int32_t heroine) {
    const HeroineValues& v = kLuka;
    Kind = heroine;
    MotionTable = CMotionTableRef(&SharedMotionTable(heroine));
    ControlFlag = 1;
    // Assigned directly, because ChangeState would turn 220 into 230.
    State = STATE_NEUTRAL;
    DrawLayer = 152;
    Hp = MaxHp = v.hp;
    JumpFallCap = v.jumpFallCap;
    MaxFall = 130;
    GravityNum = 10;
    GravityDen = 1;
    FrictionStep = v.frictionStep;
    TeamMask = TEAM_HEROINE;
    ColorR = ColorG = ColorB = 255;
}

void CCharacterStandInHeroine::DoAction() {
    CMyInput& input = GetMyInput();
    // Input is invalid only during this update and is restored on the last line, so an early
    // return added in between would leave it off for everyone.
    if (ControlFlag == 0) input.m_valid = 0;
    AdvanceMotion();
    OnStateEntered();
    // The player base handles the state first; gravity is added only when it reports false and she
    // is standing.
    if (!DispatchPlayerState() && State == kStand) ApplyGravity();
    Move(Vx, Vy);
    ClampToStage();
    if (ControlFlag == 0) input.m_valid = 1;
}

void CCharacterStandInHeroine::ChangeState(int32_t state) {
    if (state == STATE_NEUTRAL) {
        // Recurses once at most, since 230 is not the neutral state.
        ChangeState(kStand);
        return;
    }
    CCharacterPlayer::ChangeState(state);
}
