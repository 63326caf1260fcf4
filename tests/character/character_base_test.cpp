// The per-frame protocol: the motion table's stepping, state entry, hit-stop,
// timers, removal and links.
#include "fixture.h"

namespace fixture {
namespace {

using Base = World;

struct StepCase {
    const char* name;
    int32_t start;       // requested with ChangeState before the first update
    int updates;
    int32_t state;       // expected after the updates
    std::vector<int32_t> entered;
    int32_t stateTimer;
};

TEST_F(Base, MotionTableStepsAndEntersStatesInOrder) {
    const StepCase cases[] = {
        // 300 and 301 alternate every 2 ticks; 5 ticks after the entry of
        // 300 the state becomes 310, entered in the same update.
        {"cycle, first tick", ROW_CYCLE_A, 1, ROW_CYCLE_A, {ROW_CYCLE_A}, 1},
        {"cycle, second row", ROW_CYCLE_A, 2, ROW_CYCLE_B, {ROW_CYCLE_A}, 2},
        {"cycle, back to first", ROW_CYCLE_A, 4, ROW_CYCLE_A, {ROW_CYCLE_A}, 4},
        {"cycle ends by duration", ROW_CYCLE_A, 5, ROW_AFTER, {ROW_CYCLE_A, ROW_AFTER}, 0},
        // The row advance comes first and the duration tested is the new
        // row's: 321 lasts 1 tick, so one update goes 320 -> 321 -> 322, and
        // the entry of 320 is overtaken by that of 322.
        {"new row's duration", ROW_STEP_A, 1, ROW_STEP_C, {ROW_STEP_C}, 0},
        // A looping row (-1, -1, 999, 999) stays.
        {"looping row", ROW_STAND, 1500, ROW_STAND, {ROW_STAND}, 1500 % 999},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestActor* a = AddActor(0, -2000);
        a->ChangeState(c.start);
        for (int i = 0; i < c.updates; ++i) a->Update();
        EXPECT_EQ(a->State, c.state);
        EXPECT_EQ(a->entered, c.entered);
        EXPECT_EQ(a->StateTimer, c.stateTimer);
        List().DeleteAll();
    }
}

TEST_F(Base, EntryRunsInTheNextUpdateWhenTheHandlerChangesState) {
    TestActor* a = AddActor(0, -2000);
    a->onUpdate = [](TestActor& self) {
        if (self.updates == 1) self.ChangeState(ROW_AFTER);
    };
    a->Update();
    EXPECT_EQ(a->State, ROW_AFTER);
    EXPECT_TRUE(a->entered.empty());
    a->Update();
    EXPECT_EQ(a->entered, std::vector<int32_t>{ROW_AFTER});
}

TEST_F(Base, ChangeStateAndSetMotionWithMinusOne) {
    TestActor* a = AddActor(0, -2000);
    a->ChangeState(ROW_CYCLE_A);
    a->Update();
    a->ChangeState(-1);  // keeps state, entry mark and frame counter
    EXPECT_EQ(a->State, ROW_CYCLE_A);
    EXPECT_EQ(a->FrameCounter, 1);
    EXPECT_EQ(a->StateTimer, 0);
    EXPECT_EQ(a->EntryMark, -1);
    a->SetMotion(-1);  // only the frame counter restarts
    EXPECT_EQ(a->FrameCounter, 0);
    EXPECT_EQ(a->State, ROW_CYCLE_A);
}

TEST_F(Base, NeutralWithoutHitPointsTurnsIntoDefeat) {
    TestActor* a = AddActor(0, -2000);
    a->Hp = 0;
    a->ChangeState(STATE_NEUTRAL);
    EXPECT_EQ(a->State, STATE_DEFEAT);
    EXPECT_EQ(a->EntryMark, STATE_DEFEAT);
    a->Hp = 1;
    a->ChangeState(STATE_NEUTRAL);
    EXPECT_EQ(a->State, STATE_NEUTRAL);
}

TEST_F(Base, StateZeroRemovesTheActorAfterItsNextUpdate) {
    TestActor* a = AddActor(0, -2000);
    AddActor(0, -2000);
    a->ChangeState(STATE_REMOVE);
    EXPECT_EQ(List().Count, 2);
    List().UpdateAll();
    EXPECT_EQ(List().Count, 1);
    EXPECT_FALSE(List().Contains(a));
}

TEST_F(Base, HitStopFreezesAllButThePendingMove) {
    TestActor* a = AddActor(0, -2000);
    a->HitStop = 3;
    a->BlinkTimer = 10;
    a->CarriedX = 7;
    for (int frame = 1; frame <= 4; ++frame) {
        a->PendingMoveX = 5;
        a->Update();
        SCOPED_TRACE(frame);
        EXPECT_EQ(a->X, 5 * frame);
        EXPECT_EQ(a->updates, frame <= 3 ? 0 : 1);
        EXPECT_EQ(a->BlinkTimer, frame <= 3 ? 10 : 9);
        EXPECT_EQ(a->CarriedX, frame <= 3 ? 7 : 0);
    }
    // A locked hit-stop does not freeze.
    a->HitStop = -1;
    a->Update();
    EXPECT_EQ(a->updates, 2);
}

TEST_F(Base, TimersCountDownAndRaiseWithLocks) {
    TestActor* a = AddActor(0, -2000);
    a->InvincibleTimer = 8;
    a->RaiseInvincibleTimer(5);
    EXPECT_EQ(a->InvincibleTimer, 8);
    a->RaiseInvincibleTimer(12);
    EXPECT_EQ(a->InvincibleTimer, 12);

    a->BlinkTimer = 30;
    a->RaiseBlinkTimer(-1);
    EXPECT_EQ(a->BlinkTimer, -1);
    for (int i = 0; i < 50; ++i) a->Update();
    a->RaiseBlinkTimer(100);
    EXPECT_EQ(a->BlinkTimer, -1);
    a->ClearBlinkTimer();
    a->RaiseBlinkTimer(100);
    EXPECT_EQ(a->BlinkTimer, 100);
    EXPECT_EQ(a->InvincibleTimer, 0);  // counted down to 0 and left there

    a->LifeCounter = 60000;
    a->CountingFlag = 1;
    a->StepLifeCounter();
    EXPECT_EQ(a->LifeCounter, 60000);
    a->UserValues[1] = 9;
    a->UserValues[2] = 0;
    a->StepCountdown();
    EXPECT_EQ(a->UserValues[1], 0);
    EXPECT_EQ(a->UserValues[2], 0);
}

TEST_F(Base, LinksAreClearedFromBothSidesWhenEitherActorGoes) {
    TestActor* parent = AddActor(0, -2000);
    TestActor* child = AddActor(0, -2000);
    TestActor* other = AddActor(0, -2000);
    ASSERT_TRUE(child->SetLink(0, parent));
    ASSERT_TRUE(other->SetLink(0, parent));
    EXPECT_EQ(parent->BackLinks[0], child);
    EXPECT_EQ(parent->BackLinks[1], other);
    delete child;  // the child goes: the parent forgets it
    EXPECT_EQ(parent->BackLinks[0], nullptr);
    EXPECT_EQ(parent->BackLinks[1], other);
    EXPECT_EQ(List().Count, 2);
    parent->ChangeState(STATE_REMOVE);
    List().UpdateAll();  // the parent goes: the follower's link reads none
    EXPECT_EQ(other->Links[0], nullptr);
    other->FollowParent();  // and following it is harmless
}

TEST_F(Base, PlayerAndBossPointersAreClearedWithTheirActors) {
    Game().m_player = AddActor(0, 0);
    Game().m_boss = AddActor(0, 0);
    List().DeleteAll();
    EXPECT_EQ(Game().m_player, nullptr);
    EXPECT_EQ(Game().m_boss, nullptr);
}

TEST_F(Base, ChildListsForgetDeletedActors) {
    TestActor* owner = AddActor(0, 0);
    TestActor* shot = AddActor(0, 0);
    shot->ChildList(1).AddTail(owner);
    owner->ChildList(2).AddTail(shot);
    delete owner;
    EXPECT_EQ(shot->ChildList1->Count, 0);
    EXPECT_EQ(shot->ChildList1->GetAt(1), nullptr);
    EXPECT_EQ(List().Count, 1);
}

TEST_F(Base, UnwrittenRowsAreHeldAndReported) {
    TestActor* a = AddActor(0, -2000);
    a->ChangeState(ROW_UNWRITTEN);
    EXPECT_EQ(unwrittenRows, std::vector<int>{ROW_UNWRITTEN});
    for (int i = 0; i < 2000; ++i) a->Update();
    // A held row: no change of state, no boxes, still alive.
    EXPECT_EQ(a->State, ROW_UNWRITTEN);
    EXPECT_TRUE(a->AliveFlag);
    EXPECT_EQ(a->CurrentRow().Texture, -1);
    EXPECT_EQ(unwrittenRows.size(), 1u);
}

TEST_F(Base, RowInitialiserTakesTicksBeforeNextState) {
    CCharacterMotion m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 0x12345);
    const int32_t expected[29] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12, 13, 14,
                                  15, 16, 17, 18, 19, 21, 20, 22, 0x2345};
    for (int i = 0; i < 29; ++i) EXPECT_EQ(m.Word(i), expected[i]) << "word " << i;
}

}  // namespace
}  // namespace fixture

// An actor kept by something that outlives the game main object is destroyed
// at exit after it: its destructor must not reach into the destroyed object.
TEST(CharacterExit, AnActorDestroyedAfterTheGameMainObjectEndsCleanly) {
    EXPECT_EXIT(
        {
            struct Holder {
                CCharacter* actor = nullptr;
                ~Holder() { delete actor; }
            };
            static Holder holder;  // built first, so destroyed after the game main object
            holder.actor = CreateCharacter(0x4010);
            GetGameMain().m_player = holder.actor;
            std::exit(LiveGameMain() != nullptr ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}
