#pragma once
// The conversation that opens the fortress boss fight: three lines of the
// heroine and three of the boss, then the boss's bar, its fight, the
// heroine's control back and the fight's music.
#include "stage/event.h"

class CEventStage3_Boss1 : public CEvent {
public:
    static CEventStage3_Boss1& GetInstance();
    CEventStage3_Boss1() : CEvent(SceneId::Stage3_Boss1) {}

    void DoAction() override;
    void Begin() override;
    void End() override;
};
