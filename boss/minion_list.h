#pragma once
// The actors a boss steers after it made them, by place: item n names the
// n-th actor added for as long as the list is not emptied. An actor that is
// deleted leaves its place empty (it reads as none) instead of moving the
// later ones up, so "the middle one" stays item 2 after the outer two are
// gone. The list refers to its actors and owns none of them.
#include <cstdint>
#include <deque>

#include "character/actor_handle.h"

class CMinionList {
public:
    // A new place at the end.
    void Add(CCharacter* actor);
    // 1-based; null for a place whose actor is gone, or n out of range.
    CCharacter* GetAt(int32_t n) const;
    // Places, emptied ones included.
    int32_t Count() const { return static_cast<int32_t>(m_places.size()); }
    bool IsEmpty() const { return m_places.empty(); }
    // Takes every place off; the actors live on.
    void RemoveAll() { m_places.clear(); }
    // Takes the first place off; its actor, or null when it is gone or the
    // list is empty.
    CCharacter* TakeFirst();

private:
    std::deque<CActorHandle> m_places;
};
