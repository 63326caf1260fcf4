/*
 * Numbers added actors from 1 in order; TakeFirst removes the front place, so the remaining ones
 * each move down by one.
 */
#include "boss/minion_list.h"

void CMinionList::Add(CCharacter* actor) { m_places.emplace_back(actor); }

CCharacter* CMinionList::GetAt(int32_t n) const {
    if (n < 1 || n > Count()) return nullptr;
    return m_places[static_cast<size_t>(n - 1)].Get();
}

CCharacter* CMinionList::TakeFirst() {
    if (m_places.empty()) return nullptr;
    CCharacter* actor = m_places.front().Get();
    m_places.pop_front();
    return actor;
}
