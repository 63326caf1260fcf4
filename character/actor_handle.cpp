/*
 * Copies go through Get and Reset, so each handle keeps its own one-actor list, emptied before
 * AddTail so that GetAt(1) finds the actor.
 */
#include "character/actor_handle.h"

CActorHandle& CActorHandle::operator=(const CActorHandle& other) {
    if (this != &other) Reset(other.Get());
    return *this;
}

void CActorHandle::Reset(CCharacter* actor) {
    if (!actor) {
        m_holder.reset();
        return;
    }
    if (!m_holder) m_holder = std::make_unique<CCharacterList>();
    m_holder->RemoveAll();
    m_holder->AddTail(actor);
}

CCharacter* CActorHandle::Get() const { return m_holder ? m_holder->GetAt(1) : nullptr; }
