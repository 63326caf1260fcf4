// Luka's figures: her jump arc and its short hop, air control, the strikes'
// hit frames and slashes, the shot stream, the side rush and the rising
// strike with their allowance, the rows without a hurt box, her damage, the
// scene particles, the sounds of her moves and her motion table.
#include <cstdlib>
#include <map>

#include "character/character_factory.h"
#include "character/motion_tables.h"
#include "heroine/character_luka.h"
#include "heroine_fixture.h"

namespace heroine_test {
namespace {

constexpr InputRow U = InputRow::Up, D = InputRow::Down, L = InputRow::Left, R = InputRow::Right;
constexpr InputRow B1 = InputRow::Button1, B2 = InputRow::Button2, B3 = InputRow::Button3;

struct Sample {
    int32_t x, y, vx, vy, state;
};

class Luka : public HeroineWorld {
protected:
    CCharacterLuka* Standing(int32_t x = 3200) {
        auto* h = static_cast<CCharacterLuka*>(Spawn(1, x));
        Frames(10);
        return h;
    }
    CCharacterLuka* Falling() {
        auto* h = static_cast<CCharacterLuka*>(Spawn(1, 3200, 1000));
        Frames(3);
        return h;
    }
    // Her position, speed and state after each of n frames; at(k) is after
    // frame R + k when the first of them is R.
    std::vector<Sample> Track(CCharacter* h, int n) {
        std::vector<Sample> s;
        for (int i = 0; i < n; ++i) {
            Frame();
            s.push_back({h->X, h->Y, h->Vx, h->Vy, h->State});
        }
        return s;
    }
    void Press(std::initializer_list<InputRow> rows) {
        for (InputRow r : rows) Hold(r);
    }
    static std::vector<CCharacter*> Objects() {
        std::vector<CCharacter*> found;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x2000) found.push_back(a);
        }
        return found;
    }
};

// The arc from the frame R in which the jump check acts, held all the way.
TEST_F(Luka, JumpArcOnFlatGround) {
    CCharacterLuka* h = Standing();
    const int32_t y0 = h->Y;
    Press({B1});
    std::vector<Sample> s = Track(h, 36);
    ASSERT_EQ(s[0].state, 270);
    EXPECT_EQ(s[0].y, y0);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(s[k].y - s[k - 1].y, -170 + 10 * k) << "R+" << k;
    EXPECT_EQ(s[16].y, y0 - 1360) << "the peak";
    EXPECT_EQ(s[16].state / 10, 27);
    EXPECT_EQ(s[17].state, 280);
    EXPECT_EQ(s[17].y, s[16].y);
    EXPECT_LT(s[33].y, y0);
    EXPECT_EQ(s[34].y, y0) << "back at take-off height";
    EXPECT_EQ(s[34].state / 10, 28);
    EXPECT_EQ(s[35].state, 230) << "the landing request";
}

TEST_F(Luka, JumpAcross) {
    struct Case {
        const char* name;
        int walk;  // frames walked before the jump
        int32_t across;
    } cases[] = {{"from a walk", 10, 1700}, {"from standing with a side held", 0, 1660}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Standing(600);
        Hold(R);
        Frames(c.walk);
        Hold(B1);
        std::vector<Sample> s = Track(h, 36);
        EXPECT_EQ(s[34].x - s[0].x, c.across) << c.name;
        EXPECT_EQ(s[35].state, 260) << c.name;
        if (c.walk == 0) {
            EXPECT_EQ(s[1].vx, 20);
            EXPECT_EQ(s[2].vx, 40);
            EXPECT_EQ(s[3].vx, 50);
        } else {
            for (int k = 0; k < 34; ++k) EXPECT_EQ(s[k].vx, 50) << "R+" << k;
        }
        ReleaseAll();
    }
}

// Let go in the first rising frame, or without control, the jump is cut.
TEST_F(Luka, ShortHop) {
    for (bool noControl : {false, true}) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Standing();
        Press({B1});
        Frame();  // R
        ASSERT_EQ(h->State, 270);
        if (noControl) h->ControlFlag = 0;
        else Release(B1);
        std::vector<Sample> s = Track(h, 4);
        EXPECT_EQ(s[0].vy, -30);
        EXPECT_EQ(s[1].vy, -20);
        EXPECT_EQ(s[2].vy, -10);
        // The fall's pair, in the row the rising pair had reached.
        EXPECT_EQ(s[3].state / 10, 28) << (noControl ? "without control" : "let go");
        EXPECT_EQ(s[2].state / 10, 27);
        ReleaseAll();
    }
}

TEST_F(Luka, WalkReaches50InStepsOf20AndBrakesBy20) {
    CCharacterLuka* h = Standing();
    Hold(R);
    std::vector<Sample> s = Track(h, 5);
    EXPECT_EQ(s[0].state, 260);
    EXPECT_EQ(s[1].vx, 20);
    EXPECT_EQ(s[2].vx, 40);
    EXPECT_EQ(s[3].vx, 50);
    EXPECT_EQ(s[4].vx, 50);
    // Down: she crouches at once and slows down from the next frame on.
    Hold(D);
    s = Track(h, 4);
    EXPECT_EQ(s[0].state, 240);
    EXPECT_EQ(s[0].vx, 50);
    EXPECT_EQ(s[1].vx, 30);
    EXPECT_EQ(s[2].vx, 10);
    EXPECT_EQ(s[3].vx, 0);
    // Crouching, a side turns her without moving her.
    Release(R);
    Hold(L);
    const int32_t x = h->X;
    Frames(3);
    EXPECT_EQ(h->Facing, -1);
    EXPECT_EQ(h->X, x);
    EXPECT_EQ(h->State / 10, 24);
}

// Each strike's hits by her row and its timer; a dummy target records every
// hit (a real enemy's invincibility would take only the first).
TEST_F(Luka, StrikesHitInTheirActiveRows) {
    struct Case {
        const char* name;
        bool air;
        std::vector<InputRow> keys;
        std::vector<std::pair<int32_t, int32_t>> hits;  // her state and state timer
        int32_t after;  // her state once the strike is over
    } cases[] = {
        {"ground", false, {B2}, {{291, 0}, {291, 1}, {291, 2}, {292, 0}, {292, 1}, {292, 2}}, 230},
        {"crouch", false, {D, B2}, {{301, 0}, {301, 1}, {301, 2}, {302, 0}, {302, 1}, {302, 2}}, 240},
        {"air", true, {B2}, {{311, 0}, {311, 1}, {311, 2}, {311, 3}, {312, 4}, {312, 5}, {312, 6}, {312, 7}}, 280},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = c.air ? Falling() : Standing();
        if (c.air) h->Vy = -100;  // she stays in the air through the strike
        // On the ground the target's hurt box begins 900 ahead of her; in
        // the air it keeps to her.
        DummyTarget* t = AddTarget(h->X + 900 + 110, h->Y);
        if (c.air) t->follow = h;
        for (InputRow r : c.keys) Hold(r);
        // Every hit freezes her for two frames.
        Frames((c.air ? 11 : 9) + 2 * static_cast<int>(c.hits.size()));
        std::vector<std::pair<int32_t, int32_t>> got;
        for (const Hit& hit : t->hits) {
            EXPECT_EQ(hit.type, 1);
            EXPECT_EQ(hit.power, 100);
            got.emplace_back(hit.attackerState, hit.attackerTimer);
        }
        EXPECT_EQ(got, c.hits) << c.name;
        EXPECT_EQ(h->State, c.after) << c.name;
        ReleaseAll();
    }
}

// Without a target the ground strike's frames are plain: hits possible in
// R+2..R+7, standing again at R+8.
TEST_F(Luka, GroundStrikeTiming) {
    CCharacterLuka* h = Standing();
    Press({B2});
    std::vector<Sample> s = Track(h, 9);
    const int32_t want[] = {290, 290, 291, 291, 291, 292, 292, 292, 230};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s[k].state, want[k]) << "R+" << k;
}

TEST_F(Luka, AirStrikeDriftsWithoutTurning) {
    CCharacterLuka* h = Falling();
    h->Vy = -100;
    h->Facing = 1;
    Press({B2});
    Frame();
    ASSERT_EQ(h->State, 310);
    Hold(L);
    std::vector<Sample> s = Track(h, 9);
    EXPECT_EQ(s[0].vx, -20);
    EXPECT_EQ(s[1].vx, -40);
    EXPECT_EQ(s[2].vx, -50);
    EXPECT_EQ(h->Facing, 1);
    EXPECT_EQ(s[8].state / 10, 31);
    Frame();
    EXPECT_EQ(h->State, 280);
    EXPECT_EQ(h->Facing, -1) << "falling, she turns again";
}

TEST_F(Luka, StrikesShowTheirSlashes) {
    struct Case {
        const char* name;
        bool air;
        std::vector<InputRow> keys;
        int32_t first;
    } cases[] = {{"ground", false, {B2}, 230}, {"crouch", false, {D, B2}, 240}, {"air", true, {B2}, 250}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = c.air ? Falling() : Standing();
        if (c.air) h->Vy = -100;
        h->Facing = -1;
        for (InputRow r : c.keys) Hold(r);
        Frames(2);
        std::vector<CCharacter*> objects = Objects();
        ASSERT_EQ(objects.size(), 1u) << c.name;
        CCharacter* slash = objects[0];
        EXPECT_EQ(slash->State, c.first) << c.name;
        ASSERT_TRUE(slash->ChildList1);
        EXPECT_EQ(slash->ChildList1->GetAt(1), h);
        EXPECT_EQ(slash->X, h->X);
        EXPECT_EQ(slash->Y, h->Y);
        EXPECT_EQ(slash->Facing, -1);
        EXPECT_EQ(slash->DrawLayer, h->DrawLayer + 1);
        Frames(12);
        EXPECT_TRUE(Objects().empty()) << c.name;
        ReleaseAll();
    }
}

// A ground strike that finds her in the air breaks off into the fall, and
// its slash goes with it.
TEST_F(Luka, AGroundStrikeInTheAirBreaksOff) {
    CCharacterLuka* h = Standing();
    Press({B2});
    Frame();
    ASSERT_EQ(h->State, 290);
    h->Y -= 1000;
    Frame();
    EXPECT_EQ(h->State, 280);
    std::vector<CCharacter*> objects = Objects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->State, 0);
    Frames(2);
    EXPECT_TRUE(Objects().empty());
}

// --- specials ---

TEST_F(Luka, TheStreamStrikesAndShowsAShotEveryFourthFrame) {
    CCharacterLuka* h = Standing();
    Press({B3});
    std::vector<int> spawnedAt;
    std::vector<int32_t> images;
    for (int k = 0; k < 20; ++k) {
        const size_t before = Objects().size();
        Frame();
        std::vector<CCharacter*> now = Objects();
        if (now.size() > before) {
            spawnedAt.push_back(k);
            images.push_back(now.back()->State);
        }
    }
    EXPECT_EQ(spawnedAt, (std::vector<int>{3, 7, 11, 15, 19}));
    EXPECT_EQ(images, (std::vector<int32_t>{260, 270, 280, 290, 260}));
    EXPECT_EQ(h->State, 381);
    // With a target: one type-2 hit per shot, in the shot rows.
    TearDown();
    SetUp();
    h = Standing();
    DummyTarget* t = AddTarget(h->X + 600, h->Y);
    Press({B3});
    Frames(24);
    std::vector<int32_t> states;
    for (const Hit& hit : t->hits) {
        EXPECT_EQ(hit.type, 2);
        EXPECT_EQ(hit.power, 30);
        EXPECT_EQ(hit.attackerTimer, 0);
        states.push_back(hit.attackerState);
    }
    EXPECT_EQ(states, (std::vector<int32_t>{381, 383, 385, 387, 381}));
    EXPECT_EQ(sounds, (std::vector<int32_t>(5, 0)));
}

// The stream's end: at the next even row's entry after a release.
TEST_F(Luka, TheStreamEndsAtMostFourFramesAfterARelease) {
    for (int held = 1; held <= 9; ++held) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Standing();
        Press({B3});
        Frames(held);
        Release(B3);
        int frames = 0;
        while (h->State / 10 == 38 && frames < 10) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(h->State, 230) << "held " << held;
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, 4) << "held " << held;
    }
}

// The stream quarters her vertical speed at every press and then sinks her
// by an eighth of her gravity, up to an eighth of her maximum fall; at or
// above that cap nothing changes.
TEST_F(Luka, TheStreamSlowsHerFall) {
    struct Case {
        int32_t vy;
        int32_t first;  // vy after the press
        int32_t last;   // vy after 60 frames held
    } cases[] = {{130, 32, 32}, {40, 12, 16}, {-170, -40, 16}};  // vy before the frame's gravity
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Falling();
        h->Y = 0;
        h->Vy = c.vy;
        Press({B3});
        Frame();
        ASSERT_EQ(h->State, 380);
        EXPECT_EQ(h->Vy, c.first) << "from " << c.vy;
        int32_t maxStep = 0;
        for (int i = 0; i < 60; ++i) {
            const int32_t y = h->Y;
            Frame();
            maxStep = std::max(maxStep, h->Y - y);
            ASSERT_EQ(h->State / 10, 38) << "from " << c.vy << " frame " << i;
        }
        EXPECT_EQ(h->Vy, c.last) << "from " << c.vy;
        EXPECT_EQ(maxStep, std::max(c.first, 16)) << "from " << c.vy;
        ReleaseAll();
    }
}

TEST_F(Luka, SideRushFromStanding) {
    CCharacterLuka* h = Standing();
    DummyTarget* t = AddTarget(h->X + 300, h->Y);
    t->follow = h;
    Press({R, B3});
    std::vector<Sample> s = Track(h, 17);
    const int32_t x0 = s[0].x;
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(s[k].x, x0) << "R+" << k;
        EXPECT_EQ(s[k].state, 390);
    }
    const int32_t steps[] = {640, 640, 440, 240, 40, 0, 0, 0};
    for (int k = 8; k <= 15; ++k) EXPECT_EQ(s[k].x - s[k - 1].x, steps[k - 8]) << "R+" << k;
    EXPECT_EQ(s[8].y, s[7].y - 1) << "lifted by one unit";
    EXPECT_EQ(s[16].state, 280);
    EXPECT_EQ(s[15].x - x0, 2000);
    // Type 3 from the second frame of 391 on, every frame of 392.
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const Hit& hit : t->hits) {
        EXPECT_EQ(hit.type, 3);
        EXPECT_EQ(hit.power, 100);
        got.emplace_back(hit.attackerState, hit.attackerTimer);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{
                       {391, 1}, {392, 0}, {392, 1}, {392, 2}, {392, 3}, {392, 4}, {392, 5}}));
    EXPECT_EQ(h->HitStop, 0);
}

TEST_F(Luka, ARushStopsAtAWall) {
    CCharacterLuka* h = Standing();
    CCharacter* wall = CreateCharacter(0x4010);
    wall->X = h->X + 1200;
    wall->Y = h->Y;
    List().AddTail(wall);
    Press({R, B3});
    std::vector<Sample> s = Track(h, 17);
    EXPECT_LT(h->X, wall->X - 320);
    EXPECT_EQ(s[9].vx, 0) << "the wall stopped her";
    EXPECT_EQ(s[15].x, s[9].x);
    EXPECT_EQ(s[16].state, 280);
}

TEST_F(Luka, RisingStrikeFromStanding) {
    CCharacterLuka* h = Standing();
    DummyTarget* t = AddTarget(h->X + 300, h->Y);
    t->follow = h;
    Press({U, B3});
    std::vector<Sample> s = Track(h, 7);
    // The streak follows her climb.
    bool streak = false;
    for (CCharacter* a : Objects()) streak = streak || (a->State >= 300 && a->State <= 302);
    EXPECT_TRUE(streak);
    for (const Sample& more : Track(h, 7)) s.push_back(more);
    const int32_t y0 = s[0].y;
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(s[k].y, y0) << "R+" << k;
        EXPECT_EQ(s[k].state, 400);
    }
    const int32_t steps[] = {0, 0, -800, -200, -50, -12, -3, 0};
    for (int k = 5; k <= 12; ++k) EXPECT_EQ(s[k].y - s[k - 1].y, steps[k - 5]) << "R+" << k;
    EXPECT_EQ(s[13].state, 280);
    EXPECT_EQ(y0 - s[12].y, 1065);
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const Hit& hit : t->hits) {
        EXPECT_EQ(hit.type, 4);
        EXPECT_EQ(hit.power, 100);
        got.emplace_back(hit.attackerState, hit.attackerTimer);
    }
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{401, 1}, {402, 1}, {402, 2}}));
}

// The allowance: 1 on the ground, spent by a rush or a rise in the air.
TEST_F(Luka, RushAndRiseShareOneAllowancePerAirTime) {
    CCharacterLuka* h = Falling();
    EXPECT_EQ(h->AirSpecialFlag, 1);
    Press({R, B3});
    Frame();
    ReleaseAll();
    std::vector<int32_t> flags;
    for (int i = 0; i < 16; ++i) {
        Frame();
        flags.push_back(h->AirSpecialFlag);
    }
    // 390 lowers it to 0, 391 to -1, 392 clears it.
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[8], -1);
    EXPECT_EQ(flags[10], 0);
    ASSERT_EQ(h->State, 280);
    Press({U, B3});
    Frame();
    EXPECT_EQ(h->State / 10, 28) << "no rise until she lands";
    ReleaseAll();
    int frames = 0;
    while (h->State / 10 == 28 && frames++ < 100) Frame();
    EXPECT_EQ(h->State, 230);
    EXPECT_EQ(h->AirSpecialFlag, 1);
    // On the ground they follow one another without limit.
    for (int i = 0; i < 3; ++i) {
        Press({R, B3});
        Frame();
        EXPECT_EQ(h->State, 390) << i;
        ReleaseAll();
        Frames(20);
        ASSERT_EQ(h->State, 230) << i;
    }
}

TEST_F(Luka, NoHurtBoxWhileRushingOrRising) {
    CCharacterLuka* h = Standing();
    DummyAttacker* a = AddAttacker(h->X + 100, h->Y, -1);
    for (int32_t state : {390, 391, 392, 400, 401, 402, 403}) {
        h->State = state;
        h->BlinkTimer = 0;
        h->Hp = h->MaxHp;
        a->Arm(16, 1);
        a->DoAction();
        const bool passes = state == 391 || state == 392 || state == 401 || state == 402;
        EXPECT_EQ(a->lastHit == nullptr, passes) << "state " << state;
    }
    h->State = 230;
}

// Her damage is the player base's: a survived blow hurts and pushes her
// back, a lethal one starts the defeat of its type.
TEST_F(Luka, Damage) {
    CCharacterLuka* h = Standing();
    h->Damage(5, 100, 1, nullptr);
    EXPECT_EQ(h->State, 20);
    EXPECT_EQ(h->Hp, 700);
    EXPECT_GT(h->BlinkTimer, 0);
    EXPECT_EQ(h->Vx, 70);
    Frames(30);
    EXPECT_EQ(h->BlinkTimer > 0 || h->State == 230, true);
    h->Damage(31, 5000, 1, nullptr);
    EXPECT_EQ(h->State, 510);
}

TEST_F(Luka, SceneRequestsThrowOffParticles) {
    struct Case {
        int32_t request;
        std::map<int32_t, int> states;
    } cases[] = {
        {529, {{21, 26}, {20, 17}, {22, 11}}},
        {554, {{32, 1}, {30, 1}}},
        {558, {{36, 1}, {34, 1}}},
        {559, {{40, 1}, {38, 1}}},
        {570, {{50, 1}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        CCharacterLuka* h = Standing();
        h->Facing = -1;
        h->ChangeState(c.request);
        std::map<int32_t, int> got;
        std::vector<int32_t> facings;
        for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
            if (a->Kind == 0x3000) {
                ++got[a->State];
                facings.push_back(a->Facing);
            }
        }
        EXPECT_EQ(got, c.states) << "request " << c.request;
        if (c.request == 529) {
            ASSERT_EQ(facings.size(), 54u);
            for (size_t i = 0; i < 54; ++i) EXPECT_EQ(facings[i], i % 2 == 0 ? 1 : -1) << i;
        } else {
            for (int32_t f : facings) EXPECT_EQ(f, -1) << "request " << c.request;
        }
    }
}

TEST_F(Luka, MovesPlayTheirSounds) {
    struct Case {
        const char* name;
        bool air;
        std::vector<InputRow> keys;
        std::vector<int32_t> sounds;
    } cases[] = {
        {"attack", false, {B2}, {0}},
        {"crouch attack", false, {D, B2}, {0}},
        {"air attack", true, {B2}, {0}},
        {"rush", false, {R, B3}, {8}},
        {"rising strike", false, {U, B3}, {9}},
        {"jump", false, {B1}, {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.air) Falling()->Vy = -100;
        else Standing();
        sounds.clear();
        for (InputRow r : c.keys) Hold(r);
        Frames(10);
        EXPECT_EQ(sounds, c.sounds) << c.name;
        ReleaseAll();
    }
    TearDown();
    SetUp();
    CCharacterLuka* h = Standing();
    sounds.clear();
    h->ChangeState(529);
    EXPECT_EQ(sounds, std::vector<int32_t>{18});
}

TEST_F(Luka, ConstructorValues) {
    CCharacterPlayer* h = Spawn(1, 3200);
    EXPECT_EQ(h->Kind, 1);
    EXPECT_EQ(h->State, 220);
    EXPECT_EQ(h->EntryMark, -1);
    EXPECT_EQ(h->Hp, 800);
    EXPECT_EQ(h->MaxHp, 800);
    EXPECT_EQ(h->JumpFallCap, 170);
    EXPECT_EQ(h->FrictionStep, 20);
    EXPECT_EQ(h->MaxFall, 130);
    EXPECT_EQ(h->GravityNum, 10);
    EXPECT_EQ(h->GravityDen, 1);
    EXPECT_EQ(h->DrawLayer, 152);
    EXPECT_EQ(h->TeamMask, 1);
    EXPECT_EQ(h->ControlFlag, 1);
    EXPECT_EQ(static_cast<CCharacterLuka*>(h)->AirSpecialFlag, 1);
}

// --- her motion table ---

TEST(LukaTable, WritesTheRowsOfHerMoves) {
    EXPECT_EQ(kLukaMotionSource.count, 161);
    const CMotionTable& t = CCharacterLuka::SharedMotionTable();
    for (int32_t row : {230, 231}) EXPECT_EQ(t.Row(row).Texture, 14 + row - 230) << row;
    for (int32_t row : {0, 120, 181, 220, 504, 505, 506, 507}) EXPECT_EQ(t.Row(row).Texture, 1) << row;
    for (int32_t row : {410, 411, 412, 413}) EXPECT_FALSE(t.IsWritten(row)) << row;
    for (int i = 0; i < kLukaMotionSource.count; ++i) {
        const int32_t row = kLukaMotionSource.rows[i].row;
        const CCharacterMotion& m = t.Row(row);
        const int32_t slot = m.Texture;
        EXPECT_TRUE(slot == 1 || slot == 401 || slot == 402 || (slot >= 14 && slot <= 96)) << row;
        EXPECT_TRUE(m.NextMotion == -1 || t.IsWritten(m.NextMotion)) << row;
        EXPECT_TRUE(m.NextState <= 0 || t.IsWritten(m.NextState)) << row;
        EXPECT_TRUE(m.NextMotion != -1 || m.TicksPerFrame == 999) << row;
        // (156 and 157 last their own ticks each.)
        if (m.NextMotion != -1 && m.NextMotion != row && t.Row(m.NextMotion).NextMotion == row && row != 156 &&
            row != 157) {
            EXPECT_EQ(t.Row(m.NextMotion).StateDuration, m.StateDuration) << row;
            EXPECT_EQ(t.Row(m.NextMotion).NextState, m.NextState) << row;
        }
    }
    // Her knock-down rows restart their timers only.
    EXPECT_EQ(t.Row(155).StateDuration, 180);
    EXPECT_EQ(t.Row(155).NextState, -1);
    EXPECT_EQ(t.Row(156).StateDuration, 50);
    EXPECT_EQ(t.Row(157).StateDuration, 6);
}

// Where she writes a row the player base shares, the timing and the boxes
// agree, except in her own knock-down rows 155-157.
TEST(LukaTable, AgreesWithTheSharedRows) {
    const CMotionTable base = BuildHeroineMotionTable(1, nullptr, nullptr);
    const CMotionTable& t = CCharacterLuka::SharedMotionTable();
    int compared = 0;
    for (int i = 0; i < kLukaMotionSource.count; ++i) {
        const int32_t row = kLukaMotionSource.rows[i].row;
        if (!base.IsWritten(row) || (row >= 155 && row <= 157)) continue;
        ++compared;
        const CCharacterMotion &a = base.Row(row), &b = t.Row(row);
        for (int w = 6; w <= 27; ++w) {
            if (w == 26 && a.Word(w) <= 1 && b.Word(w) <= 1) continue;
            EXPECT_EQ(a.Word(w), b.Word(w)) << "row " << row << " word " << w;
        }
    }
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace heroine_test
