#pragma once
// The life bars of the heroine and the bosses.
//
// STAND-IN: the bars come with the in-game screen; until then the
// controller takes its calls and shows nothing.
#include <cstdint>

class CCharacter;

class CLifebarController {
public:
    static CLifebarController& GetInstance();

    void SetPlayerBar(int32_t /*heroine*/) {}       // STAND-IN
    void SetBossBar(CCharacter* /*boss*/) {}        // STAND-IN
    void Reset() {}                                 // STAND-IN
};
