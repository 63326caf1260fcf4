#pragma once
// The game-state controller: forwards each frame's action and drawing to the
// current state and switches between states.
#include <cstdint>

#include "game/game_state.h"

class CGameStateController : public CGameState {
public:
    static CGameStateController& GetInstance();

    void DoAction() override;
    void Draw() override;
    // Takes the place of OnChanged: switches to the state of the id. The
    // current state again does nothing; an id that names no state is ignored.
    void OnChanged(int32_t id) override { ChangeState(id); }
    void ChangeState(int32_t id);

    CGameState* GetCurrent() const { return m_current; }
    // The id the current state was entered with; 0 before the first change.
    int32_t GetCurrentId() const { return m_currentId; }

    // The state object of an id; none for an id that names no state.
    static CGameState* GetState(int32_t id);

private:
    CGameState* m_current = nullptr;
    int32_t m_currentId = 0;
};
