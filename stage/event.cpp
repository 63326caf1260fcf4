#include "stage/event.h"

CEvent& CEvent::GetInstance() {
    static CEvent runner;
    return runner;
}

// STAND-IN: ids 1-7 name scenes; any other id means none.
void CEvent::SetEvent(int32_t sceneId) { m_sceneId = (sceneId >= 1 && sceneId <= 7) ? sceneId : 0; }

void CEvent::DoAction() {}  // STAND-IN
