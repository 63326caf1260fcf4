// The lists: positions, the per-frame walk with deletion, nested walks,
// layered drawing and the random spawners.
#include <algorithm>

#include "fixture.h"

namespace fixture {
namespace {

using Lists = World;

TEST_F(Lists, Positions) {
    TestActor* a = AddActor(0, 0);
    TestActor* b = AddActor(0, 0);
    EXPECT_EQ(List().GetAt(0), nullptr);
    EXPECT_EQ(List().GetAt(-1), nullptr);
    EXPECT_EQ(List().GetAt(3), nullptr);
    EXPECT_EQ(List().GetAt(1), a);
    EXPECT_EQ(List().GetAt(2), b);
}

// A test actor that reports its deletion.
class CountedActor : public TestActor {
public:
    explicit CountedActor(int* deletions) : m_deletions(deletions) {}
    ~CountedActor() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// Only the two main lists delete their actors; any other list (a child list,
// a list of the moment) leaves them alive when it goes.
TEST_F(Lists, OnlyTheMainListsOwnTheirActors) {
    EXPECT_TRUE(List().OwnsActors());
    EXPECT_TRUE(Game().m_characters2.OwnsActors());
    int deletions = 0;
    auto* a = new CountedActor(&deletions);
    auto* b = new CountedActor(&deletions);
    List().AddTail(a);
    List().AddTail(b);
    {
        CCharacterList other;
        EXPECT_FALSE(other.OwnsActors());
        other.AddTail(a);
        other.AddTail(b);
    }
    EXPECT_EQ(deletions, 0);
    TestActor* parent = AddActor(0, 0);
    parent->ChildList(2).AddTail(a);
    parent->ChildList(2).AddTail(b);
    parent->ChildList(2).RemoveAll();
    parent->ChildList2.reset();  // a new child list replacing the old one
    parent->ChildList(2).AddTail(b);
    delete parent;
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(List().Count, 2);
    EXPECT_EQ(b->ListMemberships, 1);
    List().DeleteAll();
    EXPECT_EQ(deletions, 2);
}

// The main list keeps its actors that can be solid apart, in list order,
// through additions at both ends, removals and deletions.
TEST_F(Lists, TheSolidActorsInListOrder) {
    auto solids = [] {
        std::vector<CCharacter*> v;
        for (CCharacterList::Walk w(List().SolidActors()); CCharacter* a = w.Next();) v.push_back(a);
        return v;
    };
    CCharacter* b1 = Add(0x4010, 0, 0);
    AddActor(0, 0);
    CCharacter* b2 = Add(0x4020, 0, 0);
    CCharacter* b0 = CreateCharacter(0x4011);
    List().AddHead(b0);
    AddActor(0, 0);
    Add(0x3001, 0, 0);  // an afterimage: never solid
    EXPECT_EQ(solids(), (std::vector<CCharacter*>{b0, b1, b2}));
    List().Remove(b1);
    EXPECT_EQ(solids(), (std::vector<CCharacter*>{b0, b2}));
    List().AddTail(b1);
    delete b2;
    EXPECT_EQ(solids(), (std::vector<CCharacter*>{b0, b1}));
    List().DeleteAllButPlayer();
    EXPECT_TRUE(solids().empty());
}

// An actor that takes itself out of the main list in its own update is
// deleted (nothing else owns it), and the walk goes on; one that moves to the
// other main list stays.
TEST_F(Lists, AnActorRemovingItselfInItsUpdateIsDeleted) {
    int deletions = 0;
    auto* leaving = new CountedActor(&deletions);
    auto* moving = new CountedActor(&deletions);
    List().AddTail(leaving);
    List().AddTail(moving);
    TestActor* after = AddActor(0, 0);
    leaving->onUpdate = [&](TestActor& self) { List().Remove(&self); };
    moving->onUpdate = [&](TestActor& self) {
        self.onUpdate = nullptr;
        Game().m_characters2.AddTail(&self);
        List().Remove(&self);
    };
    List().UpdateAll();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(after->updates, 1);
    EXPECT_EQ(List().Count, 1);
    EXPECT_TRUE(Game().m_characters2.Contains(moving));
}

TEST_F(Lists, ActorsSpawnedDuringTheWalkAreUpdatedInTheSameFrame) {
    TestActor* a = AddActor(0, 0);
    TestActor* spawned = nullptr;
    TestActor* grandchild = nullptr;
    TestActor* atHead = nullptr;
    a->onUpdate = [&](TestActor&) {
        spawned = AddActor(0, 0);
        spawned->onUpdate = [&](TestActor& self) {
            grandchild = AddActor(0, 0);
            self.onUpdate = nullptr;
        };
        atHead = new TestActor;
        List().AddHead(atHead);
        a->onUpdate = nullptr;
    };
    List().UpdateAll();
    EXPECT_EQ(spawned->updates, 1);
    EXPECT_EQ(grandchild->updates, 1);
    EXPECT_EQ(atHead->updates, 0);  // the walk had passed the head
    EXPECT_EQ(List().GetAt(1), atHead);
}

TEST_F(Lists, TheOnlyActorDyingLeavesAnEmptyList) {
    TestActor* a = AddActor(0, 0);
    a->onUpdate = [](TestActor& self) { self.AliveFlag = 0; };
    List().UpdateAll();
    EXPECT_EQ(List().Count, 0);
    EXPECT_EQ(List().GetAt(1), nullptr);
}

// An actor deleting others during the walk: the next node is read after the
// update, so the walk goes on with whatever follows, and no deleted node is
// touched (the sanitizer build checks the last part).
TEST_F(Lists, DeletionDuringTheWalk) {
    struct Case {
        const char* name;
        int victim;    // deleted by actor 0's update
        bool direct;   // delete at once, or clear its alive flag
    };
    const Case cases[] = {
        {"deletes the next actor", 1, true},
        {"deletes the last actor", 3, true},
        {"kills the next actor", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestActor*> v;
        for (int i = 0; i < 4; ++i) v.push_back(AddActor(0, 0));
        v[0]->onUpdate = [&](TestActor& self) {
            self.onUpdate = nullptr;
            if (c.direct) delete v[c.victim];
            else v[c.victim]->AliveFlag = 0;
        };
        List().UpdateAll();
        EXPECT_EQ(List().Count, 3);
        for (int i = 0; i < 4; ++i) {
            if (i != c.victim) {
                EXPECT_EQ(v[i]->updates, 1) << "actor " << i;
            }
        }
        List().DeleteAll();
    }
}

TEST_F(Lists, EmptyingTheListDuringAWalk) {
    AddActor(0, 0);
    AddActor(0, 0);
    CCharacterList::Walk w(List());
    ASSERT_NE(w.Next(), nullptr);
    List().DeleteAll();
    EXPECT_EQ(List().Count, 0);
    TestActor* fresh = AddActor(0, 0);
    EXPECT_EQ(w.Next(), fresh);
    EXPECT_EQ(w.Next(), nullptr);
}

TEST_F(Lists, ThePlayerEmptyingTheListKeepsItsPlaceAndTheWalkGoesOn) {
    TestActor* first = AddActor(0, 0);
    TestActor* player = AddActor(0, 0);
    AddActor(0, 0);
    Game().m_player = player;
    TestActor* fresh = nullptr;
    player->onUpdate = [&](TestActor& self) {
        self.onUpdate = nullptr;
        List().DeleteAllButPlayer();
        fresh = AddActor(0, 0);
    };
    List().UpdateAll();
    (void)first;
    EXPECT_EQ(List().Count, 2);
    EXPECT_EQ(List().GetAt(1), player);
    EXPECT_EQ(List().GetAt(2), fresh);
    EXPECT_EQ(fresh->updates, 1);
}

TEST_F(Lists, DeleteAllButPlayer) {
    AddActor(0, 0);
    TestActor* player = AddActor(0, 0);
    AddActor(0, 0);
    Game().m_player = player;
    List().DeleteAllButPlayer();
    EXPECT_EQ(List().Count, 1);
    EXPECT_EQ(List().GetAt(1), player);
    Game().m_player = nullptr;
    List().DeleteAllButPlayer();
    EXPECT_EQ(List().Count, 0);
}

// Walks nest: a walk inside another (a target's damage dropping a new actor
// to the ground) leaves the outer walk's place alone, even when the inner one
// deletes the actor the outer walk stands on.
TEST_F(Lists, NestedWalksKeepTheirOwnPlaces) {
    std::vector<TestActor*> v;
    for (int i = 0; i < 4; ++i) v.push_back(AddActor(0, 0));
    std::vector<CCharacter*> outerSeen;
    for (CCharacterList::Walk outer(List()); CCharacter* a = outer.Next();) {
        outerSeen.push_back(a);
        if (a == v[1]) {
            int inner = 0;
            for (CCharacterList::Walk w(List()); w.Next();) ++inner;
            EXPECT_EQ(inner, 4);
            delete v[1];  // the node the outer walk stands on
            v[1] = nullptr;
        }
    }
    EXPECT_EQ(outerSeen.size(), 4u);
    EXPECT_EQ(outerSeen[3], v[3]);
}

class DrawLogActor : public TestActor {
public:
    explicit DrawLogActor(std::vector<int>* log, int id) : m_log(log), m_id(id) {}
    void Draw() override { m_log->push_back(m_id); }

private:
    std::vector<int>* m_log;
    int m_id;
};

TEST_F(Lists, DrawAllGoesByLayerAndThenListOrder) {
    std::vector<int> log;
    const int layers[] = {152, 120, 120, 200, 0, 254, 255, -1};
    for (int i = 0; i < 8; ++i) {
        auto* a = new DrawLogActor(&log, i);
        a->DrawLayer = layers[i];
        List().AddTail(a);
    }
    List().DrawAll();
    // Layers outside 0..254 are not drawn.
    EXPECT_EQ(log, (std::vector<int>{4, 1, 2, 0, 3, 5}));
}

TEST_F(Lists, SpawnersDrawSortedRangesInOrder) {
    plat::SeedRandom(77);
    std::vector<int32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(plat::Random());
    plat::SeedRandom(77);
    CCharacter* e = SpawnRandomActorTimed(320, -1, 3000, 1000, 50, 50, -5, 5, 7, 7, 30, 30);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->X, draws[0] % 2001 + 1000);
    EXPECT_EQ(e->Y, 50);
    EXPECT_EQ(e->Vx, draws[2] % 11 - 5);
    EXPECT_EQ(e->Vy, 7);
    EXPECT_EQ(e->Facing, -1);
    EXPECT_EQ(e->TeamMask, 0);
    EXPECT_EQ(e->State, 320);
    // The duration goes into this actor's own copy of the row only.
    EXPECT_EQ(e->CurrentRow().StateDuration, 29);
    CCharacter* other = SpawnRandomActor4(320, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(other->CurrentRow().StateDuration, 999);
    EXPECT_EQ(List().Count, 2);
}

}  // namespace
}  // namespace fixture
