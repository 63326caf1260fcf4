// The heroines walk and jump by the
// numbers the maps are planned with: walking speed, the height and length
// of a jump, the short hop, Ironclaw's still frames and her jump in the air.
#include <gtest/gtest.h>

#include <vector>

#include "character/character_factory.h"
#include "engine/my_input.h"
#include "stage_fixture.h"

namespace stagetest {
namespace {

class HeroineMoves : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        Control().SetStage(1);  // the stage's width holds her in
        for (int32_t i = 0; i < 20; ++i) {
            CCharacter* block = CreateCharacter(0x4020);  // its top at 3880
            List().AddTail(block);
            block->X = 320 + 640 * i;
            block->Y = 4160;
        }
        GetMyInput() = CMyInput{};
    }
    CCharacter* Heroine(int32_t kind) {
        CCharacter* her = CreateCharacter(kind);
        List().AddTail(her);
        Game().m_player = her;
        her->X = 1000;
        her->Y = 3880 - 289;
        Frame();  // 220 becomes standing
        return her;
    }
    // One frame of her update with the buttons as given.
    void Frame(bool right = false, bool jump = false) {
        CMyInput& in = GetMyInput();
        for (int f = CMyInput::kHistory - 1; f > 0; --f) in.m_rows[4][f] = in.m_rows[4][f - 1];
        in.m_rows[4][0] = jump ? (in.m_rows[4][1] != 0 ? in.m_rows[4][1] : 1) : 0;
        in.m_valid = 1;
        in.m_rightActive = right ? 1 : 0;
        Game().m_player->Update();
    }
};

TEST_F(HeroineMoves, TheyWalkAtTheirHeroinesSpeed) {
    struct Case {
        int32_t kind, speed;
    } cases[] = {{1, 50}, {2, 80}, {3, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CCharacter* her = Heroine(c.kind);
        for (int i = 0; i < 10; ++i) Frame(true);
        EXPECT_TRUE(her->State >= 260 && her->State <= 264) << her->State;  // walking
        EXPECT_EQ(her->Vx, c.speed);
        const int32_t x = her->X;
        Frame(true);
        EXPECT_EQ(her->X, x + c.speed);
        for (int i = 0; i < 20; ++i) Frame();  // she stops
        EXPECT_TRUE(her->State >= 230 && her->State <= 232) << her->State;  // standing
        EXPECT_EQ(her->Vx, 0);
        List().Remove(her);
        delete her;
    }
}

TEST_F(HeroineMoves, TheirJumpsRiseAsTheirHeroinesDo) {
    struct Case {
        int32_t kind;
        bool hold;
        int32_t stillFrames, rise, risingFrames;  // still: from the press on
    } cases[] = {
        {1, true, 1, 1360, 16}, {3, true, 1, 1530, 17}, {2, true, 4, 780, 12},
        {1, false, 1, 60, 3},   {3, false, 1, 60, 3},   {2, false, 4, 780, 12},  // her arc is fixed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.hold ? " held" : " tapped"));
        CCharacter* her = Heroine(c.kind);
        const int32_t ground = her->Y;
        std::vector<int32_t> ys;
        for (int i = 0; i < 40; ++i) {
            Frame(false, i == 0 || c.hold);
            ys.push_back(her->Y);
        }
        int still = 0;
        while (still < static_cast<int>(ys.size()) && ys[still] == ground) ++still;
        int top = still;
        while (top + 1 < static_cast<int>(ys.size()) && ys[top + 1] < ys[top]) ++top;
        EXPECT_EQ(still, c.stillFrames);
        EXPECT_EQ(top - still + 1, c.risingFrames);
        EXPECT_EQ(ground - ys[top], c.rise);
        List().Remove(her);
        delete her;
    }
}

TEST_F(HeroineMoves, IronclawJumpsOnceMoreInTheAirAndCarriesHerSpeed) {
    CCharacter* her = Heroine(2);
    const int32_t ground = her->Y, x = her->X;
    for (int i = 0; i < 16; ++i) Frame(true, i == 0);  // still 4, rising 12
    EXPECT_EQ(ground - her->Y, 780);
    EXPECT_EQ(her->X, x + 12 * 80);
    Frame(true);          // the top: she turns to falling
    Frame(true, true);    // the jump in the air: 4 still frames again
    const int32_t top = her->Y;
    for (int i = 0; i < 3; ++i) Frame(true);
    EXPECT_EQ(her->Y, top);
    for (int i = 0; i < 13; ++i) Frame(true);
    EXPECT_EQ(top - her->Y, 780);
    Frame(true, true);  // no third jump
    for (int i = 0; i < 6; ++i) Frame(true);
    EXPECT_GT(her->Y, top - 780);
}

}  // namespace
}  // namespace stagetest
