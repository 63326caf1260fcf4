// Drawing an actor, its parallax scroll, attachment to a parent, and the
// afterimage trails.
#include <cmath>

#include "character/character.h"
#include "character/character_factory.h"
#include "character/stage_view.h"
#include "engine/graphics.h"

namespace {

constexpr CharacterKind kKindAfterimage = 0x3001;

struct Fraction {
    int32_t num, den;
};

// The share of the camera step an actor moves by, per parallax layer.
Fraction ParallaxFraction(int32_t layer) {
    // A smaller share makes a layer scroll more slowly and so look farther away. Layer 0 and
    // unlisted layers move with the full camera step.
    switch (layer) {
        case 0: return {1, 1};
        case 1: return {1, 16};
        case 2: return {1, 8};
        case 3: return {1, 4};
        case 4: return {1, 3};
        case 5: return {1, 2};
        case 6: return {2, 3};
        case 9: return {0, 1};  // fixed to the screen
        default: return {1, 1};
    }
}

uint32_t PackColor(int32_t a, int32_t r, int32_t g, int32_t b) {
    // The masks keep an out-of-range channel from spilling into its neighbours; only its low 8
    // bits count, so 256 packs as 0.
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

}  // namespace

void CCharacter::Draw() {
    const CCharacterMotion& r = CurrentRow();
    if (r.Texture < 0) return;  // a row the table does not write
    // Sprite edges are inclusive, hence the + 1.
    const int32_t w = r.SpriteRight - r.SpriteLeft + 1;
    const int32_t h = r.SpriteBottom - r.SpriteTop + 1;
    // Positions are in tenths of a pixel, while sprite edges are in pixels from the actor's
    // anchor. Facing left mirrors the sprite about that anchor: with X = 1000, left -10 and right
    // 20, the left edge is at 90 facing right and at 80 facing left, before the playfield origin
    // is added.
    const int32_t screenX = (Facing == 1 ? X / 10 + r.SpriteLeft : X / 10 - r.SpriteRight) + PlayfieldOriginX();
    const int32_t screenY = Y / 10 + r.SpriteTop + PlayfieldOriginY();
    // While the timer runs, one value in three hides the sprite; a timer of 0 always draws.
    if (BlinkTimer % 3 == 2) return;

    SpriteDrawState& ds = g_drawState;
    ds.flip = static_cast<float>(Facing);
    ds.angle = static_cast<float>(Rotation);
    // The pivot is the anchor measured from the sprite's top left corner, so rotation and scaling
    // leave the actor's position in place.
    ds.pivotX = static_cast<float>(-r.SpriteLeft);
    ds.pivotY = static_cast<float>(-r.SpriteTop);
    ds.scaleX = static_cast<float>(ScaleX);
    ds.scaleY = static_cast<float>(ScaleY);
    ds.color = PackColor(ColorA, ColorR, ColorG, ColorB);
    ds.blendMode = BlendMode;
    const bool flash = FlashTimer % 3 == 1;
    if (flash) {
        ds.colorMode = 1;
        ds.textureFactor = 0xFFFFFFFFu;
    }
    DrawSprite(screenX, screenY, r.Texture, r.SheetX + r.SpriteLeft, r.SheetY + r.SpriteTop, w, h);
    if (flash) {
        // The draw state is shared by all sprites and Draw sets colorMode only for a flash, so it
        // must be put back or the following sprites would flash too.
        ds.colorMode = 0;
        ds.textureFactor = 0xFFFFFFFFu;
    }
}

void CCharacter::ScrollBy(int32_t dx, int32_t dy) {
    const Fraction f = ParallaxFraction(ParallaxLayer);
    // The remainder carries the fraction lost by the division into the next call, so slow layers
    // don't drift. At a share of 1/4, two steps of 10 move the actor 2 with remainder 2, then 12 /
    // 4 = 3: together 5, exactly a quarter of 20. Negative steps work alike, as quotient and
    // remainder both take the sign.
    int64_t q = static_cast<int64_t>(f.num) * dx + ScrollRemainderX;
    X -= static_cast<int32_t>(q / f.den);
    ScrollRemainderX = static_cast<int32_t>(q % f.den);
    q = static_cast<int64_t>(f.num) * dy + ScrollRemainderY;
    Y -= static_cast<int32_t>(q / f.den);
    ScrollRemainderY = static_cast<int32_t>(q % f.den);
}

void CCharacter::FollowParent() {
    const CCharacter* parent = Links[0];
    if (!parent) return;
    const double a = parent->Rotation;
    // The offset is mirrored and scaled in the parent's frame first and rotated afterwards. An
    // offset of (100, 0) on an unscaled parent facing right and turned a quarter circle ends up at
    // (0, 100), straight below it.
    const double ox = static_cast<double>(AttachOffset[0] * parent->Facing) * parent->ScaleX;
    const double oy = static_cast<double>(AttachOffset[1]) * parent->ScaleY;
    X = parent->X + static_cast<int32_t>(ox * std::cos(a) - oy * std::sin(a));
    Y = parent->Y + static_cast<int32_t>(ox * std::sin(a) + oy * std::cos(a));
    Rotation = Facing * RelativeAngle + a;
}

// Angle 0 points up and grows clockwise on screen: moving right gives a quarter turn, moving down
// a half turn. An actor at rest gets 0.
void CCharacter::UpdateRotation() {
    // Negate as an integer: atan2(0.0, -0.0) would turn a resting sprite over.
    Rotation = std::atan2(static_cast<double>(Vx), static_cast<double>(-Vy));
}

// --- attachment tween -----------------------------------------------------------

int32_t CCharacter::SetTween(int32_t xFrom, int32_t xTo, int32_t yFrom, int32_t yTo, double scaleXFrom,
                             double scaleXTo, double scaleYFrom, double scaleYTo, int32_t layerFrom,
                             int32_t layerTo, double angleFrom, double angleTo, int32_t length, int32_t easing) {
    TweenOffsetX[0] = xFrom;
    TweenOffsetX[1] = xTo;
    TweenOffsetY[0] = yFrom;
    TweenOffsetY[1] = yTo;
    TweenScaleX[0] = scaleXFrom;
    TweenScaleX[1] = scaleXTo;
    TweenScaleY[0] = scaleYFrom;
    TweenScaleY[1] = scaleYTo;
    TweenLayer[0] = layerFrom;
    TweenLayer[1] = layerTo;
    TweenAngle[0] = angleFrom;
    TweenAngle[1] = angleTo;
    // Only the angle takes its starting value at once; offset, scale and layer keep their old
    // values until the first UpdateTween.
    RelativeAngle = angleFrom;
    TweenStep = 0;
    TweenLength = length;
    TweenEasing = easing;
    return length;
}

void CCharacter::UpdateTween() {
    if (!Links[0]) return;
    // The step advances before the values are computed, so the last step lands exactly on the end
    // values. Later calls keep writing those end values, overriding any other change to DrawLayer,
    // scale or attachment while a parent is linked.
    if (TweenStep < TweenLength) ++TweenStep;
    const int64_t s = TweenStep, n = TweenLength;
    int64_t p, t;
    switch (TweenEasing) {
        case 1:  // accelerating: 0 + 1 + .. + (step - 1)
            // For a length of 4, p runs 0, 1, 3, 6 out of 6, so the first step does not move yet.
            p = s * (s - 1) / 2;
            t = n * (n - 1) / 2;
            break;
        case 2:  // decelerating: length + (length - 1) + .. (step terms)
            // For a length of 4, p runs 4, 7, 9, 10 out of 10.
            p = s * n - s * (s - 1) / 2;
            t = n * (n + 1) / 2;
            break;
        default:
            p = s;
            t = n;
            break;
    }
    if (t == 0) return;  // a tween without length has nowhere to go
    auto lerpInt = [&](const int32_t (&v)[2]) {
        // Multiplying before dividing keeps the precision, and 64 bits keep the product from
        // overflowing. The change is cut toward zero: from 100 to 0 at 1/6 gives 100 - 16 = 84.
        return static_cast<int32_t>(v[0] + (static_cast<int64_t>(v[1]) - v[0]) * p / t);
    };
    auto lerp = [&](const double (&v)[2]) {
        return v[0] + (v[1] - v[0]) * static_cast<double>(p) / static_cast<double>(t);
    };
    AttachOffset[0] = lerpInt(TweenOffsetX);
    AttachOffset[1] = lerpInt(TweenOffsetY);
    DrawLayer = lerpInt(TweenLayer);
    ScaleX = lerp(TweenScaleX);
    ScaleY = lerp(TweenScaleY);
    RelativeAngle = lerp(TweenAngle);
}

// Stays true for an actor that loses its parent midway, since UpdateTween then no longer advances
// the step.
bool CCharacter::IsTweening() const { return TweenStep != TweenLength; }

// --- trails -------------------------------------------------------------------------

void CCharacter::SetTrailTemplate(int32_t rampCount, int32_t spacedCount, const TrailTemplateData& look) {
    TrailRampCount = rampCount;
    TrailSpacedCount = spacedCount;
    TrailTemplate = look;
}

// Captures the current picture, rotation and scale as the trail's end look, with the TrailFrom
// values as its start. Nothing is spawned until EmitTrails runs. There is one template per actor,
// so a second setup before then replaces the first.
void CCharacter::SetupTrail(int32_t rampCount, int32_t layer, int32_t alpha, int32_t fadeStep) {
    const CCharacterMotion& r = CurrentRow();
    TrailTemplateData look;
    look.layer = layer;
    look.rotationTo = Rotation;
    look.rotationFrom = TrailFromRotation;
    look.scaleXTo = ScaleX;
    look.scaleXFrom = TrailFromScaleX;
    look.scaleYTo = ScaleY;
    look.scaleYFrom = TrailFromScaleY;
    look.red = look.green = look.blue = 255;
    look.blendMode = 0;
    look.alpha = alpha;
    look.fadeStep = fadeStep;
    look.scaleStepX = look.scaleStepY = 0.0;
    look.lifetime = 65535;
    look.sheetX = r.SheetX;
    look.sheetY = r.SheetY;
    look.spriteLeft = r.SpriteLeft;
    look.spriteRight = r.SpriteRight;
    look.spriteTop = r.SpriteTop;
    look.spriteBottom = r.SpriteBottom;
    look.texture = r.Texture;
    SetTrailTemplate(rampCount, 0, look);
}

void CCharacter::SetupTrailCounted(int32_t rampCount, int32_t spreadCount, int32_t layer, int32_t alpha,
                                   int32_t fadeStep) {
    SetupTrail(rampCount, layer, alpha, fadeStep);
    TrailSpreadCount = spreadCount;
}

void CCharacter::EmitTrails() {
    // The trail covers the path from the previous position to the present one, so this has to run
    // after the actor has moved and while PrevX and PrevY still hold the old place. Each count is
    // cleared once used, so a trail must be requested again for every emission.
    const int32_t x0 = PrevX, y0 = PrevY, x1 = X, y1 = Y;
    if (TrailRampCount > 0) {
        EmitTrailRamp(x0, x1, y0, y1, TrailRampCount);
        TrailRampCount = 0;
    }
    if (TrailSpacedCount > 0) {
        EmitTrailSpaced(x0, x1, y0, y1, TrailSpacedCount);
        TrailSpacedCount = 0;
    }
    if (TrailSpreadCount > 0) {
        // Two runs close in on the actor from a quarter step ahead and a quarter step behind.
        // Moving from 0 to 100 gives qx = -25, so one goes from 125 to 100 and the other from 75
        // to 100.
        const int32_t qx = (x0 - x1) / 4, qy = (y0 - y1) / 4;
        EmitTrailSpread(x1 - qx, x1, y1 - qy, y1, TrailSpreadCount);
        EmitTrailSpread(x1 + qx, x1, y1 + qy, y1, TrailSpreadCount);
        TrailSpreadCount = 0;
    }
}

namespace {

// The look of afterimage i of n along a path, from the template's from-values
// toward its to-values.
struct TrailStep {
    double rotation, scaleX, scaleY;
};

TrailStep Interpolate(const TrailTemplateData& t, int32_t i, int32_t n) {
    const double k = static_cast<double>(i);
    const double d = static_cast<double>(n);
    return {t.rotationFrom + (t.rotationTo - t.rotationFrom) * k / d, t.scaleXFrom + (t.scaleXTo - t.scaleXFrom) * k / d,
            t.scaleYFrom + (t.scaleYTo - t.scaleYFrom) * k / d};
}

int32_t Along(int32_t from, int32_t to, int32_t i, int32_t n) {
    // Index n is never reached by the loops, so the path stops short of its end, where the actor
    // itself is: 0 to 100 in 4 images gives 0, 25, 50, 75.
    return static_cast<int32_t>(from + (static_cast<int64_t>(to) - from) * i / n);
}

}  // namespace

void CCharacter::EmitTrailRamp(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n) {
    const TrailTemplateData& t = TrailTemplate;
    for (int32_t i = 0; i < n; ++i) {
        const TrailStep look = Interpolate(t, i, n);
        // Opacity climbs toward the actor over one fade step: alpha 200, fade 40 and 4 images give
        // 160, 170, 180, 190.
        const int32_t alpha = t.alpha - t.fadeStep + t.fadeStep * i / n;
        SpawnEffect(Along(x0, x1, i, n), Along(y0, y1, i, n), t.layer, look.rotation, look.scaleX, look.scaleY, t.red,
                    t.green, t.blue, t.blendMode, alpha, t.fadeStep, t.scaleStepX, t.scaleStepY, t.lifetime, t.sheetX,
                    t.sheetY, t.spriteLeft, t.spriteRight, t.spriteTop, t.spriteBottom, t.texture);
    }
}

void CCharacter::EmitTrailSpread(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n) {
    const TrailTemplateData& t = TrailTemplate;
    for (int32_t i = 0; i < n; ++i) {
        const TrailStep look = Interpolate(t, i, n);
        // Integer halves give neighbouring images the same opacity, from about the template's
        // alpha up to nearly twice it: alpha 100 with 8 images runs from 100 to 175. The
        // template's alpha, not its fadeStep, is passed on as the fade step.
        const int32_t alpha = ((i / 2) + (n / 2)) * t.alpha * 2 / n;
        SpawnEffect(Along(x0, x1, i, n), Along(y0, y1, i, n), t.layer, look.rotation, look.scaleX, look.scaleY, t.red,
                    t.green, t.blue, t.blendMode, alpha, t.alpha, t.scaleStepX, t.scaleStepY, t.lifetime, t.sheetX,
                    t.sheetY, t.spriteLeft, t.spriteRight, t.spriteTop, t.spriteBottom, t.texture);
    }
}

void CCharacter::EmitTrailSpaced(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n) {
    const TrailTemplateData& t = TrailTemplate;
    const int32_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const int64_t ax = std::llabs(static_cast<int64_t>(x1) - x0), ay = std::llabs(static_cast<int64_t>(y1) - y0);
    int64_t doneX = 0, doneY = 0;
    int32_t x = x0, y = y0, counter = 0;
    // Walks the path one unit at a time along either axis and drops an image on each n-th pass, so
    // spacing depends on distance, not on speed. From 0 to 30 along X with n = 10, images land at
    // 9, 19 and 29. The counter starts afresh each call.
    while (doneX + doneY < ax + ay) {
        if (++counter >= n) {
            SpawnEffect(x, y, t.layer, t.rotationTo, t.scaleXTo, t.scaleYTo, t.red, t.green, t.blue, t.blendMode,
                        t.alpha, t.fadeStep, t.scaleStepX, t.scaleStepY, t.lifetime, t.sheetX, t.sheetY,
                        t.spriteLeft, t.spriteRight, t.spriteTop, t.spriteBottom, t.texture);
            counter = 0;
        }
        bool horizontal;
        // Steps the axis that has covered the smaller percentage of its way, which keeps the walk
        // near the straight line. The two checks before it also keep the divisions from meeting an
        // ax or ay of 0.
        if (doneY >= ay) horizontal = true;
        else if (doneX >= ax) horizontal = false;
        else horizontal = doneX * 100 / ax < doneY * 100 / ay;
        if (horizontal) {
            x += sx;
            ++doneX;
        } else {
            y += sy;
            ++doneY;
        }
    }
}

CCharacter* CCharacter::SpawnEffect(int32_t x, int32_t y, int32_t layer, double rotation, double scaleX,
                                    double scaleY, int32_t red, int32_t green, int32_t blue, int32_t blendMode,
                                    int32_t alpha, int32_t fadeStep, double scaleStepX, double scaleStepY,
                                    int32_t lifetime, int32_t sheetX, int32_t sheetY, int32_t spriteLeft,
                                    int32_t spriteRight, int32_t spriteTop, int32_t spriteBottom, int32_t texture) {
    CCharacter* e = CreateCharacter(kKindAfterimage);
    if (!e) return nullptr;
    // The effect joins the main list here, before its fields are filled in; callers get the
    // pointer only for further adjustment and may ignore it.
    MainCharacterList().AddTail(e);
    e->X = x;
    e->Y = y;
    e->Facing = Facing;
    e->DrawLayer = layer;
    e->Rotation = rotation;
    e->ScaleX = scaleX;
    e->ScaleY = scaleY;
    e->ColorR = red;
    e->ColorG = green;
    e->ColorB = blue;
    e->BlendMode = blendMode;
    e->ColorA = alpha;
    e->FadeStep = fadeStep;
    e->ScaleStepX = scaleStepX;
    e->ScaleStepY = scaleStepY;
    // Taking the emitter's parallax layer makes the image scroll at the same rate as the actor
    // that left it.
    e->ParallaxLayer = ParallaxLayer;
    e->Vx = 0;
    e->Vy = 0;
    // The picture and lifetime are written into the motion row for the effect's current state, so
    // the effect shows the emitter's sprite instead of one of its own.
    CCharacterMotion& row = e->OwnRow(e->State);
    row.SheetX = sheetX;
    row.SheetY = sheetY;
    row.SpriteLeft = spriteLeft;
    row.SpriteRight = spriteRight;
    row.SpriteTop = spriteTop;
    row.SpriteBottom = spriteBottom;
    row.StateDuration = lifetime;
    row.Texture = texture;
    return e;
}
