// The player base on the heroines: their set-up, the damage rule with
// its defeat table, the defeat sequences from the blow to the continue
// screen, and where she comes to rest.
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/effect.h"
#include "fixture.h"
#include "game/game_input.h"
#include "game/game_input_continue.h"
#include "game/game_input_controller.h"
#include "game/lifebar_controller.h"
#include "platform/headless/headless.h"
#include "stage/event.h"

namespace fixture {
namespace {

// Shared base of the suites below. SetUp puts stage 1 in place before the test body runs; a test
// that needs another stage calls UseStage again. The helpers lay a flat floor and step the game
// frame by frame until an actor reaches a wanted state.
class Player : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(1);
    }
    // A floor whose top is at y 4200 over the whole screen.
    void Floor() {
        // With the top at 4200 and a standing body reaching 289 below the actor's y, a heroine on
        // this floor rests at 4200 - 289 = 3911, the height several tests expect.
        for (int32_t column = 0; column < 16; ++column) AddCell(0x14020, column, 11);
    }
    // Play frames until the state is reached (at most limit); the frames run.
    int RunUntil(CCharacter* a, int32_t state, int limit) {
        // Returns the count of frames played, starting at 1, or -1 when the limit runs out, so
        // callers assert a result above 0. The state is compared only after a frame has run: a
        // state already held on entry counts only if it survives that first frame.
        for (int n = 1; n <= limit; ++n) {
            PlayFrames(1);
            if (a->State == state) return n;
        }
        return -1;
    }
};

// --- the heroines on the player base -------------------------------------------------

TEST_F(Player, HeroinesCarryTheirValuesAndStandAfterTheirFirstUpdate) {
    struct Case {
        int32_t kind, hp, jumpFallCap, friction;
    } cases[] = {{1, 800, 170, 20}, {3, 1000, 180, 20}};
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Kind 1 stands at x 2000 and kind 3 at x 4000, so both share the floor without
        // overlapping. Their lower edge starts exactly on the floor's top, and the first update
        // can therefore end in a standing state instead of a fall.
        CCharacterPlayer* h = AddHeroine(c.kind, 1000 + 1000 * c.kind, 4200 - 289);  // on the floor
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Kind, c.kind);
        EXPECT_EQ(h->State, 220);
        EXPECT_EQ(h->Hp, c.hp);
        EXPECT_EQ(h->MaxHp, c.hp);
        EXPECT_EQ(h->JumpFallCap, c.jumpFallCap);
        EXPECT_EQ(h->FrictionStep, c.friction);
        EXPECT_EQ(h->MaxFall, 130);
        EXPECT_EQ(h->GravityNum, 10);
        EXPECT_EQ(h->GravityDen, 1);
        EXPECT_EQ(h->DrawLayer, 152);
        EXPECT_EQ(h->TeamMask, 1);
        EXPECT_EQ(h->ControlFlag, 1);
        EXPECT_EQ(h->CurrentRow().Texture, 1);
        h->Update();
        // The values above are checked before any update, while she is still in 220. One update
        // must bring her to 230 or 280; both are accepted.
        EXPECT_TRUE(h->State == 230 || h->State == 280) << h->State;
        EXPECT_EQ(h->MotionTable.Row(500).Texture, 401);
        EXPECT_EQ(h->MotionTable.Row(505).Texture, 1);
        EXPECT_EQ(h->MotionTable.Row(500).StateDuration, 300);
        EXPECT_EQ(h->MotionTable.Row(115).BodyBox[2], -200);
    }
    // A hurt heroine stands again when her hurt row ends.
    CCharacter* h = Game().m_player;
    // A blow with a null attacker must work too: the state comes from the type and the power, and
    // the direction is passed separately.
    h->Damage(5, 100, 1, nullptr);
    EXPECT_EQ(h->State, 20);
    PlayFrames(25);
    EXPECT_EQ(h->State, 230);
    EXPECT_TRUE(unwrittenRows.empty());
}

// State 828 reacts to a jump press by clearing the area, so an untouched clear flag proves that
// her own update did not see the button. The input checks after the frame prove that the press was
// hidden for her and not consumed.
TEST_F(Player, ControlFlagZeroHidesTheButtonsInsideHerUpdateOnly) {
    UseStage(22);  // a house: a jump press in 828 would clear the area
    Game().m_clearFlags[1] = 0;
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    h->ChangeState(828);
    h->ControlFlag = 0;
    Hold(InputRow::Button1, true);
    PlayFrames(1);
    // The press is still there for everything after her update.
    EXPECT_EQ(GetMyInput().m_valid, 1);
    EXPECT_TRUE(GetMyInput().IsButton1Triggered());
    EXPECT_EQ(Game().m_clearFlags[1], 0);
    Hold(InputRow::Button1, false);
}

// --- where she rests ------------------------------------------------------------------

TEST_F(Player, RestingHeightsOnTheFloorsOfTheRoomsAndTheHouse) {
    // Both columns follow from the floor's top. At 4200 she stands at 4200 - 289 = 3911 and lies
    // at 4190; in stage 22 the top is 3880, which gives 3591 and 3870. The lying body thus reaches
    // only 10 below her y.
    struct Case {
        int32_t stage, standing, lying;
    } cases[] = {{5, 3911, 4190}, {21, 3911, 4190}, {22, 3591, 3870}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each case starts from an emptied world, so the stage has to be chosen and its floor laid
        // again before a heroine is added.
        TearDown();
        UseStage(c.stage);
        StageFloor(c.stage);
        CCharacterPlayer* falling = AddHeroine(1, 3200, 2000);
        PlayFrames(60);
        EXPECT_EQ(falling->State, 230);
        EXPECT_EQ(falling->GetWorldY(), c.standing);
        EXPECT_EQ(falling->Vy, 0);
        // Falling through played frames and dropping in one call are separate routes to the
        // ground; both have to end at the same height.
        CCharacterPlayer* dropped = AddHeroine(1, 3200, 2000);
        dropped->DropToGround();
        EXPECT_EQ(dropped->GetWorldY(), c.standing);
        // Heroine 2 lying in 115 has the low body.
        CCharacterPlayer* lying = AddHeroine(2, 3200, 2000);
        // The state is written directly, so nothing that ChangeState does on entry happens; only
        // the body belonging to 115 matters here.
        lying->State = 115;
        lying->DropToGround();
        EXPECT_EQ(lying->GetWorldY(), c.lying);
        // Lifted back to 2000, she now reaches the same height by falling, with the low body.
        lying->Y = 2000;
        PlayFrames(60);
        EXPECT_EQ(lying->GetWorldY(), c.lying);
        EXPECT_EQ(lying->Vy, 0);
    }
}

// --- damage ---------------------------------------------------------------------------

struct DamageCase {
    // Also used as the first part of the generated test name, so it must be unique in the table
    // and made of letters and digits.
    const char* name;
    AttackType type;
    int32_t power;
    bool noReaction;
    int32_t state, hp;
    std::vector<int32_t> sounds;
    bool turns;         // facing becomes -dir
    int32_t where;      // 0 kept, 1 the attacker's position, 2 the attacker's x only, 3 on the spikes
    int32_t vx, vy;     // speeds; kKeep keeps hers, kAttacker copies the attacker's
    int32_t blink, hitStop;
    bool spark, musicStops;
};
// Markers for the speed columns, chosen far outside the real speeds in the table. kPushed stands
// for 70 and kThrown for 30 in the direction of the blow, so with dir -1 they mean -70 and -30.
constexpr int32_t kKeep = 99999, kAttacker = 88888, kPushed = 77777, kThrown = 66666;

// The parameter pairs one table row with the direction of the blow, 1 or -1.
class Damage : public Player, public ::testing::WithParamInterface<std::tuple<DamageCase, int32_t>> {};

// Gives her and the attacker clearly different positions, speeds and layers, strikes once, and
// compares the whole visible result with the row. No frame is played after the blow, so the values
// are those that Damage itself leaves behind.
TEST_P(Damage, OneBlow) {
    const auto& [c, dir] = GetParam();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    h->Update();  // stands
    // The update that makes her stand may also have moved her, so the position is set again; the
    // expected coordinates below rely on exactly 3200, 3000.
    h->SetPosition(3200, 3000);
    h->Facing = dir;  // she faces away from the attacker
    h->Vx = 25;
    h->Vy = 15;
    h->NoReactionFlag = c.noReaction ? 1 : 0;
    // The attacker is placed behind her: at x 2999 for dir 1 and at 3401 for dir -1. The distances
    // of 201 and 99 also make the sums for the spark's midpoint odd, so the rounding shows.
    TestActor* attacker = AddActor(3200 - 201 * dir, 2901);
    attacker->Facing = dir;
    attacker->Vx = 11;
    attacker->Vy = -7;
    attacker->DrawLayer = 170;
    PlayMusic(0);
    // Sounds are cleared and the actors counted only after the whole set-up, so both record just
    // what the blow causes.
    sounds.clear();
    const int32_t count = List().Count;

    h->Damage(c.type, c.power, dir, attacker);

    EXPECT_EQ(h->State, c.state);
    EXPECT_EQ(h->Hp, c.hp);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(h->Facing, c.turns ? -dir : dir);
    // On the spikes she takes the attacker's x, moved by 10 when she ends up facing left. For dir
    // 1 she turns to -1 and lands at 2999 - 10 = 2989; for dir -1 she faces right and stays at
    // 3401.
    const int32_t x = c.where == 0 ? 3200 : c.where == 3 && h->Facing == -1 ? attacker->X - 10 : attacker->X;
    const int32_t y = c.where == 1 || c.where == 3 ? attacker->Y : 3000;
    EXPECT_EQ(h->X, x);
    EXPECT_EQ(h->Y, y);
    // Resolves the two markers that refer to an existing speed; other values pass through as they
    // are. The two markers that depend on the direction are handled before this is called.
    auto speed = [&](int32_t want, int32_t own, int32_t theirs) {
        return want == kKeep ? own : want == kAttacker ? theirs : want;
    };
    const int32_t vx = c.vx == kPushed ? 70 * dir : c.vx == kThrown ? 30 * dir : speed(c.vx, 25, 11);
    EXPECT_EQ(h->Vx, vx);
    EXPECT_EQ(h->Vy, speed(c.vy, 15, -7));
    EXPECT_EQ(h->BlinkTimer, c.blink);
    EXPECT_EQ(h->HitStop, c.hitStop);
    // Luka throws off one particle of her own when the pendulum's scene starts.
    EXPECT_EQ(List().Count, count + (c.spark ? 1 : 0) + (c.state == 570 ? 1 : 0));
    if (c.spark) {
        // GetAt counts from 1, so the index Count gives the last actor in the list, which is the
        // one just added.
        CCharacter* spark = List().GetAt(List().Count);
        EXPECT_EQ(spark->Kind, 0x3000);
        EXPECT_EQ(spark->State, 170);
        // The midpoint is truncated: for dir 1, (2999 + 3200) / 2 = 3099, and for y, 5901 / 2 =
        // 2950.
        EXPECT_EQ(spark->X, (attacker->X + 3200) / 2);
        EXPECT_EQ(spark->Y, (2901 + 3000) / 2);
        EXPECT_EQ(spark->Facing, h->Facing);
    }
    EXPECT_EQ(PlayingMusicSlot(), c.musicStops ? -1 : 0);
    // The lethal type 20 blow gives her the attacker's draw layer, 170 here, in place of her usual
    // 152.
    if (c.type == 20 && c.hp == 0) {
        EXPECT_EQ(h->DrawLayer, 170);
    }
    // The lethal type 19 blow sets her no-reaction flag itself, which is why a later blow during
    // that defeat is silent and does not turn her. It also starts the flash and a shake of 30
    // frames.
    if (c.type == 19 && c.hp == 0) {
        EXPECT_EQ(h->NoReactionFlag, 1);
        EXPECT_EQ(CEffect::GetInstance().m_flashState, 1);
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 30);
    }
    EXPECT_TRUE(unwrittenRows.empty());
}

// Heroine 1 starts with 800 hp. A power of 100 leaves 700, 800 leaves exactly 0 and already counts
// as defeat, and 5000 stops at 0 instead of going negative. Types without a sequence of their own
// end in 110. The no-reaction flag suppresses sound and turning but not the loss of hp or the
// defeat. Music stops in each lethal row and in none of the others; blink and hit-stop appear only
// where she survives and reacts.
const DamageCase kDamageCases[] = {
    // name, type, power, no reaction, state, hp, sounds, turns, where, vx, vy, blink, hit-stop, spark, music stops
    {"survives", 5, 100, false, 20, 700, {12}, true, 0, kPushed, 0, 60, 2, false, false},
    {"survives23", 23, 100, false, 20, 700, {16}, true, 0, kPushed, 0, 60, 2, false, false},
    {"survivesNoReaction", 5, 100, true, 20, 700, {}, false, 0, kKeep, kKeep, 0, 0, false, false},
    {"exactlyZero", 5, 800, false, 110, 0, {18}, true, 0, 0, 0, 0, 0, true, true},
    {"unlisted", 16, 5000, false, 110, 0, {18}, true, 0, 0, 0, 0, 0, true, true},
    {"unlistedNoReaction", 21, 5000, true, 110, 0, {}, false, 0, 0, 0, 0, 0, false, true},
    {"flower15", 15, 5000, false, 150, 0, {}, true, 0, 0, 0, 0, 0, false, true},
    {"shot18", 18, 5000, false, 160, 0, {18}, true, 1, kAttacker, kAttacker, 0, 0, false, true},
    {"shot18NoReaction", 18, 5000, true, 160, 0, {}, false, 0, kKeep, kKeep, 0, 0, false, true},
    {"thorn19", 19, 5000, false, 170, 0, {18}, true, 2, 0, -10, 0, 0, false, true},
    {"arm20", 20, 5000, false, 180, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"body22", 22, 5000, false, 190, 0, {}, true, 1, 0, 0, 0, 0, false, true},
    {"shot23", 23, 5000, false, 200, 0, {16}, true, 0, kKeep, kKeep, 0, 0, false, true},
    {"fountain27", 27, 5000, false, 520, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"fountain28", 28, 5000, false, 520, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"lizardman29", 29, 5000, false, 500, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"lizardman30", 30, 5000, false, 500, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"lizardman31", 31, 5000, false, 510, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"pendulum37", 37, 5000, false, 570, 0, {18}, true, 0, kThrown, -100, 0, 0, false, true},
    {"weight38", 38, 5000, false, 550, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
    {"spikes39", 39, 5000, false, 580, 0, {18}, true, 3, 0, 0, 0, 0, false, true},
    {"weapon41", 41, 5000, false, 540, 0, {18}, true, 0, 0, 0, 0, 0, false, true},
};

// The 22 rows combined with two directions give 44 tests, so both mirrored results of each row are
// covered.
INSTANTIATE_TEST_SUITE_P(Table, Damage, ::testing::Combine(::testing::ValuesIn(kDamageCases), ::testing::Values(1, -1)),
                         [](const auto& info) {
                             // Direction 1 pushes to the right, so its attacker stands at the
                             // smaller x, on the left.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1 ? "_fromLeft" : "_fromRight");
                         });

// --- particles -------------------------------------------------------------------------------

// One update in each state that sprays: how many particles, of which state,
// where, and how long they last (facing right, on the floor).
TEST_F(Player, TheSequencesSprayTheirParticles) {
    // x1 to y2 are inclusive offsets from her position before the update, and d1 to d2 is the
    // inclusive range of the particle's StateDuration. Equal limits, as in 531's 60, 60, mean a
    // fixed offset.
    struct Case {
        int32_t state, count, particle, x1, x2, y1, y2, d1, d2;
    } cases[] = {
        {152, 10, 330, 0, 30, 20, 30, 4, 14},       {157, 5, 330, -30, -20, 250, 310, 2, 7},
        {170, 20, 330, 0, 30, 300, 340, 4, 14},     {173, 10, 330, 0, 30, 300, 340, 4, 14},
        {531, 8, 350, 60, 60, 50, 50, 3, 13},       {536, 8, 350, 40, 40, 260, 320, 3, 13},
        {561, 10, 330, 100, 100, -80, 299, 2, 5},   {572, 5, 330, -180, -170, 160, 310, 2, 7},
        {580, 6, 330, 20, 180, 90, 100, 4, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        Floor();
        CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
        // Lets her fall from 3000 and come to rest first, so that the offsets are measured from a
        // settled position.
        PlayFrames(40);
        h->Facing = 1;
        // Writing the state and zeroing both counters by hand makes the next update the first one
        // of that state, without running whatever ChangeState does on entry.
        h->State = c.state;
        h->StateTimer = 0;
        h->FrameCounter = 0;
        // Position and count are saved before the update because the update may move her, while
        // the particles are placed relative to where she was.
        const int32_t x = h->X, y = h->Y, before = List().Count;
        h->Update();
        EXPECT_EQ(List().Count, before + c.count);
        // New actors are appended, so the particles of this update sit at the indices from before
        // + 1 to Count.
        for (int i = before + 1; i <= List().Count; ++i) {
            const CCharacter* p = List().GetAt(i);
            EXPECT_EQ(p->State, c.particle);
            EXPECT_EQ(p->Facing, 1);
            EXPECT_TRUE(p->X >= x + c.x1 && p->X <= x + c.x2) << p->X - x;
            EXPECT_TRUE(p->Y >= y + c.y1 && p->Y <= y + c.y2) << p->Y - y;
            const int32_t d = p->CurrentRow().StateDuration;
            EXPECT_TRUE(d >= c.d1 && d <= c.d2) << d;
            if (c.state == 561) {
                // The shower's height and direction come from one angle.
                constexpr double kPi = 3.14159265358979323846;
                // Undoes the height formula to recover the angle. At offset -80 the angle is 0 and
                // the speed 0, -60, straight up. At offset 299 it is 379 * pi / 1520, about 45
                // degrees, and the truncated speed is 42, -42.
                const double a = (p->Y - y + 80) * kPi / 1520;
                EXPECT_EQ(p->Vx, static_cast<int32_t>(std::sin(a) * 60));
                EXPECT_EQ(p->Vy, static_cast<int32_t>(-std::cos(a) * 60));
            }
        }
    }
}

// --- the boss bar ------------------------------------------------------------------------------

TEST_F(Player, ABossBarForgetsItsBossWhenTheBossIsDeleted) {
    // The bar keeps a plain pointer to an actor it does not own. Deleting the actor has to clear
    // that pointer, because the bar goes on being updated and drawn.
    TestActor* boss = AddActor(3000, 3000);
    boss->Kind = 0x1100;
    boss->Hp = boss->MaxHp = 500;
    CLifebarController& bars = CLifebarController::GetInstance();
    bars.SetBossBar(boss);
    ASSERT_NE(bars.m_bossBar, nullptr);
    EXPECT_EQ(bars.m_bossBar->m_target, boss);
    // One update with a living boss comes first, so the bar has already used its target when the
    // deletion happens.
    bars.Update();
    List().DeleteAll();
    EXPECT_EQ(bars.m_bossBar->m_target, nullptr);
    // Updated and drawn afterwards (under the clear banner) it reads nothing
    // of the deleted boss; the sanitizer build would see it.
    bars.Update();
    bars.Draw();
    // The controller is a single shared object that outlives this test, so the bar is taken away
    // again for the tests that follow.
    bars.SetBossBar(nullptr);
}

// --- the defeats --------------------------------------------------------------------------

// Counts the starts of the continue screen: each frame in which it comes up,
// or opens again after it had opened.
struct ContinueWatch {
    int starts = 0;
    bool wasUp = false;
    int32_t lastState = -1;
    // Has to be called after each single frame, since it compares with the frame before; a start
    // that falls between two calls could go unseen.
    void Frame() {
        const bool up = CGameInputController::GetInstance().GetChild() == &CGameInputContinue::GetInstance();
        const int32_t state = CGameInputContinue::GetInstance().GetState();
        // The screen coming up counts once, whatever its state. While it stays in Opening nothing
        // more is counted, because lastState is Opening as well. A change from Active back to
        // Opening with the screen still up counts as a second start.
        if (up && (!wasUp || (state == ScreenState::Opening && lastState != ScreenState::Opening))) ++starts;
        wasUp = up;
        lastState = state;
    }
};

struct DefeatCase {
    const char* name;
    AttackType type;  // the lethal blow; 0: none (the pit)
    int32_t final;    // where the continue screen starts
    int frames;       // updates from the blow to it; 0 when her landings decide
};

class Defeats : public Player, public ::testing::WithParamInterface<DefeatCase> {};

// Plays a defeat from the blow to the continue screen, then 300 frames more. The first part fixes
// the state and, where the table gives one, the frame in which the screen appears; the second
// shows that play goes on and the screen is not started twice.
TEST_P(Defeats, FromTheBlowToTheContinueScreen) {
    const DefeatCase& c = GetParam();
    Floor();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    ASSERT_EQ(h->GetWorldY(), 3911);
    TestActor* attacker = AddActor(3500, h->Y);
    attacker->Facing = -1;
    PlayMusic(0);
    sounds.clear();
    if (c.type == 0) {
        // Over a pit: she falls below the screen.
        h->SetPosition(3200, 6300);
        // One fall of 130 would take her from 6300 to 6430. She must be in 120 at exactly 6400
        // instead, so entering the pit state also sets her height.
        h->Vy = 130;
        for (int n = 0; n < 5 && h->State != 120; ++n) PlayFrames(1);
        ASSERT_EQ(h->State, 120);
        EXPECT_EQ(h->Y, 6400);
        EXPECT_EQ(sounds, std::vector<int32_t>{18});
    } else {
        // She is struck from the right: the attacker stands at 3500 and faces -1, which is the
        // direction of the blow.
        h->Damage(c.type, 5000, attacker->Facing, attacker);
    }
    EXPECT_EQ(PlayingMusicSlot(), -1);
    // What others do meanwhile: the flower holds and then sprays her, the
    // arm carries her down.
    if (c.type == 15) {
        h->ChangeState(151);
        h->ChangeState(152);
    }
    // No arm takes part in this test, so the state it would give her is set by hand.
    if (c.type == 20) h->ChangeState(181);

    ContinueWatch watch;
    int frames = 0;
    // The check at the top of the loop sees the state left by the previous frame. If she were in
    // the final state while the screen was still down, it would fail, so the screen must come up
    // in the same frame in which she enters that state. The limit of 2000 only ends a run that
    // never gets there; the check after the loop then fails.
    while (!ContinueScreenUp() && frames < 2000) {
        EXPECT_NE(h->State, c.final) << frames;
        PlayFrames(1);
        watch.Frame();
        ++frames;
    }
    // The final state, or the motion it may show at random at once.
    EXPECT_TRUE(h->State == c.final || h->State == c.final + 1) << h->State;
    if (c.frames != 0) {
        EXPECT_EQ(frames, c.frames);
    }
    EXPECT_TRUE(ContinueScreenUp());
    EXPECT_EQ(h->Hp, 0);
    // The arm's blow changed her draw layer; by the end of the sequence it is back at 152, and her
    // x has not moved.
    if (c.type == 20) {
        EXPECT_EQ(h->X, 3200);
        EXPECT_EQ(h->DrawLayer, 152);
    }
    // The pendulum throws her through the air, so the end requires both that she has landed and
    // that her rotation is back at zero.
    if (c.type == 37) {
        EXPECT_FALSE(h->IsInAir());
        EXPECT_EQ(h->Rotation, 0.0);
    }
    // Play goes on behind the screen; it never starts again.
    const int32_t actors = List().Count;
    const int32_t timer = h->StateTimer;
    for (int n = 0; n < 300; ++n) {
        PlayFrames(1);
        watch.Frame();
    }
    EXPECT_EQ(watch.starts, 1);
    EXPECT_TRUE(ContinueScreenUp());
    EXPECT_EQ(CGameInputContinue::GetInstance().GetState(), ScreenState::Active);
    EXPECT_TRUE(Game().m_characters.Contains(h));
    // Any one of these shows that play is still running: her timer has grown, she has moved on to
    // another motion, or the number of actors has changed. The timer alone would not do, since a
    // change of motion may restart it.
    EXPECT_TRUE(h->StateTimer > timer || h->State != c.final || List().Count != actors);
    EXPECT_TRUE(unwrittenRows.empty());
}

// A frame count of 0 skips the check of the length. For the pit, counting begins after she has
// reached 120, so the 180 frames cover that state alone.
const DefeatCase kDefeatCases[] = {
    {"plain", 16, 115, 0},   {"pit", 0, 121, 180},       {"flower", 15, 156, 0},  {"shot18", 18, 166, 0},
    {"thorn19", 19, 172, 0}, {"arm20", 20, 182, 120},    {"body22", 22, 193, 28}, {"shot23", 23, 211, 86},
    {"weight38", 38, 568, 402}, {"pendulum37", 37, 571, 0}, {"spikes39", 39, 581, 60},
};

INSTANTIATE_TEST_SUITE_P(Table, Defeats, ::testing::ValuesIn(kDefeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks two bursts that are triggered by a change of state and not by an update. The count is
// taken before the blow, so it also shows that the type 15 blow adds no actor itself.
TEST_F(Player, TheFlowerBurstsAHundredParticlesAndTheType18DefeatScattersThirtyPieces) {
    Floor();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    const int32_t before = List().Count;
    h->Damage(15, 5000, -1, nullptr);
    h->ChangeState(151);
    EXPECT_EQ(List().Count, before + 100);
    for (int i = before + 1; i <= List().Count; ++i) {
        const CCharacter* p = List().GetAt(i);
        EXPECT_EQ(p->State, 330);
        // She rests at 3911, so the range 3881 to 3891 lies 30 to 20 above her own y, and x runs
        // from 0 to 30 to her right.
        EXPECT_TRUE(p->X >= 3200 && p->X <= 3230 && p->GetWorldY() >= 3881 && p->GetWorldY() <= 3891)
            << p->X << "," << p->GetWorldY();
        EXPECT_TRUE(p->CurrentRow().StateDuration >= 8 && p->CurrentRow().StateDuration <= 18);
    }
    // The second half needs kind 0x2000. Where the factory returns null for it, the test is
    // reported as skipped, after the checks of the first half have already run.
    if (!CreateCharacter(0x2000)) GTEST_SKIP() << "no attack effects yet";
    TearDown();
    Floor();
    h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    h->Facing = 1;
    h->Damage(18, 5000, -1, nullptr);
    h->ChangeState(163);
    int32_t pieces = 0;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        if (a->Kind != 0x2000) continue;
        // The walk meets the pieces in the order of their creation, so the states repeat as 396,
        // 397, 398 and the facing alternates, beginning with -1.
        EXPECT_EQ(a->State, 396 + pieces % 3);
        EXPECT_EQ(a->Facing, pieces % 2 == 0 ? -1 : 1);
        // Pieces fly away from her at a tenth of their offset, with 70 added upwards. One that
        // starts 50 to the right and 30 above gets Vx 5 and Vy -3 - 70 = -73.
        EXPECT_EQ(a->Vx, (a->X - h->X) / 10);
        EXPECT_EQ(a->Vy, (a->Y - h->Y) / 10 - 70);
        ++pieces;
    }
    EXPECT_EQ(pieces, 30);
    EXPECT_EQ(h->Vy, -80);
}

TEST_F(Player, ASecondBlowInThe170DefeatPlaysNothingAndDoesNotTurnHer) {
    Floor();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    h->Facing = 1;
    // The blow goes to the left, and turning to face its source means facing 1, which she does
    // already. The second blow goes to the right and would turn her to -1, so an unchanged facing
    // proves that she did not react.
    h->Damage(19, 5000, -1, nullptr);
    EXPECT_EQ(h->Facing, 1);
    EXPECT_EQ(h->NoReactionFlag, 1);
    EXPECT_NE(h->CurrentRow().HurtBox[0], 0);  // 170 can be hit
    sounds.clear();
    h->Damage(5, 100, 1, nullptr);
    // Her hp is already 0, yet the second blow still chooses a defeat state: type 5 has no
    // sequence of its own, so she moves from 170 to 110.
    EXPECT_EQ(h->State, 110);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(h->Facing, 1);
}

// No floor is laid, so she keeps falling. State 166 starts the continue screen at once, and later
// she reaches 121, the state where the pit's own sequence would start it. The watch must still
// count a single start.
TEST_F(Player, ADefeatedHeroineFallingIntoThePitDoesNotStartTheContinueScreenAgain) {
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    h->Damage(16, 5000, -1, nullptr);
    h->ChangeState(166);
    ContinueWatch watch;
    PlayFrames(1);
    watch.Frame();
    while (h->State != 121) {
        PlayFrames(1);
        watch.Frame();
        // Guards against an endless loop if she never reaches 121.
        ASSERT_LT(h->StateTimer, 400);
    }
    EXPECT_EQ(watch.starts, 1);
    EXPECT_EQ(CGameInputContinue::GetInstance().GetState(), ScreenState::Active);
}

// Unlike the defeats in the table above, this one ends in scene 7 and not in the continue screen.
// State 545 and the scene must arrive in the same frame, since the loop fails if it finds her in
// 545 beforehand.
TEST_F(Player, TheFortressBossWeaponEndsInSceneSevenWhenSheLands) {
    Floor();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    h->Damage(41, 5000, -1, nullptr);
    EXPECT_EQ(h->State, 540);
    int frames = 0;
    while (CEvent::GetInstance().GetSceneId() != 7 && frames < 600) {
        EXPECT_NE(h->State, 545);
        PlayFrames(1);
        ++frames;
    }
    EXPECT_EQ(CEvent::GetInstance().GetSceneId(), 7);
    EXPECT_EQ(h->State, 545);
    EXPECT_EQ(h->Vx, 0);
    EXPECT_EQ(h->Vy, 0);
    EXPECT_FALSE(ContinueScreenUp());
}

// --- the lizardman grabs -----------------------------------------------------------------------

struct GrabCase {
    const char* name;
    int32_t heroine;
    AttackType type;
    int32_t grab;      // frames of 500/501 (510/511)
    int32_t walkEnd;   // the x she walks past
    int32_t final;     // where the continue screen starts
    int32_t inside;    // frames from the walk's end to it
};

class Grabs : public Player, public ::testing::WithParamInterface<GrabCase> {};

// Starts the real stage 2 through the stage control, grabs her there, and follows her through the
// fade, the switch to stage 22, the walk and the scene inside. It covers what must survive the
// switch (she herself and the recorded stage) and what must be replaced (the old second list).
TEST_P(Grabs, IntoTheFirstHouse) {
    const GrabCase& c = GetParam();
    Game().m_heroine = c.heroine;
    Game().m_stageControl.SetStage(2);
    Game().m_stageControl.Start();
    CCharacter* h = Game().m_player;
    ASSERT_NE(h, nullptr);
    PlayFrames(60);
    ASSERT_EQ(h->GetWorldY(), 3880 - 289);  // on the part's ground
    EXPECT_EQ(PlayingMusicSlot(), 0);
    // Another actor, and an old second list that holds it.
    TestActor* other = AddActor(5000, h->Y);
    h->ChildList(2).AddTail(other);
    // Remembered only as an address, to show after the switch that she has been given a new second
    // list.
    const CCharacterList* oldList = h->ChildList2.get();

    h->Damage(c.type, 5000, -1, other);
    EXPECT_EQ(PlayingMusicSlot(), -1);
    EXPECT_EQ(h->State, c.type == 31 ? 510 : 500);
    // The loop stops one frame short of the switch. The fade to 255 is asked for 52 frames before
    // the end: from frame 248 of 300, or from frame 308 of 360 for heroine 2.
    for (int n = 1; n < c.grab; ++n) {
        PlayFrames(1);
        EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, n >= c.grab - 52 ? 255 : 0) << n;
    }
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 2);
    PlayFrames(1);  // the switch
    EXPECT_EQ(h->State, c.type == 31 ? 512 : 502);
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 22);
    // The house is entered without changing the recorded stage or the continue point; both stay at
    // 2 while the current stage is already 22.
    EXPECT_EQ(Game().m_stageId, 2);
    EXPECT_EQ(Game().m_continuePointId, 2);
    EXPECT_TRUE(List().Contains(h));
    // The house's props and lizardmen, each in its row on the ground.
    struct Placed {
        CharacterKind kind;
        int32_t state, x, facing;
        bool operator==(const Placed&) const = default;
    };
    const std::vector<Placed> scene =
        c.type == 31 ? std::vector<Placed>{{0x1063, 250, 3200, 1}, {0x1051, 300, 4480, -1}, {0x1051, 300, 5120, -1},
                                           {0x1070, 280, 4800, 1}, {0x1072, 270, 1600, 1}}
                     : std::vector<Placed>{{0x1062, 240, 3200, 1}, {0x1070, 280, 4800, 1}, {0x1070, 280, 1600, 1}};
    std::vector<Placed> expected, placed;
    for (const Placed& p : scene) {
        // Kinds for which the factory returns null are left out of the expectation, so the scene
        // is compared only with what can be created. Deleting a null probe does nothing.
        CCharacter* probe = CreateCharacter(p.kind);
        if (probe) expected.push_back(p);
        delete probe;
    }
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();) {
        // She and the actors of kind 0x4000 are not part of the placed scene. The rest are
        // compared in list order, so the order of creation matters as well.
        if (a == h || a->Kind == 0x4000) continue;
        placed.push_back({a->Kind, a->State, a->X, a->Facing});
        EXPECT_FALSE(a->IsInAir()) << std::hex << a->Kind;
    }
    EXPECT_EQ(placed, expected);
    ASSERT_NE(h->ChildList2, nullptr);
    EXPECT_NE(h->ChildList2.get(), oldList);
    EXPECT_EQ(h->Facing, 1);
    EXPECT_EQ(h->GetWorldY(), 3591);
    EXPECT_EQ(h->X, 120);  // from x 0, held by the room's left edge
    EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, 0);
    // 5 an update; the handler sees x past the end before that update's move.
    const int32_t walking = h->State;
    int walk = 0;
    while (h->State == walking || h->State == walking + 1) {
        const int32_t x = h->X;
        PlayFrames(1);
        EXPECT_EQ(h->X, x + (h->State == 514 ? 0 : 5));  // 514 stops her
        ++walk;
    }
    // From 120 to 3000 takes 576 updates. The 577th still sees 3000, which is not past the end,
    // and moves her to 3005; the 578th sees that and changes the state. This gives 2880 / 5 + 2 =
    // 578, and 618 for an end at 3200.
    EXPECT_EQ(walk, (c.walkEnd - 120) / 5 + 2);
    EXPECT_EQ(h->State, c.type == 31 ? 514 : 504);
    int frames = 0;
    std::set<int32_t> hutRows;  // the scene hut's, shaken by her scene
    // For type 31 the final state is the one she has just entered, so this loop does not run and
    // the expected count is 0. That is also why the hut's rows are checked only for the other
    // types.
    while (h->State != c.final && frames < 2000) {
        EXPECT_FALSE(ContinueScreenUp());
        PlayFrames(1);
        ++frames;
        if (CCharacter* hut = h->ChildList2 ? h->ChildList2->GetAt(1) : nullptr) hutRows.insert(hut->State);
    }
    EXPECT_EQ(frames, c.inside);
    if (c.type != 31) {
        EXPECT_EQ(hutRows, (std::set<int32_t>{240, 241, 242, 243, 244}));
    }
    EXPECT_TRUE(ContinueScreenUp());
    EXPECT_TRUE(unwrittenRows.empty());
}

// Heroine 2 is held 360 frames instead of 300. Types 29 and 30 share one sequence; type 31 walks
// further and ends as soon as the walk does.
const GrabCase kGrabCases[] = {
    {"luka29", 1, 29, 300, 3000, 508, 1080},
    {"mimi30", 3, 30, 300, 3000, 508, 1080},
    {"ironclaw29", 2, 29, 360, 3000, 508, 1080},
    {"luka31", 1, 31, 300, 3200, 514, 0},
    {"ironclaw31", 2, 31, 360, 3200, 514, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Grabs, ::testing::ValuesIn(kGrabCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the forest boss's sequence -----------------------------------------------------------------

// A boss that records the states asked of it and its minions' removal.
class FixtureBoss : public TestActor {
public:
    FixtureBoss() {
        TeamMask = TEAM_ENEMY;
        Kind = 0x1100;
    }
    // Records the request and takes over the state with a fresh timer, but plays no behaviour of
    // its own, so whatever else happens to the boss comes from the heroine's sequence.
    void ChangeState(int32_t s) override {
        asked.push_back(s);
        State = s;
        StateTimer = 0;
    }
    void RemoveMinions() override { ++removals; }
    std::vector<int32_t> asked;
    int removals = 0;
};

class ForestBoss : public Player, public ::testing::WithParamInterface<bool> {};

// Runs the same sequence with and without a boss, because the heroine must reach the continue
// screen in either case. With one, each stage of hers has to ask the boss for the matching state
// and put it in its place.
TEST_P(ForestBoss, TheHeroineAndTheBossPlayTheSequenceToTheContinueScreen) {
    const bool withBoss = GetParam();
    UseStage(21);
    StageFloor(21);
    CCharacterPlayer* h = AddHeroine(1, 2000, 3000);
    PlayFrames(40);
    FixtureBoss* boss = nullptr;
    if (withBoss) {
        boss = new FixtureBoss;
        boss->X = 5000;
        boss->Y = 3000;
        // A speed other than zero, so that the later check for 0 shows that the sequence really
        // stops the boss.
        boss->Vx = 7;
        List().AddTail(boss);
        Game().m_boss = boss;
    }
    // Gives an empty list when there is no boss, so the comparisons can be written once for both
    // runs.
    auto asked = [&] { return boss ? boss->asked : std::vector<int32_t>{}; };
    Hold(InputRow::Button1, true);  // held since long before: never a press
    h->Damage(27, 5000, -1, nullptr);
    EXPECT_EQ(h->State, 520);
    EXPECT_EQ(CEffect::GetInstance().m_flashState, 1);
    ASSERT_GT(RunUntil(h, 525, 300), 0);
    EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, 255);
    ASSERT_GT(RunUntil(h, 526, 100), 0);
    // She started at 2000, so reaching exactly 3200 means that she was moved while the picture was
    // dark. The boss is set 600 to her right, at 3800, facing her.
    EXPECT_EQ(h->X, 3200);
    EXPECT_EQ(h->Facing, 1);
    EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, 0);
    CCharacter* splash = h->ChildList2 ? h->ChildList2->GetAt(1) : nullptr;
    if (CreateCharacter(0x2000)) {
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->State, 600);
        EXPECT_EQ(splash->X, h->X);
    }
    if (boss) {
        EXPECT_EQ(asked(), std::vector<int32_t>{380});
        EXPECT_EQ(boss->removals, 1);
        EXPECT_EQ(boss->X, 3800);
        EXPECT_EQ(boss->Y, h->Y);
        EXPECT_EQ(boss->Facing, -1);
        EXPECT_EQ(boss->Vx, 0);
    }
    // The splash lasts exactly 180 frames.
    for (int n = 1; n < 180; ++n) {
        PlayFrames(1);
        if (splash) {
            EXPECT_TRUE(List().Contains(splash)) << n;
        }
    }
    PlayFrames(1);
    EXPECT_EQ(h->State, 527);
    // The splash may be deleted by now, so its pointer is only looked up in the list and not read
    // through.
    if (splash) {
        EXPECT_FALSE(List().Contains(splash));
    }
    // The second request to the boss has to come on the 110th frame and not earlier: after 109
    // frames the list still holds 380 alone.
    PlayFrames(109);
    EXPECT_EQ(asked(), withBoss ? std::vector<int32_t>{380} : std::vector<int32_t>{});
    PlayFrames(1);
    if (boss) {
        EXPECT_EQ(asked(), (std::vector<int32_t>{380, 385}));
    }
    ASSERT_GT(RunUntil(h, 531, 300), 0);
    if (boss) {
        EXPECT_EQ(asked().back(), 387);
    }
    // A held button does nothing; each new press moves one step and is eaten.
    PlayFrames(30);
    EXPECT_TRUE(h->State == 531 || h->State == 532);
    // A press exists only on the change from released to held, so the button is let go for one
    // frame before it is pressed again.
    Hold(InputRow::Button1, false);
    PlayFrames(1);
    Hold(InputRow::Button1, true);
    PlayFrames(1);
    EXPECT_TRUE(h->State == 533 || h->State == 534);
    // The value -1 marks the press as eaten. Otherwise the same press could go on to move her a
    // further step.
    EXPECT_EQ(GetMyInput().GetRow(InputRow::Button1, 1), -1);
    if (boss) {
        EXPECT_EQ(asked().back(), 382);
        EXPECT_EQ(boss->X, h->X + 100);
    }
    PlayFrames(30);
    EXPECT_TRUE(h->State == 533 || h->State == 534);
    EXPECT_FALSE(ContinueScreenUp());
    Hold(InputRow::Button1, false);
    PlayFrames(1);
    Hold(InputRow::Button1, true);
    PlayFrames(1);
    EXPECT_EQ(h->State, 535);
    // The second new press ends the sequence: the continue screen is up in that same frame, and
    // the boss stands 600 away again instead of 100.
    EXPECT_TRUE(ContinueScreenUp());
    if (boss) {
        EXPECT_EQ(asked().back(), 383);
        EXPECT_EQ(boss->X, h->X + 600);
    }
    Hold(InputRow::Button1, false);
    EXPECT_TRUE(unwrittenRows.empty());
}

INSTANTIATE_TEST_SUITE_P(BossOrNone, ForestBoss, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "withBoss" : "withoutBoss"); });

// --- the capture ----------------------------------------------------------------------------------

class Capture : public Player, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        // The test leaves the clear banner on top of the in-game screen. The input controller is
        // shared between tests, so the main screen is started again once the world has been taken
        // down.
        Player::TearDown();
        CGameInputController::GetInstance().Start(ScreenId::Main);
    }
};

// Follows her from the fountain's request through the lift in stage 23 to the house, stage 22,
// where her remaining hp chooses between two sequences. Both must end waiting for a jump press
// that clears the area once.
TEST_P(Capture, IntoTheSecondHouseAndTheClearOnAJumpPress) {
    const bool moreThanHalf = GetParam();
    // Its own folder for each run: test runs of other checkouts share the temporary folder.
    const std::string folder =
        ::testing::TempDir() + "tq2_capture_" + std::to_string(getpid()) + "_" + std::to_string(moreThanHalf);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    headless::SetFolder(folder);
    // Difficulty and heroine are both 1 here, so the expected result, bit 1 of entry 1, does not
    // tell which of them selects the entry and which the bit.
    Game().m_difficulty = 1;
    Game().m_clearFlags[1] = 0;
    UseStage(21);
    Game().m_stageId = Game().m_continuePointId = 21;
    StageFloor(21);
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    PlayFrames(40);
    // Tests both sides of the limit: with 800 hp at most, 401 takes the longer sequence and
    // exactly 400 the other.
    h->Hp = moreThanHalf ? h->MaxHp / 2 + 1 : h->MaxHp / 2;
    // She starts facing left so that the switch to stage 23 can be seen to turn her to the right.
    h->Facing = -1;
    h->ChangeState(810);  // the fountain's request
    PlayFrames(1);
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 23);
    EXPECT_EQ(Game().m_stageId, 21);
    EXPECT_EQ(h->GetWorldX(), 2900);
    EXPECT_EQ(h->GetWorldY(), 6100);
    EXPECT_EQ(h->Facing, 1);
    EXPECT_EQ(h->State, 810);
    // The holder the entry placed, its partner beside it, and the lift.
    CCharacter* holder = nullptr;
    for (CCharacterList::Walk w(List()); CCharacter* a = w.Next();)
        if (a->Kind == 0x1051 && a->State == 310) holder = a;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetWorldX(), 3500);
    EXPECT_EQ(holder->Facing, -1);
    EXPECT_FALSE(holder->IsInAir());
    // The chain runs through the second child lists: the holder's first entry is the partner, and
    // the partner's first entry is the heroine.
    ASSERT_NE(holder->ChildList2, nullptr);
    CCharacter* partner = holder->ChildList2->GetAt(1);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->State, 320);
    ASSERT_NE(partner->ChildList2, nullptr);
    EXPECT_EQ(partner->ChildList2->GetAt(1), h);
    PlayFrames(30);
    EXPECT_EQ(h->GetWorldY(), 6100);  // no handler: she hangs where the lift holds her
    ASSERT_GT(RunUntil(h, 811, 2000), 0);  // lifted until less than 320 below the holder
    EXPECT_EQ(holder->State, 317);
    EXPECT_LT(h->Y, holder->Y + 320);
    // Together with the check above, this puts her 315 to 319 below the holder: the lift has to
    // stop in the first 5 units past the limit of 320.
    EXPECT_GE(h->Y, holder->Y + 315);
    // State 811 lasts exactly 60 frames, so she is still in it after 59 and the 60th starts the
    // fade. Another 60 frames later the stage has changed to 22.
    PlayFrames(59);
    EXPECT_EQ(h->State, 811);
    PlayFrames(1);
    EXPECT_EQ(h->State, 812);
    EXPECT_EQ(CEffect::GetInstance().m_fadeTarget, 255);
    PlayFrames(60);
    const int32_t branch = moreThanHalf ? 822 : 832;
    EXPECT_EQ(h->State, branch);
    EXPECT_EQ(Game().m_stageControl.GetCurrentStageId(), 22);
    EXPECT_EQ(h->Hp, moreThanHalf ? h->MaxHp / 2 + 1 : h->MaxHp / 2);
    const int32_t last = moreThanHalf ? 828 : 834;
    ASSERT_GT(RunUntil(h, moreThanHalf ? 824 : 834, 800), 0);
    // The longer sequence is checked at 824 on its way to 828; the other goes straight to its last
    // state, 834.
    if (moreThanHalf) {
        ASSERT_GT(RunUntil(h, 828, 1200), 0);
    }
    EXPECT_EQ(h->State, last);
    EXPECT_FALSE(ContinueScreenUp());
    // Waiting alone must neither set the flag nor write a save; both may happen only on the press.
    PlayFrames(20);
    EXPECT_EQ(Game().m_clearFlags[1], 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/save"));

    Hold(InputRow::Button1, true);
    PlayFrames(1);
    EXPECT_EQ(Game().m_clearFlags[1], 1 << 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "/save"));
    EXPECT_EQ(h->ControlFlag, 0);
    // The press keeps its value 1, in contrast to the forest boss's sequence, where it is eaten.
    EXPECT_EQ(GetMyInput().GetRow(InputRow::Button1, 0), 1);  // not eaten
    // The flag is reset by hand so that a second clear would show up. After the release and new
    // press below it has to stay 0.
    Game().m_clearFlags[1] = 0;
    PlayFrames(30);
    Hold(InputRow::Button1, false);
    PlayFrames(2);
    Hold(InputRow::Button1, true);
    PlayFrames(2);
    EXPECT_EQ(Game().m_clearFlags[1], 0);  // once
    // The banner was pushed once: the in-game screen, then the banner alone.
    CGameInput* main = CGameInputController::GetInstance().GetChild();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->GetChild(), nullptr);
    // The banner must be the in-game screen's direct child and have no child itself; a second push
    // would show up as a further link in this chain.
    EXPECT_EQ(main->GetChild(), CGameInput::ScreenObject(ScreenId::StageClear));
    EXPECT_EQ(main->GetChild()->GetChild(), nullptr);
    Hold(InputRow::Button1, false);
    EXPECT_TRUE(unwrittenRows.empty());
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Branches, Capture, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "moreThanHalf" : "halfOrLess"); });

}  // namespace
}  // namespace fixture
