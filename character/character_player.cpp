// The player base: its table, the damage rule, the knock-down and defeat
// sequences of 110-211 with their particles, and the continue screen. The
// scripted defeats of 500-589 and the capture scene are in
// character_player_scenes.cpp.
#include "character/character_player.h"

#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_continue.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr int32_t kSoundHurt = 12;
constexpr int32_t kSoundHeavyHurt = 16;
constexpr int32_t kSoundDefeat = 18;
constexpr int32_t kParticle = 330;
constexpr CharacterKind kKindHitSpark = 0x3002;
constexpr CharacterKind kKindAttackEffect = 0x2000;

// Both ends count as inside, so the ranges in DispatchPlayerState can be read as the first and
// last state of a sequence.
bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

// The states whose entry starts the continue screen.
bool EndsWithContinue(int32_t s) {
    // ChangeState tests the requested number here, so a new sequence brings up the continue screen
    // only if its closing state is in this list.
    switch (s) {
        case 115: case 121: case 156: case 166: case 172: case 182: case 193: case 211:
        case 508: case 514: case 535: case 568: case 571: case 581:
            return true;
        default:
            return false;
    }
}

}  // namespace

// --- table ------------------------------------------------------------------

bool IsHeroinePictureRow(int32_t row) {
    // Rows outside the exceptions answer true, including numbers the player base never wrote.
    // BuildHeroineMotionTable therefore checks IsWritten as well.
    if (row == 500 || row == 501 || row == 510 || row == 511) return false;
    if (In(row, 504, 507) || In(row, 810, 835)) return false;
    return true;
}

// Duration, boxes and the remaining fields of the row stay as they were, so a new picture can't
// change timing or collision.
void TakePicture(CCharacterMotion& row, const CCharacterMotion& look) {
    row.SheetX = look.SheetX;
    row.SheetY = look.SheetY;
    row.SpriteLeft = look.SpriteLeft;
    row.SpriteRight = look.SpriteRight;
    row.SpriteTop = look.SpriteTop;
    row.SpriteBottom = look.SpriteBottom;
    row.Texture = look.Texture;
}

CMotionTable BuildHeroineMotionTable(int32_t heroine, const MotionTableSource* pictures,
                                     const MotionTableSource* own) {
    // The table is built in layers, and their order decides who wins: shared rows, changes for
    // heroine 2, pictures, then the heroine's own rows.
    CMotionTable table(kPlayerMotionSource);
    if (heroine == 2) {
        for (int32_t row : {500, 501, 510, 511}) {
            CCharacterMotion m = table.Row(row);
            m.StateDuration = 360;
            table.Write(row, m);
        }
        for (int32_t row = 112; row <= 115; ++row) {
            CCharacterMotion m = table.Row(row);
            m.BodyBox[2] = -10;
            m.BodyBox[3] = 10;
            table.Write(row, m);
        }
    }
    if (pictures) {
        for (int i = 0; i < pictures->count; ++i) {
            const MotionRowSource& src = pictures->rows[i];
            // A picture only dresses an existing shared row. An entry for an unwritten row is
            // skipped, because it would otherwise create a row with a picture but no proper timing
            // or boxes.
            if (!table.IsWritten(src.row) || !IsHeroinePictureRow(src.row)) continue;
            CCharacterMotion m = table.Row(src.row);
            // The source words are unpacked into a full row, but only the picture fields are
            // taken. The other words of a picture entry have no effect.
            TakePicture(m, CCharacterMotion(src.words));
            table.Write(src.row, m);
        }
    }
    if (own) table.Write(own->rows, own->count);
    return table;
}

CCharacterPlayer::CCharacterPlayer() = default;

// --- damage -------------------------------------------------------------------

void CCharacterPlayer::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    // The result may fall below zero. Exactly 0 already counts as defeat, since only Hp > 0 takes
    // the survivor's branch.
    Hp -= AdjustDamage(type, power);
    // Read once before any state change, so the type 19 case can set NoReactionFlag without
    // cutting short its own reaction.
    const bool react = NoReactionFlag == 0;
    if (Hp > 0) {
        ChangeState(STATE_HURT_20);
        // With the flag set she still loses the hit points and enters the hurt state. Only the
        // sound, turn, blink, knock-back and hit stop are left out.
        if (!react) return;
        PlaySoundEffect(type == 23 ? kSoundHeavyHurt : kSoundHurt);
        // dir is the way the blow pushes, and she turns to face against it. With dir 1 she gets
        // Facing -1 and Vx 70, so she slides backward.
        Facing = -dir;
        BlinkTimer = 60;
        Vy = 0;
        Vx = 70 * dir;
        HitStop = 2;
        return;
    }

    Hp = 0;
    // The defeat is entered first, so its entry actions see the facing she
    // had before the blow; what the rows below set comes after them.
    auto face = [&] { Facing = -dir; };
    // The sequences that start with the decide sound, a stop and the turn.
    auto scripted = [&](int32_t state) {
        // Stop comes after the change, so it also clears any speed that the state's entry actions
        // have set.
        ChangeState(state);
        PlaySoundEffect(kSoundDefeat);
        Stop();
        face();
    };
    switch (type) {
        case 15:
            // Unlike the other cases, the turn comes before the change, so the entry of 150 sees
            // the new facing. The defeat sound is not played here but on the entry of 151.
            face();
            ChangeState(150);
            break;
        case 18:
            ChangeState(160);
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                if (attacker) {
                    X = attacker->X;
                    Y = attacker->Y;
                }
                face();
                if (attacker) {
                    // She takes over the attacker's motion as well as its place. This works
                    // because the entry of 160 stops only the music and leaves her speed alone.
                    // Without an attacker she keeps her own position and speed.
                    Vx = attacker->Vx;
                    Vy = attacker->Vy;
                }
            }
            break;
        case 19:
            ChangeState(170);
            // Must follow the change, because the entry of 170 calls Stop and would set this speed
            // back to 0.
            Vy = -(GravityNum / GravityDen);
            if (react) {
                // Later hits will find the flag set and skip their reactions. The rest of this
                // block still runs, since react was read at the top.
                NoReactionFlag = 1;
                PlaySoundEffect(kSoundDefeat);
                if (attacker) X = attacker->X;
                face();
                ShakeAndFlash();
            }
            break;
        case 20:
            ChangeState(180);
            PlaySoundEffect(kSoundDefeat);
            face();
            // This layer holds until 182, whose entry sets a fixed one.
            if (attacker) DrawLayer = attacker->DrawLayer;
            break;
        case 22:
            ChangeState(190);
            face();
            if (attacker) {
                X = attacker->X;
                Y = attacker->Y;
            }
            // The entry of 190 stops only the music, so her speed has to be cleared here.
            Stop();
            break;
        case 23:
            ChangeState(200);
            PlaySoundEffect(kSoundHeavyHurt);
            face();
            break;
        case 27:
        case 28: scripted(520); break;
        case 29:
        case 30: scripted(500); break;
        case 31: scripted(510); break;
        case 41: scripted(540); break;
        case 37:
            ChangeState(570);
            PlaySoundEffect(kSoundDefeat);
            face();
            break;
        case 38:
            ChangeState(550);
            PlaySoundEffect(kSoundDefeat);
            face();
            break;
        case 39:
            ChangeState(580);
            PlaySoundEffect(kSoundDefeat);
            face();
            if (attacker) {
                Y = attacker->Y;
                // Uses the facing set just above, so face() must run first. With the attacker at
                // 2000 she is put at 2000 when Facing is 1, and at 1990 otherwise.
                X = Facing == 1 ? attacker->X : attacker->X - 10;
            }
            break;
        default:
            ChangeState(STATE_DEFEAT);
            if (react) {
                PlaySoundEffect(kSoundDefeat);
                face();
                // Without an attacker she stands in for it, and the midpoint below becomes her own
                // position. With an attacker at X 1000 and her at 1400, the spark appears at 1200.
                const CCharacter* from = attacker ? attacker : this;
                if (CCharacter* spark = CreateCharacter(kKindHitSpark)) {
                    MainCharacterList().AddTail(spark);
                    spark->X = (from->X + X) / 2;
                    spark->Y = (from->Y + Y) / 2;
                    spark->Facing = Facing;
                }
            }
            break;
    }
}

// --- state changes --------------------------------------------------------------

void CCharacterPlayer::ChangeState(int32_t state) {
    if (state == 813) {
        // State 813 itself is never entered. The call is virtual, so a heroine's override sees the
        // replacement number too, and its entry actions run as usual. With MaxHp 100, 51 hit
        // points lead to 822 and 50 to 832.
        ChangeState(Hp > MaxHp / 2 ? 822 : 832);
        return;
    }
    // Entry actions run before the base changes the state, so State still holds the old number
    // during them. Code there must go by the argument.
    if (state >= STATE_DEFEAT_SCENE_FIRST) EnterScene(state);
    else EnterDefeat(state);
    if (EndsWithContinue(state)) StartContinueScreen();
    CCharacter::ChangeState(state);
}

// Every state below the scene range passes through here, including ones that need nothing from
// this class. The default case lets those through untouched.
void CCharacterPlayer::EnterDefeat(int32_t state) {
    switch (state) {
        case 110:
            StopMusic();
            Stop();
            ShakeAndFlash();
            break;
        case 112:
            // Throws her backward and up: with Facing 1, Vx is -30. OnState110 then brings her
            // down at quarter gravity.
            Vx = -30 * Facing;
            Vy = -50;
            break;
        case 120:
            StopMusic();
            // Entering 120 means defeat even when no call of Damage led to it.
            Hp = 0;
            Stop();
            break;
        case 150:
        case 170:
        case 180:
            StopMusic();
            Stop();
            break;
        case 151:
            PlaySoundEffect(kSoundDefeat);
            ShakeAndFlash();
            // As an entry action the burst comes once, whereas the spray of 152 is repeated on
            // each handler call.
            ParticleBurst();
            break;
        case 153:
            Vy = -80;
            break;
        case 154:
        case 164:
            // The small bounce after landing. OnState160 sets no speed of its own when it enters
            // 164, so that bounce depends on this line.
            Vy = -20;
            break;
        case 160:
        case 190:
        case 200:
            StopMusic();
            break;
        case 163:
            Vy = -80;
            ScatterPieces();
            break;
        case 182:
            X = 3200;
            DrawLayer = 152;
            break;
        default:
            break;
    }
}

void CCharacterPlayer::OnStateEntered() {
    if (EntryMark == 810) EnterCaptureHouse();
    CCharacter::OnStateEntered();
}

void CCharacterPlayer::StartContinueScreen() {
    CGameInputController& root = CGameInputController::GetInstance();
    // Several states can ask for the screen, and one may be entered again. Starting it only when
    // it is not already the child keeps a running continue screen from being restarted.
    if (root.GetChild() == &CGameInputContinue::GetInstance()) return;
    root.Start(ScreenId::Continue);
}

void CCharacterPlayer::Stop() {
    Vx = 0;
    Vy = 0;
}

void CCharacterPlayer::ShakeAndFlash() {
    CEffect& effect = CEffect::GetInstance();
    effect.StartShake(-2, 2, 0, 0, 2, 0, 30);
    // A white flash, written field by field. Level, timer and done are put back to 0 so that
    // nothing of an earlier flash carries over, and the state is set last, once the other values
    // are in place.
    effect.m_flashLevel = 0;
    effect.m_flashRed = 255;
    effect.m_flashGreen = 255;
    effect.m_flashBlue = 255;
    effect.m_flashPeak = 255;
    effect.m_flashCount = 4;
    effect.m_flashRise = 255;
    effect.m_flashHold = 0;
    effect.m_flashFall = 255;
    effect.m_flashGap = 0;
    effect.m_flashTimer = 0;
    effect.m_flashDone = 0;
    effect.m_flashState = 1;
}

// The 30 pieces of 163: 396, 397, 398, 396, ... with facings alternating,
// the first opposite to hers.
void CCharacterPlayer::ScatterPieces() {
    for (int32_t i = 0; i < 30; ++i) {
        // Both offsets are drawn before the piece is created, so a failed creation uses up the
        // same random numbers as a successful one.
        const int32_t dx = plat::Random() % 600 - 300;
        const int32_t dy = plat::Random() % 600 - 300;
        CCharacter* piece = CreateCharacter(kKindAttackEffect);
        if (!piece) continue;
        MainCharacterList().AddTail(piece);
        piece->ChangeState(396 + i % 3);
        // Position, speed and facing are set after ChangeState, so they replace anything the
        // piece's state entry may have put there.
        piece->X = X + dx;
        piece->Y = Y + dy;
        // The speed follows the offset, so pieces fly away from her sideways. An offset of 250
        // gives Vx 25.
        piece->Vx = dx / 10;
        // The -70 outweighs the share from dy, which runs from -30 to 29. Vy lies between -100 and
        // -41, so each piece starts upward.
        piece->Vy = dy / 10 - 70;
        piece->Facing = Facing * (i % 2 == 0 ? -1 : 1);
    }
}

// --- handlers -------------------------------------------------------------------

bool CCharacterPlayer::DispatchPlayerState() {
    const int32_t s = State;
    switch (s) {
        case 10: OnState10(); return true;
        case 20: OnState20(); return true;
        case 30: OnState30(); return true;
        case 40: OnState40(); return true;
        case 50: OnState50(); return true;
        default: break;
    }
    // At most one range handler runs per call, even if it changes State. The 180-188 call names
    // CCharacter and so bypasses an override, while the others go through virtual dispatch. The
    // capture rows 820-828 and 830-835 share the handlers of 500-508 and 510-515.
    if (In(s, 110, 115)) OnState110();
    else if (In(s, 150, 157)) OnState150();
    else if (In(s, 160, 166)) OnState160();
    else if (In(s, 170, 173)) OnState170();
    else if (In(s, 180, 188)) CCharacter::OnState180();
    else if (In(s, 190, 193)) OnState190();
    else if (In(s, 200, 211)) OnState200();
    else if (In(s, 500, 508) || In(s, 820, 828)) OnState500();
    else if (In(s, 510, 515) || In(s, 830, 835)) OnState510();
    else if (In(s, 520, 538)) OnState520();
    else if (In(s, 540, 549)) OnState540();
    else if (In(s, 550, 569)) OnState550();
    else if (In(s, 570, 579)) OnState570();
    else if (In(s, 580, 589)) OnState580();
    else return false;
    return true;
}

bool CCharacterPlayer::ApplyQuarterGravity() { return ApplyGravityScaled(GravityNum, GravityDen * 4); }

void CCharacterPlayer::MaybeShowNext(int32_t row) {
    // One call in 20 switches on average, so the wait has no fixed length or upper limit.
    if (plat::Random() % 20 == 0) SetMotion(row);
}

void CCharacterPlayer::OnState110() {
    switch (State) {
        case 112:
            // A false result is taken as the end of the fall. The chain is 112, a small bounce in
            // 113 or 114, then rest in 115, which also brings up the continue screen.
            if (!ApplyQuarterGravity()) {
                ChangeState(113);
                // Set after the change, since 113 has no entry action that would give her the
                // bounce.
                Vy = -20;
            }
            break;
        case 113:
        case 114:
            if (!ApplyQuarterGravity()) {
                ChangeState(115);
                Stop();
            }
            break;
        case 115: ApplyGravity(); break;
        default: break;
    }
}

void CCharacterPlayer::OnState150() {
    switch (State) {
        case 150:
        case 151: ApplyGravity(); break;
        case 152:
            ApplyGravity();
            ParticleSpray();
            break;
        case 153:
            // The fall of 153 ends in the bounce of 154, and the next landing leads to 156 and the
            // continue screen. From there MaybeShowNext brings in 157 at a random moment.
            if (!ApplyGravity()) {
                ChangeState(154);
                Vy = -20;
            }
            break;
        case 154:
        case 155:
            if (!ApplyGravity()) ChangeState(156);
            break;
        case 156:
            MaybeShowNext(157);
            ApplyGravity();
            break;
        case 157: ParticleDrip(); break;
        default: break;
    }
}

void CCharacterPlayer::OnState160() {
    switch (State) {
        case 160:
            if (!ApplyGravity()) ChangeState(161);
            break;
        case 163:
            // Landing from 163 leads to the bounce of 164, and landing from that to 166. States
            // 161 and 162 only get gravity here and are not moved on by this handler.
            if (!ApplyGravity()) ChangeState(164);
            break;
        case 164:
        case 165:
            if (!ApplyGravity()) ChangeState(166);
            break;
        default: ApplyGravity(); break;  // 161, 162, 166
    }
}

void CCharacterPlayer::OnState170() {
    switch (State) {
        case 170:
            ApplyGravity();
            ParticleFountain();
            break;
        case 171:
            if (!ApplyGravity()) ChangeState(172);
            // Runs after the landing test, so particles also appear in the call that has just
            // entered 172.
            ParticleFountain();
            break;
        case 172:
            MaybeShowNext(173);
            ApplyGravity();
            break;
        case 173:
            ParticleFountainLow();
            ApplyGravity();
            break;
        default: break;
    }
}

void CCharacterPlayer::OnState190() {
    ApplyGravity();
    AccelerateXForward(0, 20);
}

// OnState190 is virtual, so a heroine who overrides it changes the motion of 200-211 as well.
void CCharacterPlayer::OnState200() { OnState190(); }

// --- particles --------------------------------------------------------------------

void CCharacterPlayer::Particle(int32_t state, Range x, Range y, Range vx, Range vy, Lasting d) {
    // For the timed form a and b go to the spawner as the duration range. Otherwise a is a
    // modulus, which must not be 0, and b the smallest duration.
    if (d.timed) {
        SpawnRandomActorTimed(state, Facing, x.lo, x.hi, y.lo, y.hi, vx.lo, vx.hi, vy.lo, vy.hi, d.a, d.b);
        return;
    }
    CCharacter* p = SpawnRandomActor4(state, Facing, x.lo, x.hi, y.lo, y.hi, vx.lo, vx.hi, vy.lo, vy.hi);
    // Drawn even when no particle was made, which keeps the count of random draws the same. With a
    // 11 and b 4 the duration is 4 to 14.
    const int32_t drawn = plat::Random() % d.a + d.b;
    if (p) p->OwnRow(p->State).StateDuration = drawn;
}

void CCharacterPlayer::ParticleBurst() {
    // Facing mirrors the spread, so the x bounds are not always in rising order. With X at 1000
    // they are 1000 and 1030 for Facing 1, but 1000 and 970 for Facing -1.
    const int32_t f = Facing;
    for (int i = 0; i < 100; ++i)
        Particle(kParticle, {X, X + 30 * f}, {Y - 30, Y - 20}, {-40, 40}, {-140, -40}, {true, 9, 19});
}

void CCharacterPlayer::ParticleSpray() {
    const int32_t f = Facing;
    for (int i = 0; i < 10; ++i)
        Particle(kParticle, {X, X + 30 * f}, {Y + 20, Y + 30}, {-20, 20}, {-140, -60}, {false, 11, 4});
}

void CCharacterPlayer::ParticleDrip() {
    // The drops start behind her, and their speed bounds turn with her too: 10 and -60 for Facing
    // 1, 10 and 60 for Facing -1.
    const int32_t f = Facing;
    for (int i = 0; i < 5; ++i)
        Particle(kParticle, {X - 30 * f, X - 20 * f}, {Y + 250, Y + 310}, {10, -60 * f}, {-10, 10}, {false, 6, 2});
}

void CCharacterPlayer::ParticleFountain() {
    const int32_t f = Facing;
    // Each pass spawns a fast and a slower particle from the same area, 20 per call, which gives
    // the fountain two overlapping heights.
    for (int i = 0; i < 10; ++i) {
        Particle(kParticle, {X, X + 30 * f}, {Y + 300, Y + 340}, {-20, 20}, {-140, -60}, {false, 11, 4});
        Particle(kParticle, {X, X + 30 * f}, {Y + 300, Y + 340}, {-20, 20}, {-110, -30}, {false, 11, 4});
    }
}

void CCharacterPlayer::ParticleFountainLow() {
    // Half as many particles as ParticleFountain, with a single upward speed range that lies
    // between its two.
    const int32_t f = Facing;
    for (int i = 0; i < 10; ++i)
        Particle(kParticle, {X, X + 30 * f}, {Y + 300, Y + 340}, {-20, 20}, {-120, -40}, {false, 11, 4});
}
