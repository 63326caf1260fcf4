#pragma once
// Holds the heroine's bar and the boss's bar and forwards the per-frame
// update and the drawing to both.
#include <cstdint>

#include "game/lifebar.h"

class CLifebarController : public CLifebar {
public:
    static CLifebarController& GetInstance();

    void Update() override;
    void Draw() override;
    // Does not reach the bars: the heroine bar walks on from where it stood.
    void Reset() override {}
    // HeroineId 1, 2 or 3 selects her bar; any other value keeps the bar.
    virtual void SetPlayerBar(int32_t heroine);
    // A boss of kind 0x1020, 0x1100 or 0x1130 gets its bar, filling from
    // empty; none or any other kind leaves no boss bar.
    virtual void SetBossBar(CCharacter* boss);

    // A boss bar that follows the actor follows none from now on (the
    // actor's destructor calls it).
    static void ForgetActor(const CCharacter* actor);

    CLifebar* m_playerBar = nullptr;
    CLifebarEnemy* m_bossBar = nullptr;
};
