/*
 * Runs the objects that attacks put into the world, with the state number choosing the behaviour:
 * objects held to an owner, a thrown weapon, shots, a seed with its thorn, orbs and grabbing arms.
 * An update advances the row, does the entry work, lets the handler for the state's range act and
 * then moves by Vx and Vy, so a speed set in a handler counts at once. ChangeState prepares a
 * requested state and may spawn further objects or turn the request into removal. Owners come from
 * the first child list, while seed, thorn and stalk find each other through links.
 */
#include "character/character_attack_effect.h"

#include <cmath>
#include <cstdlib>

#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "engine/effect.h"
#include "game/game_main.h"
#include "platform/random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr int32_t kSoundWeaponSpin = 5;
constexpr int32_t kSoundStrike = 10;
constexpr int32_t kSoundShatter = 13;
constexpr int32_t kSoundThorn = 14;
constexpr int32_t kSoundBreak = 18;

constexpr int32_t kShotLayer = 168;
constexpr int32_t kTreeLayer = 107;

bool In(int32_t s, int32_t lo, int32_t hi) { return s >= lo && s <= hi; }

CCharacter* Heroine() { return GetGameMain().m_player; }

// The heading from (x, y) toward the target: 0 down the screen, pi/2 right.
double AngleTo(const CCharacter& from, const CCharacter& to) {
    // The x difference comes first, so the sine of the result is the x share and the cosine the y
    // share of a speed. A target level with the object and 300 to its right gives pi/2.
    return std::atan2(static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y));
}

int32_t Trunc(double v) { return static_cast<int32_t>(v); }

// A new attack effect at the spawner's place, appended to the main list.
CCharacter* NewPart(const CCharacter& from) {
    // The part has place, facing and team before its caller requests a state, because that request
    // may use them: state 404 grows a stalk from the thorn's own values. Null means nothing was
    // made.
    CCharacter* part = CreateCharacter(0x2000);
    if (!part) return nullptr;
    part->X = from.X;
    part->Y = from.Y;
    part->Facing = from.Facing;
    part->TeamMask = from.TeamMask;
    MainCharacterList().AddTail(part);
    return part;
}

// One step of v toward target.
int32_t StepToward(int32_t v, int32_t target) {
    if (v < target) return v + 1;
    if (v > target) return v - 1;
    return v;
}

}  // namespace

const CMotionTable& CCharacterAttackEffect::SharedMotionTable() {
    static const CMotionTable table(kAttackEffectMotionSource);
    return table;
}

CCharacterAttackEffect::CCharacterAttackEffect() {
    Kind = 0x2000;
    Hp = MaxHp = 0;
    State = 0;
    JumpFallCap = 1;
    MaxFall = 1;
    GravityNum = 1;
    GravityDen = 1;
    DrawLayer = 120;
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

// Null when no list was made or the list is empty, so callers have to test it.
CCharacter* CCharacterAttackEffect::Owner() const { return ChildList1 ? ChildList1->GetAt(1) : nullptr; }

// --- requests -----------------------------------------------------------------

void CCharacterAttackEffect::ChangeState(int32_t s) {
    // The hurt and defeat states of the base rules remove an object instead.
    if (In(s, 110, 200) && s % 10 == 0) s = 0;
    // These helpers and the cases below run only for a state asked for through ChangeState. A row
    // reached by SetMotion or by writing State gets none of this set-up.
    auto shotLayer = [this](int32_t alpha) {
        ColorA = alpha;
        DrawLayer = kShotLayer;
    };
    auto falling = [this](int32_t num, int32_t den) {
        GravityNum = num;
        GravityDen = den;
        MaxFall = 150;
        DrawLayer = kShotLayer;
    };
    switch (s) {
        case 390: ColorA = 0; break;
        case 392:
            // The pieces carry on from here; this object itself goes to state 0, so 392 is never
            // stored as its state by this path.
            Shatter();
            s = 0;
            break;
        case 400:
        case 406: DrawLayer = kTreeLayer; break;
        case 402:
        case 403: SproutThorn(); break;
        case 404:
            DrawLayer = kTreeLayer;
            GrowStalk();
            break;
        case 410:
        case 420:
            ScaleX = ScaleY = 2.0;
            DrawLayer = kTreeLayer;
            break;
        case 413:
        case 423: PlaySoundEffect(kSoundStrike); break;
        case 430:
        case 470:
        case 650:
        case 670: DrawLayer = kShotLayer; break;
        case 440:
        case 460:
        case 660: falling(10, 1); break;
        case 450: falling(10, 4); break;
        case 480:
            shotLayer(192);
            // The rise that Shot stops once the orb is high enough.
            Vy = -40;
            break;
        case 488:
            // The four diagonals, counted from straight down; state 489 uses the four axes
            // instead. Shots with a rightward share get facing -1 and leftward ones 1.
            Burst({kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4}, {-1, -1, 1, 1});
            s = 0;
            break;
        case 489:
            Burst({0.0, kPi / 2, kPi, 3 * kPi / 2}, {-1, -1, 1, 1});
            s = 0;
            break;
        case 510:
        case 600:
        case 610:
        case 630: shotLayer(192); break;
        case 520:
        case 560:
        case 580:
            Vx = Vy = 0;
            shotLayer(192);
            break;
        case 564:
        // The aim is taken once, at the request; the orb does not follow her afterwards.
        case 568: AimAtHeroine(90); break;
        case 584:
        case 588: AimAtHeroine(120); break;
        default: break;
    }
    CCharacter::ChangeState(s);
}

void CCharacterAttackEffect::Shatter() {
    PlaySoundEffect(kSoundShatter);
    int32_t sign = -1;
    for (int32_t i = 0; i < 30; ++i) {
        // Offsets run from -300 to 299 and also set the speed, so pieces fly outward from the
        // centre. One 200 to the right gets Vx 20. The -70 leaves Vy between -100 and -41, so all
        // of them start upward.
        const int32_t dx = plat::Random() % 600 - 300;
        const int32_t dy = plat::Random() % 600 - 300;
        CCharacter* piece = CreateCharacter(0x2000);
        if (!piece) continue;
        MainCharacterList().AddTail(piece);
        // Spreads the pieces evenly over states 393 to 395. Their gravity and tilt follow in
        // OnStateEntered on their first update.
        piece->ChangeState(393 + i % 3);
        piece->X = X + dx;
        piece->Y = Y + dy;
        piece->Vx = dx / 10;
        piece->Vy = dy / 10 - 70;
        piece->Facing = Facing * sign;
        sign = -sign;
    }
}

void CCharacterAttackEffect::Burst(const double (&angles)[4], const int32_t (&facings)[4]) {
    for (int i = 0; i < 4; ++i) {
        CCharacter* shot = NewPart(*this);
        if (!shot) continue;
        shot->ChangeState(484);
        // At pi/4 both parts are 35.36 and become 35. Truncation also turns the tiny remainders of
        // sin(pi) and cos(pi/2) into a clean 0.
        shot->Vx = Trunc(50 * std::sin(angles[i]));
        shot->Vy = Trunc(50 * std::cos(angles[i]));
        shot->Facing = facings[i];
    }
}

void CCharacterAttackEffect::SproutThorn() {
    PlaySoundEffect(kSoundThorn);
    CCharacter* thorn = NewPart(*this);
    if (!thorn) return;
    // The thorn's Links[0] is the seed, and the stalk made by its change to 404 links to the thorn
    // in turn. The thorn therefore reaches the seed through Links[0] and the stalk through
    // BackLinks[0].
    thorn->SetLink(0, this);
    thorn->ChangeState(404);
}

void CCharacterAttackEffect::GrowStalk() {
    CCharacter* stalk = NewPart(*this);
    if (!stalk) return;
    stalk->AttachOffset[0] = stalk->AttachOffset[1] = 0;
    stalk->SetLink(0, this);
    stalk->ChangeState(406);
}

void CCharacterAttackEffect::AimAtHeroine(int32_t speed) {
    // Without a heroine the orb keeps the speed it has.
    const CCharacter* h = Heroine();
    if (!h) return;
    const double a = AngleTo(*this, *h);
    // With the heroine 400 right and 400 below, speed 90 gives 63.6 each way, cut to 63. At the
    // same spot the angle is 0 and the orb goes straight down.
    Vx = Trunc(std::sin(a) * speed);
    Vy = Trunc(std::cos(a) * speed);
}

void CCharacterAttackEffect::Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker) {
    // In state 391 any hit breaks the object whatever its power. Elsewhere the base rules apply:
    // Hp starts at 0, so a hit counts as a defeat, and the defeat states 110, 130 and 140 are
    // turned into removal by ChangeState.
    if (State == 391) {
        PlaySoundEffect(kSoundBreak);
        ChangeState(392);
        return;
    }
    CCharacter::Damage(type, power, dir, attacker);
}

void CCharacterAttackEffect::OnStateEntered() {
    // Read before the base call at the end, which clears the mark. With no new state it is -1 and
    // matches no range.
    const int32_t s = EntryMark;
    CCharacter* owner = Owner();
    if (In(s, 230, 232) || In(s, 240, 242) || s == 250 || s == 251 || In(s, 320, 323)) {
        // Puts the object on its owner before the handler runs, so its first update does not act
        // from the place where it was made.
        if (owner) Follow(*owner);
    } else if ((In(s, 260, 291) && s % 10 <= 1) || s == 330 || s == 340 || s == 350 || s == 370) {
        ColorA = 192;
        if (owner) Follow(*owner);
    } else if (s == 380) {
        MaxFall = 150;
        GravityNum = 3;
        GravityDen = 1;
    } else if (s == 390 || In(s, 393, 398)) {
        MaxFall = 150;
        GravityNum = 10;
        GravityDen = 1;
        // Tilts are real divisions: -0.40..0.39 and 0..3.13 radians.
        const int32_t r = plat::Random();
        Rotation = s == 390 ? (r % 80 - 40) / 100.0 : (r % 314) / 100.0;
    }
    CCharacter::OnStateEntered();
}

// --- per update -----------------------------------------------------------------

void CCharacterAttackEffect::DoAction() {
    // The order matters: advancing may change the state, whose entry work must be done before the
    // handler reads State. A change made inside a handler gets its entry work on the next update,
    // though the move still follows at once.
    AdvanceMotion();
    OnStateEntered();
    RunHandler();
    Move(Vx, Vy);
}

void CCharacterAttackEffect::RunHandler() {
    const int32_t s = State;
    if (In(s, 230, 374)) {
        CCharacter* owner = Owner();
        // These states have no life without an owner, so the object is removed as soon as the
        // owner is gone.
        if (!owner) {
            ChangeState(0);
            return;
        }
        if (In(s, 360, 363)) ThrownWeapon(*owner);
        else HeroineObject(*owner);
    } else if (In(s, 400, 406)) {
        SeedAndThorn();
    } else if (In(s, 410, 426)) {
        BranchArm();
    } else if (In(s, 500, 517)) {
        HomingDrop();
    } else if (In(s, 520, 555)) {
        BigOrb();
    } else {
        Shot();
    }
}

void CCharacterAttackEffect::Follow(const CCharacter& owner) {
    X = owner.X;
    Y = owner.Y;
}

void CCharacterAttackEffect::HeroineObject(CCharacter& owner) {
    const int32_t s = State;
    // Ties the object to a span of the owner's states: one in 240 to 242 lasts while the owner is
    // in 300 to 309. It follows even in the update that ends it.
    auto endOutside = [&](int32_t lo, int32_t hi) {
        if (!In(owner.State, lo, hi)) ChangeState(0);
        Follow(owner);
    };
    if (In(s, 230, 232)) {
        endOutside(290, 299);
    } else if (In(s, 240, 242)) {
        endOutside(300, 309);
    } else if (In(s, 250, 252)) {
        endOutside(310, 319);
    } else if (In(s, 260, 291)) {
        Follow(owner);
    } else if (In(s, 300, 302)) {
        // The streak runs along her last step: the move lays its afterimages.
        const int32_t vx = s == 301 ? owner.Vx / 2 : owner.Vx, vy = s == 301 ? owner.Vy / 2 : owner.Vy;
        // Starting one step behind lets the move at the end of DoAction finish on her: with her X
        // at 1000 and vx 120 it goes from 880 to 1000. A Vy of -200 asks for a ramp of 10.
        X = owner.X - vx;
        Y = owner.Y - vy;
        Vx = vx;
        Vy = vy;
        SetupTrail(std::abs(Vy) / 20, DrawLayer + 1, 40, 4);
    } else if (In(s, 320, 323)) {
        endOutside(290, 309);
    } else if (In(s, 330, 353)) {
        // The picture holds while she is frozen by a hit.
        if (s % 10 != 0 && owner.HitStop > 0) --StateTimer;
        endOutside(290, 319);
    } else if (In(s, 370, 374)) {
        switch (owner.State) {
            // The row copies the owner's state less 60. Writing State directly keeps both counters
            // running and causes no entry work, and the layer puts the object in front of or
            // behind the owner.
            case 430: State = 370; break;
            case 431: State = 371; DrawLayer = owner.DrawLayer + 1; break;
            case 432: State = 372; DrawLayer = owner.DrawLayer + 1; break;
            case 433: State = 373; DrawLayer = owner.DrawLayer - 1; break;
            case 434: State = 374; DrawLayer = owner.DrawLayer - 1; break;
            default: ChangeState(0); break;
        }
        Follow(owner);
    }
}

void CCharacterAttackEffect::ThrownWeapon(CCharacter& owner) {
    const int32_t s = State;
    if (s == 360) Vy += GravityNum;
    // FrameCounter is 0 here only when a row has just been started again, so the sound plays once
    // per turn of the row and not on each update.
    if ((s == 360 || s == 361) && FrameCounter == 0) PlaySoundEffect(kSoundWeaponSpin);
    if (s == 363) {
        // The way back is aimed afresh on every update, so the weapon follows an owner who moves.
        const double a = AngleTo(*this, owner);
        Vx = Trunc(std::sin(a) * 150);
        Vy = Trunc(std::cos(a) * 150);
    }
    if (Hit(5, s == 362 ? 30 : 50)) {
        HitStop = 1;
        CEffect::GetInstance().StartShake(-4, 4, 0, 0, Facing == 1 ? 2 : -2, 0, 4);
    }
    // The catch zone is almost 200 units wide, more than one step of 150, so the weapon cannot
    // jump across an owner who stands still.
    if (s == 363 && std::abs(owner.X - X) < 100 && std::abs(owner.Y - Y) < 100) {
        ChangeState(0);
        owner.SetForm(1);
    }
    if (s == 362) {
        SetupTrailCounted(std::abs(Vx) / 40, std::abs(Vx) / 20, DrawLayer + 1, 40, 4);
    } else {
        SpinBlur(-0.9 * Facing, 3.0 * Facing, 20);
    }
}

void CCharacterAttackEffect::SpinBlur(double turn, double fan, int32_t rampCount) {
    // Ten afterimages where the move ends, fanned from the trail's start
    // angle to the new rotation; no ramp is left for the move itself.
    Rotation += turn;
    // With facing 1 a rotation of 0 becomes -0.9 and the fan of 3.0 starts at 2.1.
    TrailFromRotation = Rotation + fan;
    SetupTrail(rampCount, DrawLayer + 1, 100, 30);
    EmitTrailRamp(X + Vx, X + Vx, Y + Vy, Y + Vy, 10);
    SetupTrail(0, DrawLayer + 1, 100, 30);
}

// --- the shots ---------------------------------------------------------------------

CCharacter* CCharacterAttackEffect::Hit(AttackType type, int32_t power) {
    // Inverting the own team bits reaches all other teams: an enemy's object, with mask 2, hits
    // heroines and not enemies.
    return AttackTargets(&MainCharacterList(), ~TeamMask, type, power);
}

bool CCharacterAttackEffect::HitAndVanish(AttackType type, int32_t power) {
    // AttackTargets finishes its walk first, so a shot damages all the targets it overlaps in that
    // update before it vanishes.
    if (!Hit(type, power)) return false;
    ChangeState(0);
    return true;
}

void CCharacterAttackEffect::RemoveOffScreen() {
    if (!IsNearScreen()) ChangeState(0);
}

void CCharacterAttackEffect::SparkTrail() {
    TrailTemplateData glow;
    glow.layer = DrawLayer;
    glow.alpha = 40;
    glow.fadeStep = 4;
    glow.lifetime = 65535;
    glow.sheetX = glow.sheetY = 32;
    glow.spriteLeft = glow.spriteTop = -32;
    glow.spriteRight = glow.spriteBottom = 31;
    glow.texture = 486;
    SetTrailTemplate(4, 0, glow);
}

void CCharacterAttackEffect::WaterTrail() { SetupTrail(5, DrawLayer - 1, 40, 4); }

void CCharacterAttackEffect::Shot() {
    const int32_t s = State;
    if (s == 380) {
        ApplyGravity();
        Hit(16, 100);
    } else if (s == 390) {
        // From alpha 0 this reaches 255 on the ninth update: eight steps make 240 and the next is
        // capped.
        ColorA = ColorA + 30 > 255 ? 255 : ColorA + 30;
    } else if (s == 391) {
        if (!ApplyGravity()) ChangeState(392);
        if (Hit(18, 100)) {
            // A hit that defeats her leaves no pieces.
            const CCharacter* h = Heroine();
            ChangeState(h && h->Hp == 0 ? 0 : 392);
        }
    } else if (In(s, 393, 395)) {
        // A piece that is still rising is kept when ApplyGravity returns false; only one that has
        // stopped rising is removed. States 396 to 398 just lose their sideways speed instead.
        if (!ApplyGravity() && Vy >= 0) ChangeState(0);
        RemoveOffScreen();
    } else if (In(s, 396, 398)) {
        if (!ApplyGravity()) Vx = 0;
        RemoveOffScreen();
    } else if (s == 430 || s == 470 || s == 630 || s == 631) {
        HitAndVanish(s == 430 ? 21 : s == 470 ? 25 : 34, 100);
        RemoveOffScreen();
        if (s == 430) SparkTrail();
    } else if (s == 440 || s == 650 || s == 660 || s == 670) {
        // State 650 shares this branch but flies without gravity.
        if (s != 650) ApplyGravity();
        HitAndVanish(s == 440 ? 21 : s == 670 ? 35 : 41, 100);
        RemoveOffScreen();
        UpdateRotation();
        SparkTrail();
    } else if (s == 450 || s == 451) {
        if (!ApplyGravity()) ChangeState(0);
        HitAndVanish(23, 100);
        RemoveOffScreen();
        UpdateRotation();
    } else if (s == 460) {
        // Adds the 10 set by ChangeState directly, so MaxFall does not limit this fall, and a hit
        // does not end the object.
        Vy += GravityNum;
        Hit(32, 100);
        RemoveOffScreen();
        SpinBlur(0.9 * Facing, -2.0 * Facing, 10);
    } else if (In(s, 480, 483)) {
        Hit(27, 100);
        // Ends the rise of 40 per update once the orb is above world height 3840, which is six map
        // cells.
        if (GetWorldY() < 3840) Vy = 0;
    } else if (In(s, 484, 487)) {
        Hit(27, 100);
        RemoveOffScreen();
    } else if (In(s, 564, 571) || In(s, 584, 591)) {
        // The off-screen test waits until StateTimer passes 60, so an orb that starts outside the
        // view has time to come in.
        if ((In(s, 568, 571) || In(s, 588, 591)) && !IsNearScreen() && StateTimer > 60) ChangeState(0);
        WaterTrail();
        Hit(27, 100);
    } else if (In(s, 610, 621)) {
        RemoveOffScreen();
    }
    // 392, 490-493, 560-563, 580-583 and 600-602 have no work of their own.
}

void CCharacterAttackEffect::HomingDrop() {
    const int32_t s = State;
    Hit(27, 80);
    if (In(s, 500, 503)) {
        WaterTrail();
        RemoveOffScreen();
        return;
    }
    // The heading is recovered from the current speed, not stored, so other code can redirect a
    // drop by setting Vx and Vy. A drop at rest gets heading 0, straight down.
    double h = std::atan2(static_cast<double>(Vx), static_cast<double>(Vy));
    const CCharacter* heroine = Heroine();
    if (In(s, 510, 513) && heroine) {
        // The difference is brought into 0 to 2 pi to choose the shorter way round. From heading
        // 0, a target at pi/2 gives 1.57 and a turn of +0.09; one at -pi/2 gives 4.71 and a turn
        // of -0.09.
        double d = AngleTo(*this, *heroine) - h;
        while (d < 0.0) d += 2.0 * kPi;
        // Once the remaining turn is below one step the drop locks on: the
        // rows 4 further keep their heading (timers and entry untouched).
        if (d < kPi) {
            h += 0.09;
            // From the next update the drop is in 514 to 517, where it no longer turns and is
            // removed once off screen.
            if (d < 0.09) State += 4;
        } else {
            h -= 0.09;
            if (d + 0.09 > 2.0 * kPi) State += 4;
        }
    }
    // As the game has it: 34, 32, 38, 36, ... from the first update.
    const int32_t speed = (2 * StateTimer + 30) ^ 2;
    Vx = Trunc(std::sin(h) * speed);
    Vy = Trunc(std::cos(h) * speed);
    WaterTrail();
    if (In(s, 514, 517)) RemoveOffScreen();
}

void CCharacterAttackEffect::BigOrb() {
    const int32_t s = State;
    if (In(s, 544, 555)) {
        // The fading orb neither moves nor hits. From alpha 192 it takes 20 updates to reach 0.
        ColorA = ColorA - 10 < 0 ? 0 : ColorA - 10;
        Vx = Vy = 0;
        return;
    }
    if (In(s, 533, 543)) {
        if (const CCharacter* h = Heroine()) {
            const double a = AngleTo(*this, *h);
            // Each speed part changes by at most 1 per update toward a pull of 10, so the orb
            // swings round slowly: going from 10 to -10 takes 20 updates.
            Vx = StepToward(Vx, Trunc(std::sin(a) * 10));
            Vy = StepToward(Vy, Trunc(std::cos(a) * 10));
        }
        FacePlayer();
        if (Hit(27, 100)) ChangeState(544);
        return;
    }
    FacePlayer();  // 520-532
}

void CCharacterAttackEffect::SeedAndThorn() {
    const int32_t s = State;
    if (In(s, 400, 403)) {
        // The distance exceeds the screen height of 4800, so the seed comes down as far as Move
        // lets it within one update.
        Move(0, 5000);
        // About one particle an update: 0-2 one, 3 two, 4 none.
        const int32_t vyLow = s <= 401 ? -50 : -120;
        auto particle = [&](int32_t state) {
            SpawnRandomActor4(state, Facing, X - 50, X + 50, Y, Y, -20, 20, vyLow, -20);
        };
        switch (plat::Random() % 5) {
            case 0: particle(270); break;
            case 1: particle(280); break;
            case 2: particle(290); break;
            case 3:
                particle(300);
                particle(310);
                break;
            default: break;
        }
    } else if (s == 404) {
        // Y is written directly, without Move, so no collision check stops the thorn. From Y 4000
        // it passes the top on the 21st update, at -200, and then sinks at the same pace.
        Y -= 200;
        Hit(19, 100);
        if (Y < 0) ChangeState(405);
    } else if (s == 405) {
        Y += 200;
        Hit(19, 100);
        CCharacter* seed = Links[0];
        // Back at the seed the three go together; a thorn whose seed is gone
        // goes at once with its stalk.
        if (!seed || Y > seed->Y) {
            // GrowStalk registers the stalk on a fresh thorn, which puts it in the first back
            // link.
            CCharacter* stalk = BackLinks[0];
            ChangeState(0);
            if (seed) seed->ChangeState(0);
            if (stalk) stalk->ChangeState(0);
        }
    } else if (s == 406) {
        // The link reads null once the thorn has been deleted, and the stalk then goes too.
        if (!Links[0]) {
            ChangeState(0);
            return;
        }
        FollowParent();
    }
}

void CCharacterAttackEffect::BranchArm() {
    // Both arms go through the same steps; only the base differs, and it decides whether step 1
    // follows the heroine's height.
    const int32_t base = State >= 420 ? 420 : 410, step = State - base;
    CCharacter* h = Heroine();
    auto carry = [&] {
        if (!h) return;
        // Called after the arm has moved, so she keeps a fixed offset from it in the same update.
        h->X = X - 320 * Facing;
        h->Y = Y - 120;
    };
    switch (step) {
        case 0:
            X += 60 * Facing;
            // The limits lie 960 from either edge of the 6400-wide screen, so the test serves arms
            // coming from both sides.
            if (X > 960 && X < 5440) ChangeState(State + 1);
            break;
        case 1:
            if (base == 420 && h) {
                // A band of 20 either way keeps the arm from jittering: at Y 2000 it stays put for
                // a heroine at 2010.
                if (h->Y > Y + 20) Y += 20;
                else if (h->Y < Y - 20) Y -= 20;
            }
            break;
        case 2: X -= 90 * Facing; break;
        case 3:
            // Only a heroine this strike has just defeated is grabbed; the
            // strike's timer runs on.
            if (Hit(20, 100) && h && h->Hp == 0) SetMotion(State + 2);
            X += 300 * Facing;
            break;
        case 4:
            X -= 80 * Facing;
            // Ends the arm 200 units beyond either edge of the screen.
            if (X < -200 || X > 6600) ChangeState(0);
            break;
        case 5:
            X += 300 * Facing;
            carry();
            break;
        case 6:
            Y += 20;
            carry();
            if (Y > 4400) {
                // The heroine gets a state of her own before the arm goes, since nothing carries
                // her after that. Without a heroine the arm still sinks and ends.
                if (h) h->ChangeState(181);
                ChangeState(0);
            }
            break;
        default: break;
    }
}
