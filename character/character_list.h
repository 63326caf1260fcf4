#pragma once
// Lists of actors: a ring of nodes behind a head, with a count.
//
// Only the game's two main lists (CGameMain::m_characters, m_characters2)
// own their actors and delete them when destroyed; every other list, such as
// an actor's child lists, only refers to actors and leaves them alone. Every
// walk has its own position (a Walk), so walks may nest and an actor may be
// deleted while walks are under way: a walk standing on a node that goes
// away steps back to the node before it and carries on with whatever
// follows.
//
// A list that owns its actors also keeps, in list order, the actors whose
// table has solid shapes (the terrain), so that the solid tests of movement
// walk only those. Whether an actor can be solid is read from its table when
// it is appended: a class gives its actor its table before that.
#include <cstdint>
#include <memory>

class CCharacter;

template <class T>
class clinked_list_node {
public:
    clinked_list_node() : Actor(nullptr), Next(this), Prev(this) {}
    virtual ~clinked_list_node() = default;
    clinked_list_node(const clinked_list_node&) = delete;
    clinked_list_node& operator=(const clinked_list_node&) = delete;

    T* Actor;
    clinked_list_node* Next;
    clinked_list_node* Prev;
};

// The head of a ring: Actor is always null, Next the first node, Prev the last.
template <class T>
class clinked_list_head : public clinked_list_node<T> {};

enum class ListOwnership { RefersToActors, OwnsActors };

class CCharacterList : public clinked_list_head<CCharacter> {
public:
    using Node = clinked_list_node<CCharacter>;

    explicit CCharacterList(ListOwnership ownership = ListOwnership::RefersToActors);
    // DeleteAll for a list that owns its actors, else RemoveAll.
    ~CCharacterList() override;

    bool OwnsActors() const { return m_ownsActors; }
    // The actors of this list that can be solid, in list order (the list
    // itself for a list that does not own its actors).
    CCharacterList& SolidActors() { return m_solids ? *m_solids : *this; }

    // 1-based position; null below 1 or past the end.
    virtual CCharacter* GetAt(int32_t position);

    void AddTail(CCharacter* actor);
    void AddHead(CCharacter* actor);
    // Unlinks every node; the actors stay alive.
    void RemoveAll();
    // Deletes every actor and node.
    void DeleteAll();
    // Deletes every actor but the game's player, whose node keeps its place.
    void DeleteAllButPlayer();
    // One frame: each actor's Update, and right after it the deletion of an
    // actor whose alive flag is clear. Actors appended meanwhile are updated
    // in the same walk. In a list that owns its actors, an actor that took
    // itself out of the list in its own update and is in no other owning
    // list is deleted too.
    void UpdateAll();
    // Draws by draw layer 0..254, in list order within a layer.
    void DrawAll();

    // Unlinks the first node that holds actor (the actor stays alive);
    // false when it is not in the list.
    bool Remove(CCharacter* actor);
    bool Contains(const CCharacter* actor) const;
    bool IsEmpty() const { return Count == 0; }

    // A walk with its own position: for (Walk w(list); CCharacter* a = w.Next();)
    class Walk {
    public:
        explicit Walk(CCharacterList& list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        CCharacter* Next();

    private:
        friend class CCharacterList;
        CCharacterList& m_list;
        Node* m_pos;
        Walk* m_outer;  // the walk that was innermost before this one
        bool m_steppedBack = false;  // the node last returned has gone
        bool m_actorGone = false;    // and its actor was deleted with it
    };

    // Takes actor out of every list that holds it; the actor's destructor
    // calls it, so no list keeps a node of a deleted actor.
    static void ForgetActor(CCharacter* actor);

    int32_t Count = 0;

private:
    Node* Head() { return this; }
    const Node* Head() const { return this; }
    Node* First() { return static_cast<Node*>(this)->Next; }
    void Link(Node* node, Node* after);
    // Unlinks and frees node, stepping every walk standing on it back;
    // actorDeleted when its actor is being deleted.
    void Unlink(Node* node, bool actorDeleted = false);
    // Whether the actor is in a list that owns its actors.
    static bool InOwningList(const CCharacter* actor);
    void DeleteNodeAndActor(Node* node);

    bool m_ownsActors;
    std::unique_ptr<CCharacterList> m_solids;  // owning lists only
    Walk* m_walks = nullptr;     // innermost walk first
    CCharacterList* m_prevList;  // every list, for ForgetActor
    CCharacterList* m_nextList;
};

// Random spawners: each range may come in either order; every value is
// drawn with the game's generator as Random() % (high - low + 1) + low, in
// the order of the arguments. The actor is appended to the main list.
// Kind 0x2000 (an attack effect): state first, then the spawner's team,
// facing, x, y, vx; vy 0. Null when the kind cannot be built.
CCharacter* SpawnRandomActor(CCharacter* spawner, int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1,
                             int32_t y2, int32_t vx1, int32_t vx2);
// Kind 0x3000 (a visual effect): state, facing, x, y, vx, vy; team 0.
CCharacter* SpawnRandomActor4(int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              int32_t vx1, int32_t vx2, int32_t vy1, int32_t vy2);
// SpawnRandomActor4, then a duration d drawn; the new actor's own current
// row lasts d - 1.
CCharacter* SpawnRandomActorTimed(int32_t state, int32_t facing, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                                  int32_t vx1, int32_t vx2, int32_t vy1, int32_t vy2, int32_t d1, int32_t d2);

// A random value in [a, b] (either order) from the game's generator.
int32_t RandomInRange(int32_t a, int32_t b);
