#pragma once
// The conversation after the fortress boss's defeat that ends in the area
// clear: four lines, the boss's first. Its Begin turns the heroine to the
// boss and its End leaves her without control; the two later scenes share
// both.
#include "stage/event.h"

class CEventStage3_Boss2 : public CEvent {
public:
    static CEventStage3_Boss2& GetInstance();
    CEventStage3_Boss2() : CEventStage3_Boss2(SceneId::Stage3_Boss2) {}

    void DoAction() override;
    void Begin() override;
    void End() override;

protected:
    explicit CEventStage3_Boss2(int32_t id) : CEvent(id) {}

    static constexpr int32_t kDefeatLines = 4;
    // Steps 0-3: the four lines after the defeat (the boss's first, which
    // does not wait), the boss in its speaking and listening poses.
    void SayDefeatLine(int32_t bossSpeaks, int32_t bossListens);
    // The end action of the two scenes after the defeat: the stage's clear,
    // then no scene.
    static void ClearStage();
};
