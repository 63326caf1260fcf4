#pragma once
// The scene runner: plays at most one scripted scene at a time.
//
// STAND-IN: the scenes come later; the runner only keeps the scene id.
#include <cstdint>

class CEvent {
public:
    static CEvent& GetInstance();

    // Ends the current scene and begins the given one (0: none).
    virtual void SetEvent(int32_t sceneId);
    // Ends the current scene: SetEvent with 0.
    virtual void Clear() { SetEvent(0); }
    // The current scene's per-frame action.
    virtual void DoAction();

    int32_t GetSceneId() const { return m_sceneId; }

private:
    int32_t m_sceneId = 0;  // STAND-IN for the current scene object
};
