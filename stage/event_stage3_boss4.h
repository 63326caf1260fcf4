#pragma once
// The scene after the heroine's defeat by the fortress boss's thrown shot:
// three lines of the boss, an archer comes in, the play moves to the special
// room with the heroine held between two archers, then the continue screen.
#include "stage/event_stage3_boss3.h"

class CEventStage3_Boss4 : public CEventStage3_Boss3 {
public:
    static CEventStage3_Boss4& GetInstance();
    CEventStage3_Boss4() : CEventStage3_Boss3(SceneId::Stage3_Boss4) {}

    void DoAction() override;
};
