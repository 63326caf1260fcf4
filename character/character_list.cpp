/*
 * Keeps actors in rings of nodes and lets them be updated, drawn, added and deleted while walks
 * over the same ring are under way. Each list is chained into g_allLists, and each running Walk is
 * stacked on its list, so Unlink can correct the walks and ForgetActor can reach every list
 * holding a dying actor. Link and Unlink are the two places where nodes, Count and ListMemberships
 * change together. The spawners at the end build an actor through the factory, fill it with random
 * values and append it to the main list.
 */
#include "character/character_list.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"
#include "platform/random.h"

// A walk registers its own address with its list for as long as it lives
// (its destructor takes it back); g++ cannot see that through the inlined
// constructor and warns.
#pragma GCC diagnostic ignored "-Wdangling-pointer"

namespace {

constexpr int kDrawLayers = 255;

// Every list alive, so that a deleted actor can be taken out of the child
// lists that still name it.
CCharacterList* g_allLists = nullptr;

}  // namespace

CCharacterList& MainCharacterList() { return GetGameMain().m_characters; }

CCharacterList::CCharacterList(ListOwnership ownership)
    : m_ownsActors(ownership == ListOwnership::OwnsActors), m_prevList(nullptr), m_nextList(g_allLists) {
    if (g_allLists) g_allLists->m_prevList = this;
    g_allLists = this;
    // The inner list takes the default ownership, so it neither deletes actors nor builds a
    // further solid list of its own.
    if (m_ownsActors) m_solids = std::make_unique<CCharacterList>();
}

CCharacterList::~CCharacterList() {
    // Emptied while the list is still chained and m_solids still exists, because Unlink also
    // removes each actor from m_solids.
    if (m_ownsActors) DeleteAll();
    else RemoveAll();
    assert(m_walks == nullptr);
    if (m_prevList) m_prevList->m_nextList = m_nextList;
    else g_allLists = m_nextList;
    if (m_nextList) m_nextList->m_prevList = m_prevList;
}

CCharacter* CCharacterList::GetAt(int32_t position) {
    if (position < 1) return nullptr;
    Node* node = Head();
    for (int32_t i = 0; i < position; ++i) {
        // Position 1 takes one step from the head to the first node; position 3 in a list of two
        // comes back to the head and gives null.
        node = node->Next;
        if (node == Head()) return nullptr;
    }
    return node->Actor;
}

void CCharacterList::Link(Node* node, Node* after) {
    // after->Next is overwritten last, since the lines before it still need the old neighbour. In
    // an empty ring both neighbours are the head, and the same four writes work.
    node->Prev = after;
    node->Next = after->Next;
    after->Next->Prev = node;
    after->Next = node;
    ++Count;
    ++node->Actor->ListMemberships;
}

void CCharacterList::AddTail(CCharacter* actor) {
    assert(actor != nullptr);
    if (!actor) return;
    Node* node = new Node;
    node->Actor = actor;
    Link(node, Head()->Prev);
    // Added at the same end as in this list, which keeps the two orders alike. The solid list's
    // node counts in ListMemberships too.
    if (m_solids && actor->MotionTable.CanBeSolid()) m_solids->AddTail(actor);
}

void CCharacterList::AddHead(CCharacter* actor) {
    assert(actor != nullptr);
    if (!actor) return;
    Node* node = new Node;
    node->Actor = actor;
    Link(node, Head());
    if (m_solids && actor->MotionTable.CanBeSolid()) m_solids->AddHead(actor);
}

void CCharacterList::Unlink(Node* node, bool actorDeleted) {
    for (Walk* w = m_walks; w; w = w->m_outer) {
        if (w->m_pos == node) {
            // In A, B, C with a walk on B, the walk goes back to A and its next step gives C. If
            // the first node goes, the walk stands on the head again. Without this it would hold a
            // freed node.
            w->m_pos = node->Prev;
            w->m_steppedBack = true;
            w->m_actorGone = actorDeleted;
        }
    }
    node->Prev->Next = node->Next;
    node->Next->Prev = node->Prev;
    --Count;
    CCharacter* actor = node->Actor;
    delete node;
    if (!actor) return;
    --actor->ListMemberships;
    if (m_solids) m_solids->Remove(actor);
}

void CCharacterList::DeleteNodeAndActor(Node* node) {
    // The node goes first, so that the actor's destructor finds no list
    // still holding it here.
    CCharacter* actor = node->Actor;
    Unlink(node, true);
    delete actor;
}

void CCharacterList::RemoveAll() {
    while (First() != Head()) Unlink(First());
}

void CCharacterList::DeleteAll() {
    while (First() != Head()) DeleteNodeAndActor(First());
}

void CCharacterList::DeleteAllButPlayer() {
    CCharacter* player = GetGameMain().m_player;
    Walk walk(*this);
    while (CCharacter* actor = walk.Next()) {
        // m_pos is the node just returned; deleting it steps the walk back, so the loop carries on
        // with the following actor.
        if (actor != player) DeleteNodeAndActor(walk.m_pos);
    }
}

bool CCharacterList::Remove(CCharacter* actor) {
    for (Node* node = First(); node != Head(); node = node->Next) {
        if (node->Actor == actor) {
            Unlink(node);
            return true;
        }
    }
    return false;
}

bool CCharacterList::Contains(const CCharacter* actor) const {
    for (const Node* node = Head()->Next; node != Head(); node = node->Next) {
        if (node->Actor == actor) return true;
    }
    return false;
}

void CCharacterList::UpdateAll() {
    Walk walk(*this);
    while (CCharacter* actor = walk.Next()) {
        actor->Update();
        // Once the walk has stepped back, m_pos is a different actor's node and must not be
        // deleted here. m_actorGone is tested before the actor is used, as the pointer may already
        // be dead.
        if (!walk.m_steppedBack) {
            if (!actor->AliveFlag) DeleteNodeAndActor(walk.m_pos);
        } else if (!walk.m_actorGone && m_ownsActors && !InOwningList(actor)) {
            // It took itself out of the list and nothing else owns it.
            delete actor;
        }
        // Else the update deleted the actor itself (a stage switch that
        // empties the list): the walk has stepped back already.
    }
}

bool CCharacterList::InOwningList(const CCharacter* actor) {
    for (CCharacterList* list = g_allLists; list; list = list->m_nextList) {
        if (list->m_ownsActors && list->Contains(actor)) return true;
    }
    return false;
}

void CCharacterList::DrawAll() {
    if (Count == 0) return;
    // Buckets per layer, stable in list order. A layer outside 0..254 is not
    // drawn.
    std::vector<CCharacter*> order;
    // Draw runs from this copy after the walk has ended, so a Draw must not delete an actor still
    // waiting in it.
    order.reserve(static_cast<size_t>(Count));
    for (Walk w(*this); CCharacter* a = w.Next();) {
        if (a->DrawLayer >= 0 && a->DrawLayer < kDrawLayers) order.push_back(a);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const CCharacter* a, const CCharacter* b) { return a->DrawLayer < b->DrawLayer; });
    for (CCharacter* a : order) a->Draw();
}

void CCharacterList::ForgetActor(CCharacter* actor) {
    // ListMemberships falls with each Unlink, so the search stops at the last list that held the
    // actor, and an actor in no list costs nothing.
    for (CCharacterList* list = g_allLists; list && actor->ListMemberships > 0; list = list->m_nextList) {
        Node* node = list->First();
        while (node != list->Head()) {
            // Read before Unlink frees the node.
            Node* next = node->Next;
            if (node->Actor == actor) list->Unlink(node, true);
            node = next;
        }
    }
}

CCharacterList::Walk::Walk(CCharacterList& list) : m_list(list), m_pos(list.Head()), m_outer(list.m_walks) {
    list.m_walks = this;
}

CCharacterList::Walk::~Walk() {
    // Walks end in the reverse order of their start.
    assert(m_list.m_walks == this);
    m_list.m_walks = m_outer;
}

CCharacter* CCharacterList::Walk::Next() {
    // Read only now, so actors appended during the last step are still found. At the end m_pos
    // stays on the last node, not on the head.
    Node* next = m_pos->Next;
    if (next == m_list.Head()) return nullptr;
    m_pos = next;
    m_steppedBack = false;
    return next->Actor;
}

int32_t RandomInRange(int32_t a, int32_t b) {
    if (a > b) std::swap(a, b);
    // Both ends can come up: 5 and 3 are swapped and give 3, 4 or 5. Equal ends still use up one
    // random number, so later draws do not depend on the range being real.
    return plat::Random() % (b - a + 1) + a;
}

CCharacter* SpawnRandomActor(CCharacter* spawner, int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1,
                             int32_t y2, int32_t vx1, int32_t vx2) {
    CCharacter* actor = CreateCharacter(0x2000);
    if (!actor) return nullptr;
    // Runs before the fields below are filled, so the caller's facing, position and speed replace
    // whatever the state change set.
    actor->ChangeState(state);
    actor->TeamMask = spawner ? spawner->TeamMask : TEAM_NOBODY;
    actor->Facing = facing;
    actor->X = RandomInRange(x1, x2);
    actor->Y = RandomInRange(y1, y2);
    actor->Vx = RandomInRange(vx1, vx2);
    actor->Vy = 0;
    MainCharacterList().AddTail(actor);
    return actor;
}

CCharacter* SpawnRandomActor4(int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              int32_t vx1, int32_t vx2, int32_t vy1, int32_t vy2) {
    CCharacter* actor = CreateCharacter(0x3000);
    if (!actor) return nullptr;
    actor->ChangeState(state);
    actor->Facing = facing;
    actor->X = RandomInRange(x1, x2);
    actor->Y = RandomInRange(y1, y2);
    actor->Vx = RandomInRange(vx1, vx2);
    actor->Vy = RandomInRange(vy1, vy2);
    MainCharacterList().AddTail(actor);
    return actor;
}

CCharacter* SpawnRandomActorTimed(int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                                  int32_t vx1, int32_t vx2, int32_t vy1, int32_t vy2, int32_t d1, int32_t d2) {
    CCharacter* actor = SpawnRandomActor4(state, facing, x1, x2, y1, y2, vx1, vx2, vy1, vy2);
    if (!actor) return nullptr;
    int32_t d = RandomInRange(d1, d2);
    // Effects share one motion table, so the duration goes into the actor's own row. A range of 10
    // to 20 gives 9 to 19.
    actor->OwnRow(actor->State).StateDuration = d - 1;
    return actor;
}
