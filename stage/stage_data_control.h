#pragma once
// The stage switch inside the game main object: owns the current stage,
// creates a stage from its id, forwards the stage operations to it and
// carries out a switch that an exit requested at its own step of the frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "stage/stage_data.h"

class CStageDataControl : public CStageData {
public:
    CStageDataControl();
    ~CStageDataControl() override;

    void Start() override;
    void Leave() override;
    void Enter() override;
    void Clear() override;
    // Runs the stage's next, which starts another stage or the title and so
    // replaces the stage whose operation still runs: a stage replaced during
    // one of its own operations is deleted only after that operation returns.
    void Next() override;
    // Once per play frame: a pending switch (leave, set, enter), then the
    // current stage's update.
    void Update() override;
    // The current stage's width and scroll; 0 without a stage.
    int32_t GetWidth() const override;
    int32_t GetScrollX() const override;
    int32_t GetScrollY() const override;

    // A switch to carry out at the next Update; a later request replaces it.
    void RequestStage(int32_t id) { m_requestedStage = id; }
    // Replaces the current stage by a new stage of the id (not started or
    // entered); 0 or an id outside the table leaves none.
    void SetStage(int32_t id);

    CStageData* GetCurrentStage() const { return m_currentStage.get(); }
    // The current stage's id; 0 without a stage.
    int32_t GetCurrentStageId() const { return m_currentStageId; }

private:
    template <class Operation>
    void Forward(Operation op);

    std::unique_ptr<CStageData> m_currentStage;
    int32_t m_currentStageId = 0;
    int32_t m_running = 0;  // stage operations under way
    std::vector<std::unique_ptr<CStageData>> m_replaced;  // kept until they return
};

// True for the ids that name a stage: 1-5, 17-23, 33-38.
bool IsStageId(int32_t id);
// The first stage of the id's area: 1, 17 or 33.
int32_t AreaStartOf(int32_t id);
