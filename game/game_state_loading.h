#pragma once
// The loading object: loads every texture at start and draws black frames.

// STAND-IN
class CGameStateLoading {
public:
    void Draw() {}
};

CGameStateLoading& GetGameStateLoading();
