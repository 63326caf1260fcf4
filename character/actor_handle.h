#pragma once
// A weak reference to an actor: it reads as none once its actor has been
// deleted, so a holder never touches an actor that is gone. It rests on the
// lists' own bookkeeping (a deleted actor is taken out of every list), as a
// list of at most one actor that refers to it and owns nothing.
#include <memory>

#include "character/character_list.h"

class CCharacter;

class CActorHandle {
public:
    CActorHandle() = default;
    explicit CActorHandle(CCharacter* actor) { Reset(actor); }
    CActorHandle(const CActorHandle& other) { Reset(other.Get()); }
    CActorHandle& operator=(const CActorHandle& other);
    CActorHandle(CActorHandle&&) noexcept = default;
    CActorHandle& operator=(CActorHandle&&) noexcept = default;
    ~CActorHandle() = default;

    // Refers to actor from now on (none for null).
    void Reset(CCharacter* actor = nullptr);
    // The actor, or null when there is none or it has been deleted.
    CCharacter* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::unique_ptr<CCharacterList> m_holder;
};
