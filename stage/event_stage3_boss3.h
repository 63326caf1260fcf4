#pragma once
// The conversation after the fortress boss's other defeat: the four lines,
// then archers and lizardmen come for the boss, the play moves to the
// special room, and a new elf leader addresses the heroine in six lines that
// repeat until the player skips, which clears the stage.
#include "stage/event_stage3_boss2.h"

class CEventStage3_Boss3 : public CEventStage3_Boss2 {
public:
    static CEventStage3_Boss3& GetInstance();
    CEventStage3_Boss3() : CEventStage3_Boss3(SceneId::Stage3_Boss3) {}

    void DoAction() override;

protected:
    explicit CEventStage3_Boss3(int32_t id) : CEventStage3_Boss2(id) {}

private:
    // Step 13: the archer's walk to beyond x 5700, the balloon following it.
    void WalkArcherAway();
    // Step 17: the special room and its cast.
    void PlaceSpecialStageCast();
};
