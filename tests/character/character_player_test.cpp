// The player base on the stand-in heroine: her set-up, the damage rule with
// its defeat table, the defeat sequences from the blow to the continue
// screen, and where she comes to rest.
#include <string>

#include "character/character_stand_in_heroine.h"
#include "engine/effect.h"
#include "fixture.h"
#include "game/game_input_continue.h"
#include "stage/event.h"

namespace fixture {
namespace {

class Player : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(1);
    }
    // A floor whose top is at y 4200 over the whole screen.
    void Floor() {
        for (int32_t column = 0; column < 16; ++column) AddCell(0x14020, column, 11);
    }
    // Play frames until the state is reached (at most limit); the frames run.
    int RunUntil(CCharacter* a, int32_t state, int limit) {
        for (int n = 1; n <= limit; ++n) {
            PlayFrames(1);
            if (a->State == state) return n;
        }
        return -1;
    }
};

// --- the stand-in -------------------------------------------------------------------

TEST_F(Player, StandInHeroinesCarryTheHeroineValuesAndStandAfterTheirFirstUpdate) {
    struct Case {
        int32_t kind, hp, jumpFallCap, friction, slot;
    } cases[] = {{1, 800, 170, 20, 14}, {3, 1000, 180, 20, 226}};
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CCharacterPlayer* h = AddHeroine(c.kind, 1000 + 1000 * c.kind, 3000);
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
        EXPECT_EQ(h->State, 230);
        EXPECT_EQ(h->CurrentRow().Texture, c.slot);
        // Every shared row with a picture of hers shows her figure.
        EXPECT_EQ(h->MotionTable.Row(112).Texture, c.slot);
        EXPECT_EQ(h->MotionTable.Row(500).Texture, 401);
        EXPECT_EQ(h->MotionTable.Row(505).Texture, 1);
        EXPECT_EQ(h->MotionTable.Row(500).StateDuration, 300);
        EXPECT_EQ(h->MotionTable.Row(115).BodyBox[2], -200);
    }
    // A hurt heroine stands again when her hurt row ends.
    CCharacter* h = Game().m_player;
    h->Damage(5, 100, 1, nullptr);
    EXPECT_EQ(h->State, 20);
    PlayFrames(25);
    EXPECT_EQ(h->State, 230);
    EXPECT_TRUE(unwrittenRows.empty());
}

TEST_F(Player, ControlFlagZeroHidesTheButtonsInsideHerUpdateOnly) {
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

// --- damage ---------------------------------------------------------------------------

struct DamageCase {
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
constexpr int32_t kKeep = 99999, kAttacker = 88888, kPushed = 77777, kThrown = 66666;

class Damage : public Player, public ::testing::WithParamInterface<std::tuple<DamageCase, int32_t>> {};

TEST_P(Damage, OneBlow) {
    const auto& [c, dir] = GetParam();
    CCharacterPlayer* h = AddHeroine(1, 3200, 3000);
    h->Update();  // stands
    h->SetPosition(3200, 3000);
    h->Facing = dir;  // she faces away from the attacker
    h->Vx = 25;
    h->Vy = 15;
    h->NoReactionFlag = c.noReaction ? 1 : 0;
    TestActor* attacker = AddActor(3200 - 201 * dir, 2901);
    attacker->Facing = dir;
    attacker->Vx = 11;
    attacker->Vy = -7;
    attacker->DrawLayer = 170;
    PlayMusic(0);
    sounds.clear();
    const int32_t count = List().Count;

    h->Damage(c.type, c.power, dir, attacker);

    EXPECT_EQ(h->State, c.state);
    EXPECT_EQ(h->Hp, c.hp);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(h->Facing, c.turns ? -dir : dir);
    const int32_t x = c.where == 0 ? 3200 : c.where == 3 && h->Facing == -1 ? attacker->X - 10 : attacker->X;
    const int32_t y = c.where == 1 || c.where == 3 ? attacker->Y : 3000;
    EXPECT_EQ(h->X, x);
    EXPECT_EQ(h->Y, y);
    auto speed = [&](int32_t want, int32_t own, int32_t theirs) {
        return want == kKeep ? own : want == kAttacker ? theirs : want;
    };
    const int32_t vx = c.vx == kPushed ? 70 * dir : c.vx == kThrown ? 30 * dir : speed(c.vx, 25, 11);
    EXPECT_EQ(h->Vx, vx);
    EXPECT_EQ(h->Vy, speed(c.vy, 15, -7));
    EXPECT_EQ(h->BlinkTimer, c.blink);
    EXPECT_EQ(h->HitStop, c.hitStop);
    EXPECT_EQ(List().Count, count + (c.spark ? 1 : 0));
    if (c.spark) {
        CCharacter* spark = List().GetAt(List().Count);
        EXPECT_EQ(spark->Kind, 0x3000);
        EXPECT_EQ(spark->State, 170);
        EXPECT_EQ(spark->X, (attacker->X + 3200) / 2);
        EXPECT_EQ(spark->Y, (2901 + 3000) / 2);
        EXPECT_EQ(spark->Facing, h->Facing);
    }
    EXPECT_EQ(PlayingMusicSlot(), c.musicStops ? -1 : 0);
    if (c.type == 20 && c.hp == 0) {
        EXPECT_EQ(h->DrawLayer, 170);
    }
    if (c.type == 19 && c.hp == 0) {
        EXPECT_EQ(h->NoReactionFlag, 1);
        EXPECT_EQ(CEffect::GetInstance().m_flashState, 1);
        EXPECT_EQ(CEffect::GetInstance().m_shakeFrames, 30);
    }
    EXPECT_TRUE(unwrittenRows.empty());
}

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

INSTANTIATE_TEST_SUITE_P(Table, Damage, ::testing::Combine(::testing::ValuesIn(kDamageCases), ::testing::Values(1, -1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1 ? "_fromLeft" : "_fromRight");
                         });

}  // namespace
}  // namespace fixture
