// Actor movement and solid collision: terrain is whatever actor's current
// row has a solid shape; the solid tests walk the main list's actors that can
// be solid, in list order.
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "character/character.h"
#include "character/stage_view.h"
#include "game/game_main.h"

namespace {

// Solids are tested once after each step; a longer step could carry a small body past a thin solid
// between two tests.
constexpr int32_t kStepUnits = 100;   // Move advances at most this far at a time
constexpr int32_t kClimbLift = 50;    // one lift of a climb
constexpr int32_t kClimbLifts = 6;    // up to 300 units
constexpr int32_t kFollowStep = 10;   // ground follow: steps of 10 ..
constexpr int32_t kFollowSteps = 28;  // .. up to 280 units
// Dropping to the ground gives up below the pit line: nothing is solid there.
constexpr int32_t kDropLimitY = 6400;

struct Range {
    int32_t lo, hi;
};

// Facing -1 mirrors a box and swaps its ends: -100 and 300 at X 1000 become 1100 and 700, which
// must be put in order before an overlap test.
Range Sorted(int32_t a, int32_t b) { return a <= b ? Range{a, b} : Range{b, a}; }

bool Overlaps(Range a, Range b) { return IntervalsOverlap(a.lo, a.hi, b.lo, b.hi); }

// The own body box in place.
struct Body {
    bool empty;
    Range x, y;
    int32_t upper, lower;  // Y + y1, Y + y2
};

// Facing mirrors x only. A box with no width or no height is empty, and the solid tests then find
// no contact for it.
Body BodyOf(const CCharacter& c) {
    const int32_t* b = c.CurrentRow().BodyBox;
    Body body;
    body.empty = b[0] == b[1] || b[2] == b[3];
    body.x = Sorted(b[0] * c.Facing + c.X, b[1] * c.Facing + c.X);
    body.y = Sorted(b[2] + c.Y, b[3] + c.Y);
    body.upper = c.Y + b[2];
    body.lower = c.Y + b[3];
    return body;
}

// The solid shape in place, with its edge heights at a point.
struct Solid {
    const CCharacterMotion* row;
    const CCharacter* owner;
    Range x;

    bool Empty() const { return !row->HasSolidShape(); }
    // Height of a sloped edge at p, held at the end heights outside the shape. With x 0 to 1000,
    // words 0 and 200 and owner Y 3000, p 250 gives 3000 + 200 * 250 / 1000 = 3050. The 64-bit
    // product keeps wide shapes from overflowing.
    int32_t Edge(int32_t leftWord, int32_t rightWord, int32_t p) const {
        if (p < x.lo) return owner->Y + leftWord;
        if (p > x.hi) return owner->Y + rightWord;
        int64_t span = static_cast<int64_t>(x.hi) - x.lo;
        return owner->Y + leftWord + static_cast<int32_t>((static_cast<int64_t>(rightWord) - leftWord) * (p - x.lo) / span);
    }
    int32_t Top(int32_t p) const { return Edge(row->SolidTopLeft, row->SolidTopRight, p); }
    int32_t Bottom(int32_t p) const { return Edge(row->SolidBottomLeft, row->SolidBottomRight, p); }
};

// Holds pointers to the actor and its current row, so use the result before the actor moves or
// changes state.
Solid SolidOf(const CCharacter& c) {
    const CCharacterMotion& r = c.CurrentRow();
    return Solid{&r, &c, Sorted(r.SolidLeft * c.Facing + c.X, r.SolidRight * c.Facing + c.X)};
}

// The own body (not empty) against another actor's solid shape, the edge
// heights taken at the own x.
bool BodyOverlapsSolid(const Body& body, int32_t x, const CCharacter& other) {
    const CCharacterMotion& r = other.CurrentRow();
    if (!r.HasSolidShape()) return false;
    const Solid solid{&r, &other, Sorted(r.SolidLeft * other.Facing + other.X, r.SolidRight * other.Facing + other.X)};
    if (!Overlaps(body.x, solid.x)) return false;
    return Overlaps(body.y, Sorted(solid.Top(x), solid.Bottom(x)));
}

}  // namespace

// Expects each pair in ascending order. Touching ends do not overlap: 0 to 10 and 10 to 20 give
// false, so a body resting exactly on a surface is not inside it. The last clause is for equal
// intervals, which the strict comparisons miss.
bool IntervalsOverlap(int32_t a, int32_t b, int32_t c, int32_t d) {
    return (c < a && a < d) || (a < c && c < b) || (c < b && b < d) || (a < d && d < b) || (a == c && b == d);
}

// --- solid tests ------------------------------------------------------------

bool CCharacter::OverlapsSolid(const CCharacter* other) const {
    if (!other || other == this) return false;
    const Body body = BodyOf(*this);
    return !body.empty && BodyOverlapsSolid(body, X, *other);
}

CCharacter* CCharacter::FindOverlappingSolid() {
    // Taken once for the whole search. The first match in list order is returned, not the nearest
    // or deepest.
    const Body body = BodyOf(*this);
    if (body.empty) return nullptr;
    for (CCharacterList::Walk w(MainCharacterList().SolidActors()); CCharacter* a = w.Next();) {
        if (a != this && BodyOverlapsSolid(body, X, *a)) return a;
    }
    return nullptr;
}

bool CCharacter::OverlapsBody(const CCharacter* other) const {
    if (!other || other == this) return false;
    Body mine = BodyOf(*this), theirs = BodyOf(*other);
    if (mine.empty || theirs.empty) return false;
    return Overlaps(mine.x, theirs.x) && Overlaps(mine.y, theirs.y);
}

bool CCharacter::IsInAir() {
    // A rising actor counts as airborne even while its feet still touch, so a jump is not
    // cancelled on its first frame.
    if (Vy < 0) return true;
    Body body = BodyOf(*this);
    if (body.empty) return true;
    for (CCharacterList::Walk w(MainCharacterList().SolidActors()); CCharacter* a = w.Next();) {
        if (a == this) continue;
        Solid solid = SolidOf(*a);
        if (solid.Empty()) continue;
        // Standing needs the feet at exactly the surface height below X; one unit above or inside
        // counts as air. Move backs out one unit at a time to end on that height.
        if (solid.Top(X) == body.lower && Overlaps(body.x, solid.x)) return false;
    }
    return true;
}

// The side is the one of this actor's body: 1 its upper edge, 4 its lower edge, 2 its left, 3 its
// right. Upper and lower contact read the slope at X, left and right contact use the edge heights
// at that end of the solid.
bool CCharacter::TouchesSolidOf(const CCharacter* other, int32_t side) const {
    if (!other || other == this) return false;
    Body body = BodyOf(*this);
    if (body.empty) return false;
    Solid solid = SolidOf(*other);
    if (solid.Empty()) return false;
    const CCharacterMotion& r = *solid.row;
    switch (side) {
        case 1: return body.upper == solid.Bottom(X) && Overlaps(body.x, solid.x);
        case 4: return body.lower == solid.Top(X) && Overlaps(body.x, solid.x);
        case 2:
            return body.x.lo == solid.x.hi &&
                   Overlaps(body.y, Sorted(other->Y + r.SolidTopRight, other->Y + r.SolidBottomRight));
        case 3:
            return body.x.hi == solid.x.lo &&
                   Overlaps(body.y, Sorted(other->Y + r.SolidTopLeft, other->Y + r.SolidBottomLeft));
        default: return false;
    }
}

int32_t CCharacter::TouchedSide(const CCharacter* other) const {
    // Contact at a bare corner gives 0, because each side also needs a real overlap along the
    // other axis.
    for (int32_t side : {1, 4, 2, 3}) {
        if (TouchesSolidOf(other, side)) return side;
    }
    return 0;
}

bool CCharacter::TouchesSolid(int32_t side) {
    for (CCharacterList::Walk w(MainCharacterList().SolidActors()); CCharacter* a = w.Next();) {
        if (TouchesSolidOf(a, side)) return true;
    }
    return false;
}

bool CCharacter::TouchesAnySolidSide() {
    return TouchesSolid(1) || TouchesSolid(4) || TouchesSolid(2) || TouchesSolid(3);
}

bool CCharacter::IsRider(const CCharacter* other) const {
    if (!other || other == this) return false;
    Solid solid = SolidOf(*this);
    if (solid.Empty()) return false;
    Body body = BodyOf(*other);
    return body.lower == solid.Top(other->X) && Overlaps(body.x, solid.x);
}

void CCharacter::CarryRiders(CCharacterList* list) {
    if (!list) return;
    for (CCharacterList::Walk w(*list); CCharacter* a = w.Next();) {
        // IsRider wants exact contact, so call this before the carrier itself moves up or down.
        // Riders go through their own Move and can be stopped by walls.
        if (IsRider(a)) a->Move(Vx, Vy);
    }
}

// --- Move ---------------------------------------------------------------------

void CCharacter::Move(int32_t dx, int32_t dy) {
    // Move walks the distance in single-axis steps and settles collisions after each one. ax and
    // ay are the distances to cover, doneX and doneY the parts used up; setting both of a pair to
    // 0 ends that axis while the other carries on.
    const int32_t sx = dx >= 0 ? 1 : -1;
    const int32_t sy = dy >= 0 ? 1 : -1;
    int64_t ax = std::llabs(static_cast<int64_t>(dx));
    int64_t ay = std::llabs(static_cast<int64_t>(dy));
    int64_t doneX = 0, doneY = 0;
    // Sampled before the first step: only an actor that started on the ground, or lands during
    // this move, may climb ledges and follow slopes.
    bool grounded = !IsInAir();
    PrevX = X;
    PrevY = Y;

    // Grounded actors follow the ground down a little after a horizontal
    // step; off an edge they keep their height and fall by gravity.
    auto followGround = [&] {
        if (!grounded || !IsInAir()) return;
        const int32_t keptY = Y;
        // Sinks by tens until a solid is hit, then rises by single units, which leaves the feet
        // exactly on the surface. With nothing in reach, the old height comes back.
        for (int32_t i = 0; i < kFollowSteps; ++i) {
            Y += kFollowStep;
            if (FindOverlappingSolid()) {
                while (FindOverlappingSolid()) --Y;
                return;
            }
        }
        Y = keptY;
    };

    while (ax + ay > 0 && doneX + doneY < ax + ay) {
        bool horizontal;
        // The axis with the smaller finished percentage goes next, and a tie goes to the vertical.
        // For dx 300 and dy 100 that is one step down, then three across, at 0, 33 and 66 percent.
        if (ay == 0) horizontal = true;
        else if (ax == 0) horizontal = false;
        else horizontal = doneX * 100 / ax < doneY * 100 / ay;

        if (!horizontal) {
            Y += kStepUnits * sy;
            doneY += kStepUnits;
            // Trims the last step: a distance of 250 runs as 100, 100 and 50.
            if (doneY > ay) {
                Y -= static_cast<int32_t>(doneY - ay) * sy;
                doneY = ay;
            }
            while (CCharacter* s = FindOverlappingSolid()) {
                // Landing partway through lets the remaining horizontal steps climb and follow the
                // ground.
                if (Vy > 0 && !grounded) grounded = true;
                while (OverlapsSolid(s)) Y -= sy;
                // Only a hit on the last vertical step stops the fall. After an earlier hit the
                // remaining steps still run, since a horizontal step in between may have cleared
                // the obstacle.
                if (doneY == ay) {
                    Vy = 0;
                    ay = doneY = 0;
                }
            }
            continue;
        }

        X += kStepUnits * sx;
        doneX += kStepUnits;
        if (doneX > ax) {
            X -= static_cast<int32_t>(doneX - ax) * sx;
            doneX = ax;
        }
        CCharacter* s = FindOverlappingSolid();
        while (s) {
            if (grounded) {
                const int32_t keptY = Y;
                CCharacter* t = s;
                bool free = false;
                // Tries to step up onto the obstacle. For a ledge 120 higher, three lifts reach
                // 150, the tens bring the body down until it dips in, and single units raise it to
                // exactly 120. If a lift runs into another solid, that one becomes the ledge to
                // clear.
                for (int32_t lift = 0; lift < kClimbLifts && !free; ++lift) {
                    Y -= kClimbLift;
                    if (OverlapsSolid(t)) continue;
                    if (CCharacter* other = FindOverlappingSolid()) {
                        t = other;
                        continue;
                    }
                    while (!OverlapsSolid(t)) Y += 10;
                    while (OverlapsSolid(t)) --Y;
                    free = true;
                }
                if (free) break;
                // Too high to climb: back to the old height before the step is undone sideways.
                Y = keptY;
            }
            // Blocked by the actor this step ran into: back out and stop.
            while (OverlapsSolid(s)) X -= sx;
            Vx = 0;
            ax = doneX = 0;
            // Backing out may leave the body inside another solid, so the loop repeats until none
            // is found.
            s = FindOverlappingSolid();
        }
        followGround();
    }
    EmitTrails();
}

void CCharacter::DropToGround() {
    while (IsInAir() && Y < kDropLimitY) Move(0, 100);
}

// --- gravity, hover, speed ------------------------------------------------------

int32_t CCharacter::GravityStep() {
    assert(GravityDen >= 1);
    if (GravityDen < 1) return 0;
    // Carries the fraction between calls so that whole units add up to the exact rate: 10 over 3
    // gives 3, 3, 4 and then repeats.
    GravityRemainder += GravityNum;
    if (GravityRemainder < GravityDen) return 0;
    int32_t whole = GravityRemainder / GravityDen;
    GravityRemainder -= whole * GravityDen;
    return whole;
}

int32_t CCharacter::HoverStep() {
    assert(HoverDen >= 1);
    if (HoverDen < 1) return 0;
    HoverRemainder += HoverNum;
    if (HoverRemainder < HoverDen) return 0;
    int32_t whole = HoverRemainder / HoverDen;
    HoverRemainder -= whole * HoverDen;
    return whole;
}

bool CCharacter::ApplyGravity() {
    // Changes only Vy; the caller's Move does the falling. The result tells whether the actor was
    // in the air before this call.
    bool inAir = IsInAir();
    if (!inAir) {
        Vy = 0;
        GravityRemainder = 0;
    } else if (Vy < MaxFall) {
        // Reached only below MaxFall, so the cap limits what gravity adds and does not slow an
        // actor already falling faster.
        Vy += GravityStep();
        if (Vy > MaxFall) Vy = MaxFall;
    }
    return inAir;
}

bool CCharacter::ApplyGravityScaled(int32_t num, int32_t den) {
    // After the swaps the parameters hold the actor's own values, which are put back below.
    // GravityRemainder is not swapped and carries over.
    std::swap(num, GravityNum);
    std::swap(den, GravityDen);
    bool inAir = ApplyGravity();
    GravityNum = num;
    GravityDen = den;
    return inAir;
}

bool CCharacter::ApplyGravityCapped(int32_t num, int32_t den, int32_t maxFall) {
    std::swap(maxFall, MaxFall);
    bool inAir = ApplyGravityScaled(num, den);
    MaxFall = maxFall;
    return inAir;
}

void CCharacter::ResetHover() {
    // Starts at full speed downwards with the pull upwards, so the actor slows, turns and rises.
    HoverSpeed = HoverMax;
    HoverDirection = -1;
    HoverRemainder = 0;
}

bool CCharacter::Hover() {
    int32_t d = HoverDirection;
    HoverSpeed += HoverStep() * d;
    // The pull turns once the speed has passed the limit: with HoverMax 10 and steps of 1 it
    // swings between 11 and -11. Y is changed directly, without the solid tests of Move.
    if (HoverSpeed * d > HoverMax) HoverDirection = -d;
    Y += HoverSpeed;
    return true;
}

int32_t CCharacter::AccelerateX(int32_t target, int32_t step, bool absolute, bool brake) {
    // A relative target is mirrored by Facing. Without brake, an actor already faster than a
    // nonzero target in its direction keeps its speed: Vx 500 with target 300 stays 500, while
    // with brake and step 50 it becomes 450. Passing the target is cut back to it.
    int32_t t = absolute ? target : target * Facing;
    if (Vx < t && !(t < 0 && !brake)) {
        Vx += step;
        if (Vx > t) Vx = t;
    }
    if (Vx > t && !(t > 0 && !brake)) {
        Vx -= step;
        if (Vx < t) Vx = t;
    }
    return t;
}

int32_t CCharacter::AccelerateXAbsolute(int32_t target, int32_t step) { return AccelerateX(target, step, true, true); }
int32_t CCharacter::AccelerateXForward(int32_t target, int32_t step) { return AccelerateX(target, step, false, true); }

void CCharacter::ApplyFriction(int32_t step) {
    // Stopping at or below one step keeps Vx from swinging around zero: 25 with step 10 goes 15,
    // 5, 0.
    if (std::abs(Vx) <= step) Vx = 0;
    else Vx += Vx > 0 ? -step : step;
}

// --- stage and screen -----------------------------------------------------------

bool CCharacter::ClampToStage() {
    const int32_t scrollX = StageScrollX();
    const int32_t left = -scrollX;
    int32_t right = StageWidthCells() * 640 - scrollX;
    // X is relative to the scroll, so the right limit is the stage's end or 6400, whichever comes
    // first. Twenty cells at scroll 3000 end at 9800 and are cut to 6400.
    if (right > 6400) right = 6400;
    Body body = BodyOf(*this);
    if (body.x.lo < left) X += left - body.x.lo;
    // Measured again because X may just have changed. For a body wider than the room, the right
    // limit wins.
    body = BodyOf(*this);
    if (body.x.hi > right) X -= body.x.hi - right;
    return true;
}

bool CCharacter::IsNearScreen() const { return X >= -1280 && X <= 7680 && Y >= -1280 && Y <= 6080; }
bool CCharacter::IsInKeepArea() const { return X >= -3000 && X <= 9400 && Y >= -3000 && Y <= 7800; }
int32_t CCharacter::GetWorldX() const { return X + StageScrollX(); }
int32_t CCharacter::GetWorldY() const { return Y + StageScrollY(); }
void CCharacter::SetWorldX(int32_t x) { X = x - StageScrollX(); }
void CCharacter::SetWorldY(int32_t y) { Y = y - StageScrollY(); }

void CCharacter::FacePlayer() {
    const CCharacter* player = GetGameMain().m_player;
    if (!player) return;
    // At equal X the old facing stays.
    if (X < player->X) Facing = 1;
    else if (X > player->X) Facing = -1;
}

void CCharacter::AimAt(const CCharacter* target, int32_t speed) {
    if (!target) return;
    // With x passed first, angle 0 points down and sine gives Vx, cosine Vy. A target at the same
    // point gives angle 0, so the shot goes straight down.
    double a = std::atan2(static_cast<double>(target->GetAimX() - X), static_cast<double>(target->GetAimY() - Y));
    Vx = static_cast<int32_t>(speed * std::sin(a));
    Vy = static_cast<int32_t>(speed * std::cos(a));
}

bool CCharacter::TurnTowards(const CCharacter* target, int32_t speed, double rate) {
    constexpr double kPi = 3.14159265358979323846;
    double cur = std::atan2(static_cast<double>(Vx), static_cast<double>(Vy));
    double want = target ? std::atan2(static_cast<double>(target->GetAimX() - X),
                                      static_cast<double>(target->GetAimY() - Y))
                         : std::atan2(static_cast<double>(Facing), 0.0);
    // Brought into 0 to 2 pi: below pi the shorter turn is to add, otherwise to subtract. From 170
    // to -170 degrees d is 20, so the angle grows through 180.
    double d = want - cur;
    while (d < 0.0) d += 2.0 * kPi;
    double next;
    // A remaining turn smaller than rate goes straight to the wanted angle, which prevents
    // swinging around it. The speed is then rebuilt from the speed argument, whatever it was
    // before.
    if (d < kPi) next = d < rate ? want : cur + rate;
    else next = 2.0 * kPi - d < rate ? want : cur - rate;
    Vx = static_cast<int32_t>(speed * std::sin(next));
    Vy = static_cast<int32_t>(speed * std::cos(next));
    return true;
}
