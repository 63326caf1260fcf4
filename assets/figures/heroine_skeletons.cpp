// The heroines' skeleton: one set of bones, clothed three ways. Sizes are
// pixels at 1x: standing, her feet rest 29 px below the anchor and the top of
// her head about 20 px above it, the height of her body box.
#include "assets/figures/figure_skeletons.h"

namespace figure {

namespace {

// The pose columns (see figure_skeletons.h).
enum Column {
    kTorso, kHead, kFarUpperArm, kFarForearm, kNearUpperArm, kNearForearm, kFarThigh, kFarShin, kNearThigh,
    kNearShin, kFarFoot, kNearFoot, kNearHand, kHair, kSkirt, kFarHand,
};

// Depths: far limbs behind the body, near ones in front, the head on top.
enum Depth {
    kBackHair = 2, kFarArm = 10, kFarLeg = 12, kTorsoBack = 18, kBody = 20, kNearLeg = 22, kSkirtDepth = 26,
    kHeld = 28, kNearArm = 30, kHeadDepth = 40, kFront = 44,
};

struct Bones {
    int hips, torso, head, hair, skirt;
    int upperArm[2], forearm[2], hand[2];  // 0 far, 1 near
    int held;                              // what the near hand holds, across it
    int thigh[2], shin[2], foot[2];
};

constexpr float kThigh = 10.0f, kShin = 9.5f, kUpperArm = 7.0f, kForearm = 6.0f, kTorsoLength = 13.0f;
constexpr float kHeadRadius = 6.4f;

Bones AddBones(Skeleton& s) {
    Bones b{};
    s.joints = {"torso", "head", "far upper arm", "far forearm", "near upper arm", "near forearm", "far thigh",
                "far shin", "near thigh", "near shin", "far foot", "near foot", "near hand", "hair", "skirt",
                "far hand"};
    b.hips = s.Add({"hips", -1, 0, 0, 180, -1});
    b.torso = s.Add({"torso", b.hips, 0, 0, 0, kTorso});
    b.head = s.Add({"head", b.torso, kTorsoLength + 0.5f, 0.3f, 0, kHead});
    b.hair = s.Add({"hair", b.head, kHeadRadius + 2.0f, -3.0f, 180, kHair});
    b.skirt = s.Add({"skirt", b.hips, 2.0f, 0, 180, kSkirt});
    for (int side = 0; side < 2; ++side) {
        const float back = side == 0 ? -1.2f : 0.6f;
        const int arm = side == 0 ? kFarUpperArm : kNearUpperArm;
        b.upperArm[side] = s.Add({side ? "near upper arm" : "far upper arm", b.torso, kTorsoLength - 2.0f, back, 180, arm});
        b.forearm[side] = s.Add({side ? "near forearm" : "far forearm", b.upperArm[side], kUpperArm, 0, 0, arm + 1});
        b.hand[side] = s.Add({side ? "near hand" : "far hand", b.forearm[side], kForearm, 0, 0,
                              side ? kNearHand : kFarHand});
        const int leg = side == 0 ? kFarThigh : kNearThigh;
        b.thigh[side] = s.Add({side ? "near thigh" : "far thigh", b.hips, 0.5f, side == 0 ? -1.4f : 1.0f, 180, leg});
        b.shin[side] = s.Add({side ? "near shin" : "far shin", b.thigh[side], kThigh, 0, 0, leg + 1});
        b.foot[side] = s.Add({side ? "near foot" : "far foot", b.shin[side], kShin, 0, 90, side ? kNearFoot : kFarFoot});
    }
    // Held upright when the forearm points to the front.
    b.held = s.Add({"held", b.hand[1], 1.2f, 0, -90, -1});
    return b;
}

Part Limb(int bone, float a0, float a1, float r0, float r1, Rgba fill, int depth) {
    Part p;
    p.bone = bone;
    p.kind = ShapeKind::Limb;
    p.a0 = a0;
    p.a1 = a1;
    p.r0 = r0;
    p.r1 = r1;
    p.fill = fill;
    p.depth = depth;
    return p;
}

Part Oval(int bone, float along, float across, float rAlong, float rAcross, Rgba fill, int depth) {
    Part p;
    p.bone = bone;
    p.kind = ShapeKind::Oval;
    p.a0 = along;
    p.c = across;
    p.r0 = rAlong;
    p.r1 = rAcross;
    p.fill = fill;
    p.depth = depth;
    return p;
}

Part Poly(int bone, std::vector<float> points, Rgba fill, int depth) {
    Part p;
    p.bone = bone;
    p.kind = ShapeKind::Poly;
    p.points = std::move(points);
    p.fill = fill;
    p.depth = depth;
    return p;
}

Part Flat(Part p, float outline = 0) {
    p.outline = outline;
    p.shine = 0.3f;
    return p;
}

Part InGroup(Part p, const char* group, bool optional = false) {
    p.group = group;
    p.optional = optional;
    return p;
}

const Rgba kSkin = Col(255, 222, 196);

// What the three share: the colours of one heroine's clothes.
struct Clothes {
    Rgba sleeve, glove, legs, boots, top, skirt;
};

// Arms and legs: far ones darker, so the near side reads in front.
void AddLimbs(Skeleton& s, const Bones& b, const Clothes& k) {
    for (int side = 0; side < 2; ++side) {
        const float dim = side == 0 ? 0.22f : 0.0f;
        const int arm = side == 0 ? kFarArm : kNearArm, leg = side == 0 ? kFarLeg : kNearLeg;
        s.AddPart(Limb(b.thigh[side], 0, kThigh, 2.7f, 2.2f, Darker(k.legs, dim), leg));
        s.AddPart(Limb(b.shin[side], 0, kShin - 0.6f, 2.1f, 1.7f, Darker(k.legs, dim), leg));
        s.AddPart(Limb(b.shin[side], kShin - 4.5f, kShin - 0.4f, 2.3f, 2.0f, Darker(k.boots, dim), leg + 1));
        s.AddPart(Limb(b.foot[side], -0.6f, 3.6f, 2.0f, 1.5f, Darker(k.boots, dim), leg + 1));
        s.AddPart(Limb(b.upperArm[side], 0, kUpperArm, 2.1f, 1.8f, Darker(k.sleeve, dim), arm));
        s.AddPart(Limb(b.forearm[side], 0, kForearm, 1.7f, 1.5f, Darker(k.glove, dim), arm));
        s.AddPart(InGroup(Oval(b.hand[side], 1.2f, 0, 1.8f, 1.6f, Darker(kSkin, dim), side == 0 ? arm + 1 : kFront + 5), "hands"));
    }
}

// The head: the face oval, the ears' line hidden by the hair.
Part Head(const Bones& b) {
    Part p = Oval(b.head, kHeadRadius, 0.4f, kHeadRadius, kHeadRadius * 0.92f, kSkin, kHeadDepth);
    p.face = true;
    return p;
}

}  // namespace

// Luka the cleric: a white robe with a blue stole, a white hood over golden
// hair, and her staff.
Skeleton LukaSkeleton() {
    Skeleton s;
    s.name = "luka";
    s.eye = Col(52, 110, 210);
    const Bones b = AddBones(s);
    const Rgba white = Col(244, 246, 255), blue = Col(58, 104, 204), gold = Col(255, 214, 80);
    const Rgba hair = Col(252, 216, 112);
    AddLimbs(s, b, {white, white, Col(236, 238, 250), Col(50, 80, 170), white, white});
    // Long golden hair down her back, under the hood.
    s.AddPart(Limb(b.hair, 0, 13.0f, 5.0f, 3.2f, hair, kBackHair));
    // The hood behind her head, a golden band over its crown.
    s.AddPart(Oval(b.head, kHeadRadius + 1.2f, -1.4f, kHeadRadius + 1.5f, kHeadRadius + 0.6f, white, kBackHair + 1));
    s.AddPart(Flat(Poly(b.head, {2.0f * kHeadRadius + 1.2f, -5.0f, 2.0f * kHeadRadius + 2.2f, -3.0f,
                                 2.0f * kHeadRadius + 2.2f, 2.0f, 2.0f * kHeadRadius + 1.2f, 2.6f},
                        gold, kBackHair + 2)));
    // The robe: body, and a skirt that flares to her knees.
    s.AddPart(Limb(b.torso, 0.5f, kTorsoLength - 1.5f, 3.8f, 4.4f, white, kBody));
    s.AddPart(Poly(b.skirt, {0, -4.2f, 0, 4.2f, 11.5f, 6.6f, 12.5f, 0.5f, 11.5f, -6.4f}, white, kSkirtDepth));
    s.AddPart(Flat(Poly(b.skirt, {0, -0.6f, 0, -2.8f, 12.0f, -3.6f, 12.3f, -1.2f}, blue, kSkirtDepth + 1)));
    // The stole over the chest, with the golden cross.
    s.AddPart(Flat(Poly(b.torso, {kTorsoLength - 1.0f, 0.6f, kTorsoLength - 1.0f, 3.4f, 0.5f, 4.0f, 0.5f, 1.6f}, blue,
                        kBody + 1)));
    s.AddPart(Flat(Limb(b.torso, 3.5f, 8.5f, 0.6f, 0.6f, gold, kBody + 2)));
    s.AddPart(Flat(Limb(b.torso, 6.8f, 6.8f, 0.6f, 0.6f, gold, kBody + 2)));
    Part bar = Flat(Limb(b.torso, 6.8f, 6.8f, 0.55f, 0.55f, gold, kBody + 2));
    bar.c = 1.4f;
    s.AddPart(bar);
    // Blue cuffs.
    for (int side = 0; side < 2; ++side) {
        s.AddPart(Flat(Limb(b.forearm[side], kForearm - 1.6f, kForearm - 0.6f, 1.9f, 1.9f,
                            Darker(blue, side == 0 ? 0.22f : 0.0f), side == 0 ? kFarArm : kNearArm)));
    }
    // The staff in her near hand: a wooden shaft and a golden ring round a blue orb.
    s.AddPart(InGroup(Limb(b.held, -17.0f, 6.0f, 0.9f, 0.9f, Col(170, 112, 60), kFront + 3), "staff"));
    s.AddPart(InGroup(Oval(b.held, -19.0f, 0, 2.5f, 2.5f, gold, kFront + 3), "staff"));
    s.AddPart(InGroup(Oval(b.held, -19.0f, 0, 1.4f, 1.4f, Col(120, 180, 255), kFront + 4), "staff"));
    // The orb's light when she strikes or casts.
    Part glow = Flat(Oval(b.held, -19.0f, 0, 4.6f, 4.6f, Col(200, 236, 255, 0.55f), kFront + 4));
    glow.shine = 0;
    s.AddPart(InGroup(glow, "glow", true));
    s.AddPart(InGroup(Flat(Oval(b.held, -19.0f, 0, 1.6f, 1.6f, Col(240, 250, 255), kFront + 5)), "glow", true));
    // Head and bangs.
    s.AddPart(Head(b));
    s.AddPart(Flat(Poly(b.head, {kHeadRadius + 0.5f, -5.0f, 2.0f * kHeadRadius + 0.6f, -3.0f, 2.0f * kHeadRadius + 0.6f, 4.8f,
                                 kHeadRadius + 3.0f, 6.4f, kHeadRadius + 4.2f, 3.0f, kHeadRadius + 2.6f, 1.5f,
                                 kHeadRadius + 3.8f, -0.8f, kHeadRadius + 1.0f, -3.0f},
                        hair, kFront), 0.8f));
    return s;
}

// Ironclaw the brawler: an orange top and red shorts, auburn hair with a red
// headband, and steel gauntlets.
Skeleton IronclawSkeleton() {
    Skeleton s;
    s.name = "ironclaw";
    s.eye = Col(214, 140, 30);
    const Bones b = AddBones(s);
    const Rgba orange = Col(244, 138, 44), red = Col(220, 44, 52), hair = Col(168, 58, 44);
    const Rgba steel = Col(206, 214, 228);
    AddLimbs(s, b, {orange, kSkin, kSkin, Col(120, 60, 40), orange, red});
    s.AddPart(Limb(b.hair, -1.0f, 6.0f, 4.4f, 2.6f, hair, kBackHair));
    s.AddPart(Limb(b.torso, 0.5f, kTorsoLength - 1.5f, 3.6f, 4.4f, orange, kBody));
    s.AddPart(Limb(b.torso, -0.5f, 2.5f, 4.0f, 3.8f, red, kBody + 1));
    s.AddPart(Flat(Poly(b.torso, {2.0f, -4.1f, 2.0f, 4.1f, 3.4f, 4.2f, 3.4f, -4.2f}, Col(90, 50, 40), kBody + 2), 0.6f));
    for (int side = 0; side < 2; ++side) {
        const float dim = side == 0 ? 0.22f : 0.0f;
        const int arm = side == 0 ? kFarArm : kNearArm;
        s.AddPart(InGroup(Oval(b.hand[side], 1.4f, 0, 2.6f, 2.4f, Darker(steel, dim), arm + 2), "gauntlets"));
        s.AddPart(InGroup(Limb(b.forearm[side], 2.0f, kForearm, 2.0f, 2.2f, Darker(steel, dim), arm + 1), "gauntlets"));
    }
    s.AddPart(Head(b));
    // Spiky bangs and the headband with its loose ends.
    s.AddPart(Flat(Poly(b.head, {kHeadRadius - 1.0f, -6.2f, 2.0f * kHeadRadius + 2.2f, -4.0f, 2.0f * kHeadRadius + 0.4f, -1.0f,
                                 2.0f * kHeadRadius + 2.0f, 1.6f, 2.0f * kHeadRadius - 0.6f, 3.6f, kHeadRadius + 4.0f, 6.6f,
                                 kHeadRadius + 3.0f, 3.4f, kHeadRadius + 1.8f, 1.0f, kHeadRadius + 0.6f, -3.6f},
                        hair, kFront), 0.8f));
    Part band = Flat(Limb(b.head, kHeadRadius + 3.2f, kHeadRadius + 3.2f, 1.0f, 1.0f, red, kFront + 1), 0.6f);
    band.kind = ShapeKind::Poly;
    band.points = {kHeadRadius + 3.0f, -5.8f, kHeadRadius + 4.4f, -5.6f, kHeadRadius + 4.8f, 5.6f, kHeadRadius + 3.4f, 5.8f};
    s.AddPart(band);
    s.AddPart(Flat(Poly(b.head, {kHeadRadius + 3.6f, -5.2f, kHeadRadius + 1.0f, -10.0f, kHeadRadius + 3.0f, -9.6f}, red,
                        kFront + 1), 0.6f));
    return s;
}

// Mimi: a green tunic and a yellow scarf, mint twin tails, and her weapon (a
// curved blade she throws) while it is in her hand.
Skeleton MimiSkeleton() {
    Skeleton s;
    s.name = "mimi";
    s.eye = Col(150, 70, 200);
    const Bones b = AddBones(s);
    const Rgba green = Col(78, 170, 92), yellow = Col(250, 210, 60), hair = Col(150, 222, 170);
    AddLimbs(s, b, {green, kSkin, kSkin, Col(70, 110, 60), green, Col(46, 120, 64)});
    // Twin tails: the near one hangs behind her head, the far one shows past it.
    s.AddPart(Limb(b.hair, 0, 11.0f, 2.6f, 1.6f, hair, kBackHair));
    Part far = Limb(b.hair, 0, 10.0f, 2.4f, 1.5f, Darker(hair, 0.22f), kBackHair - 1);
    far.c = -2.4f;
    s.AddPart(far);
    s.AddPart(Limb(b.torso, 0.5f, kTorsoLength - 1.5f, 3.6f, 4.2f, green, kBody));
    s.AddPart(Poly(b.skirt, {0, -4.0f, 0, 4.0f, 7.0f, 5.6f, 7.5f, 0, 7.0f, -5.6f}, Col(46, 120, 64), kSkirtDepth));
    s.AddPart(Flat(Limb(b.torso, kTorsoLength - 0.8f, kTorsoLength - 0.8f, 2.6f, 2.6f, yellow, kBody + 2), 0.6f));
    Part tail = Flat(Poly(b.torso, {kTorsoLength - 1.0f, -1.5f, kTorsoLength - 1.5f, -3.5f, kTorsoLength - 8.0f, -6.0f,
                                    kTorsoLength - 7.0f, -3.0f},
                          yellow, kBody + 1), 0.6f);
    s.AddPart(tail);
    // The weapon: a crescent blade in her near hand.
    Part blade = Poly(b.held, {1.0f, 0, -3.0f, 5.0f, -9.0f, 6.0f, -5.0f, 3.5f, -2.0f, 0.0f, -5.0f, -3.5f, -9.0f, -6.0f,
                                  -3.0f, -5.0f},
                      Col(220, 232, 240), kHeld + 4);
    s.AddPart(InGroup(blade, "weapon"));
    s.AddPart(Head(b));
    // Bangs, and a tail of hair each side with a pink tie.
    s.AddPart(Flat(Poly(b.head, {kHeadRadius - 0.5f, -6.0f, 2.0f * kHeadRadius + 1.0f, -3.0f, 2.0f * kHeadRadius + 0.6f, 4.8f,
                                 kHeadRadius + 3.0f, 6.4f, kHeadRadius + 4.0f, 3.0f, kHeadRadius + 2.4f, 1.2f,
                                 kHeadRadius + 3.6f, -1.0f, kHeadRadius + 1.0f, -3.4f},
                        hair, kFront), 0.8f));
    Part tie = Flat(Oval(b.head, kHeadRadius + 3.0f, -5.6f, 1.2f, 1.2f, Col(240, 90, 120), kFront + 1), 0.6f);
    s.AddPart(tie);
    return s;
}

}  // namespace figure
