#pragma once
// The stage switch inside the game main object: holds the current stage,
// forwards the stage operations to it and carries out a requested stage
// change at its own step of the frame.
//
// STAND-IN: the stages themselves come later. Until then a stage is only
// its id and what the heroine and the exits rely on: a start builds the
// heroine and sets the stage ids and the music, an enter keeps her and
// deletes everything else, the boss rooms and houses clear the area, the
// width is the stage's, and the pit check runs every frame. No maps are
// built and the camera does not move (the scroll stays 0).
#include <cstdint>

class CStageDataControl {
public:
    // Replaces the current stage by the stage of the id; 0 or an unknown id
    // leaves no stage.
    void SetStage(int32_t id);
    void Start();
    // Once per play frame: a requested switch (leave, set, enter), then the
    // current stage's camera and pit check.
    void Update();
    void RequestStage(int32_t id) { m_requestedStage = id; }
    void Leave();
    void Enter();
    void Clear();
    void Next();
    // The current stage's width in map cells and its scroll; 0 without a stage.
    int32_t GetWidth() const;
    int32_t GetScrollX() const;
    int32_t GetScrollY() const;

    // The current stage's id; 0 without a stage.
    int32_t GetCurrentStageId() const { return m_currentStageId; }

    int32_t m_requestedStage = 0;
    // STAND-IN for the stages' maps: when set, called with the stage's id
    // where a start or an enter builds the stage's actors (the tests give
    // their stages floors through it).
    void (*m_buildActors)(int32_t id) = nullptr;

private:
    void CheckPit();

    int32_t m_currentStageId = 0;  // STAND-IN for the current stage object
};

// True for the ids that name a stage: 1-5, 17-23, 33-38.
bool IsStageId(int32_t id);
// The first stage of the id's area: 1, 17 or 33.
int32_t AreaStartOf(int32_t id);
// Parts 1-4 of the three areas (1-4, 17-20, 33-36).
bool IsAreaPart(int32_t id);
// The boss rooms (5, 21, 37).
bool IsBossRoom(int32_t id);
// The two lizardman houses (22, 23).
bool IsHouse(int32_t id);
