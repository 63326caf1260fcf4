#pragma once
// An exit: an invisible square at the right end of a stage part or room.
// While the heroine's body overlaps it and she has hit points, it asks the
// stage switch for its target stage every frame; the switch happens once,
// after all actors have been updated.
#include "character/character.h"

class CCharacterStageObject : public CCharacter {
public:
    CCharacterStageObject();

    void DoAction() override;
    void SetTargetStage(int32_t stageId) { m_targetStage = stageId; }
    int32_t GetTargetStage() const { return m_targetStage; }

    static const CMotionTable& SharedMotionTable();

private:
    int32_t m_targetStage = 0;
};
