#pragma once
// The game states: the game is at any time in one of them (title, play or
// pause); the state decides what runs in a frame and what is drawn.
#include <cstdint>

struct GameStateId {
    enum : int32_t {
        Loading = 1,
        Title = 2,
        TitleLogo = 3,
        TitleAgain = 4,  // the title state under its second id
        Main = 5,
        MainNormal = 6,  // play
        MainPause = 8,
    };
};

class CGameState {
public:
    virtual void Initialize() {}
    virtual void DoAction() {}
    virtual void Draw() {}
    virtual void Enter() {}
    virtual void Leave() {}
    // Called on the new state after it has been entered.
    virtual void OnChanged(int32_t /*id*/) {}
    virtual ~CGameState() = default;
};
