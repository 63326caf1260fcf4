/*
 * Runs two kinds of bird, a bomber in states 230 to 237 and a diver in 240 to 247, chosen by the
 * DefaultState that SetKind stores. ChangeState sets up the feathers, the facing and the dive on
 * entry, while Behave handles flight, attacks and the defeated fall. The dive's step is worked out
 * once on entering 243 and reused by each entry into 244.
 */
#include "enemy/character_bird.h"

#include <cmath>

#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "platform/random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFeathers = 21;

}  // namespace

const CMotionTable& CCharacterBird::SharedMotionTable() {
    static const CMotionTable table(kBirdMotionSource);
    return table;
}

CCharacterBird::CCharacterBird() : CCharacterEnemy({0x1010, 50, 7, 1}, SharedMotionTable()) {}

void CCharacterBird::SetKind(CharacterKind kind) {
    Kind = kind;
    if (kind == 0x1011) DefaultState = 230;
    else if (kind == 0x1012) DefaultState = 240;
}

void CCharacterBird::ChangeState(int32_t state) {
    // When this returns true, a nested call has already run the method with the replacement state.
    if (RedirectRequest(state)) return;
    switch (state) {
        case STATE_DEFEAT:
            Vx = -30 * Facing;
            Vy = -130;
            for (int i = 0; i < kFeathers; ++i) {
                CCharacter* feather = CreateCharacter(0x3004);
                if (!feather) break;
                MainCharacterList().AddTail(feather);
                feather->X = X + plat::Random() % 400 - 200;
                feather->Y = Y + plat::Random() % 300 - 100;
                feather->Vx = plat::Random() % 20 - 10;
                feather->Vy = plat::Random() % 10 - 4;
                feather->Facing = i % 2 == 0 ? Facing : -Facing;
            }
            break;
        case 230: FacePlayer(); break;
        case 243: {
            FacePlayer();
            if (const CCharacter* h = Heroine()) {
                // With x as the first argument the angle is measured from the +y axis, so sin
                // gives x and cos gives y. A target 300 across and 310 down yields a step of (14,
                // 14), the fractions being dropped. Without a heroine the earlier step stays, zero
                // on a new bird.
                const double a = std::atan2(static_cast<double>(h->X - X), static_cast<double>(h->Y - Y - 10));
                DiveStepX = static_cast<int32_t>(20 * std::sin(a));
                DiveStepY = static_cast<int32_t>(20 * std::cos(a));
            }
            Vx = DiveStepX;
            Vy = DiveStepY;
            // The picture points along the facing, so a quarter turn is taken off. Facing 1 with
            // speed (14, 14) gives 3/4 pi - pi/2, a tilt of pi/4.
            Rotation = std::atan2(static_cast<double>(Vx), static_cast<double>(-Vy)) - Facing * kPi / 2;
            break;
        }
        case 244:
            // The row of 244 leads back to itself, so a step of 14 gives speeds of 14, 28, 42 and
            // so on.
            Vx += DiveStepX;
            Vy += DiveStepY;
            break;
        default: break;
    }
    CCharacter::ChangeState(state);
}

void CCharacterBird::Behave() {
    if (State == STATE_DEFEAT) {
        ApplyGravity();
        Rotation += Facing * 0.2;
    } else if (InRange(State, 230, 237)) {
        OnStateBomber();
    } else if (InRange(State, 240, 247)) {
        OnStateDiver();
    }
}

void CCharacterBird::OnStateBomber() {
    // States 234 to 237 loop among themselves, so this test cannot pass again and one bomb is
    // dropped. The -1 leaves the bomb in the state it was created with.
    if (InRange(State, 230, 233) && HeroineWithinX(100)) {
        SpawnShot(0x2001, -1, X, Y, 0, 0);
        State += 4;  // the same wing frame without the bomb; timers run on
    }
    Vx = 30 * Facing;
    BodyAttack(16, 100);
}

void CCharacterBird::OnStateDiver() {
    switch (State) {
        case 240:
            FacePlayer();
            if (HeroineWithinX(2400)) ChangeState(241);
            break;
        case 241:
        case 242:
            FacePlayer();
            Vy = -10;
            break;
        case 243:
        case 244:
            BodyAttack(16, 100);
            // The rows repeat the dive without end, so leaving the screen area is what removes a
            // diver that is not defeated.
            if (!IsNearScreen()) ChangeState(STATE_REMOVE);
            break;
        default: break;
    }
}
