// Exits: what the factory builds, and a heroine walking into one
// through the real stage switch of a play frame.
#include "character/character_stage_object.h"
#include "fixture.h"
#include "stage/stage_maps.h"

namespace fixture {
namespace {

// The actors a stage's maps build (the kinds the factory makes today).
int32_t BuiltActorsOf(int32_t stage) {
    // The stage must have maps, since the result is used unchecked. Each filled cell goes through
    // the real factory and counts only if something is built, so the expected totals follow the
    // factory when it learns new kinds. The trial actor is deleted at once and never enters a
    // list.
    const StageMaps* maps = FindStageMaps(stage);
    int32_t n = 0;
    for (const StagePlacementGrid* g : {&maps->terrain, &maps->background, &maps->enemies}) {
        for (int32_t i = 0; i < g->columns * g->rows; ++i) {
            if (g->cells[i] == 0) continue;
            CCharacter* a = CreateCharacter(g->cells[i] & kCellKindMask);
            n += a != nullptr;
            delete a;
        }
    }
    return n;
}

class Exits : public World {
protected:
    void SetUp() override {
        World::SetUp();
        UseStage(1);
        // UseStage only sets the stage control, so the game's own ids are put in step by hand. The
        // tests read m_stageId to tell whether a switch took place.
        Game().m_stageId = Game().m_continuePointId = Game().m_areaStartId = 1;
    }
    void TearDown() override {
        World::TearDown();
        UseStage(0);
        Control().m_requestedStage = 0;
    }
    static CStageDataControl& Control() { return Game().m_stageControl; }
};

TEST_F(Exits, FactoryKinds) {
    struct Case {
        CharacterKind kind;
        int32_t target;
    } cases[] = {{0x4801, 1}, {0x4805, 5}, {0x4811, 17}, {0x4813, 19}, {0x4815, 21}, {0x4821, 33}, {0x4825, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind);
        CCharacter* a = CreateCharacter(c.kind);
        // The cast yields null both for a kind the factory refuses and for an actor of another
        // class, so the one assertion covers both.
        auto* exit = dynamic_cast<CCharacterStageObject*>(a);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->GetTargetStage(), c.target);
        EXPECT_EQ(exit->Kind, 0x4800);
        EXPECT_EQ(exit->State, 20);
        EXPECT_EQ(exit->Hp, 600);
        EXPECT_EQ(exit->TeamMask, TEAM_ENEMY);
        EXPECT_EQ(exit->NoReactionFlag, 1);
        EXPECT_EQ(exit->DrawLayer, 136);
        EXPECT_EQ(exit->CurrentRow().Texture, 0);  // the transparent slot: never seen
        delete a;
    }
    // These are neighbours of the accepted kinds: the target 0, and the values just outside the
    // groups 0x11 to 0x15 and 0x21 to 0x25.
    for (CharacterKind k : {0x4800, 0x4806, 0x4810, 0x4816, 0x4820, 0x4826}) {
        EXPECT_EQ(CreateCharacter(k), nullptr) << std::hex << k;
    }
}

TEST_F(Exits, StandingInOneSwitchesTheStageOnce) {
    Add(0x4010, 320, 4160);
    CCharacter* her = AddHeroine(1, 3000, 2500);
    ASSERT_NE(her, nullptr);
    Add(0x4802, 3100, 2500);
    // This actor stands away from the exit and must vanish with the block and the exit, or the
    // count below comes out too high.
    AddActor(5000, 2000);
    PlayFrames(1);
    EXPECT_EQ(Control().GetCurrentStageId(), 2);
    EXPECT_EQ(Game().m_stageId, 2);
    EXPECT_EQ(Game().m_continuePointId, 2);
    EXPECT_EQ(Game().m_player, her);
    EXPECT_EQ(List().GetAt(1), her);
    EXPECT_EQ(her->X, 0);
    EXPECT_EQ(List().Count, 1 + BuiltActorsOf(2));  // she and the new part's actors
    // Nothing is pending: an actor added now stays.
    TestActor* later = AddActor(3100, 2500);
    // A request left standing would switch again in these frames and sweep the late actor away.
    // Its ten updates also show one update a frame.
    PlayFrames(10);
    EXPECT_TRUE(List().Contains(later));
    EXPECT_EQ(later->updates, 10);
    EXPECT_EQ(Control().m_requestedStage, 0);
    EXPECT_EQ(Game().m_stageId, 2);
}

TEST_F(Exits, Edges) {
    struct Case {
        const char* name;
        int32_t dx;       // her x - the exit's
        bool alive;
        int32_t state, control;
        bool switches;
    } cases[] = {
        {"bodies share an end", -441, true, 230, 1, false},
        {"one unit inside", -440, true, 230, 1, true},
        {"from the right", 440, true, 230, 1, true},
        {"no hit points", 0, false, 230, 1, false},
        {"held by a shot (no body)", 0, true, 180, 1, false},
        {"no body, last of 180-188", 0, true, 188, 1, false},
        {"no control", 0, true, 230, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have moved the game to stage 2, so both ids go back to 1 for each
        // case.
        UseStage(1);
        Game().m_stageId = 1;
        CCharacter* her = AddHeroine(1, 3000 + c.dx, 2500);
        ASSERT_NE(her, nullptr);
        if (!c.alive) her->Hp = 0;
        her->State = c.state;
        her->ControlFlag = static_cast<uint8_t>(c.control);
        Add(0x4802, 3000, 2500);
        PlayFrames(1);
        EXPECT_EQ(Game().m_stageId, c.switches ? 2 : 1);
        // Without a switch the heroine and the exit remain, which makes 2.
        EXPECT_EQ(List().Count, c.switches ? 1 + BuiltActorsOf(2) : 2);
        List().DeleteAll();
    }
}

TEST_F(Exits, TheLaterOfTwoExitsWins) {
    AddHeroine(1, 3000, 2500);
    Add(0x4802, 3000, 2500);
    Add(0x4805, 3000, 2500);
    // Both exits overlap her, and the stage control runs only after the whole list has updated.
    // The second request, 5, therefore replaces the first, 2, before either is carried out.
    PlayFrames(1);
    EXPECT_EQ(Game().m_stageId, 5);
}

TEST_F(Exits, WithoutAHeroineNothingHappens) {
    CCharacter* exit = Add(0x4802, 3000, 2500);
    // The actor stands right on the exit but is not the game's player, which World::SetUp left
    // null.
    AddActor(3000, 2500);
    PlayFrames(3);
    EXPECT_EQ(Control().m_requestedStage, 0);
    EXPECT_EQ(Game().m_stageId, 1);
    EXPECT_TRUE(List().Contains(exit));
}

}  // namespace
}  // namespace fixture
