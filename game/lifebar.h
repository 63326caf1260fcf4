#pragma once
// The life bars: the heroine's panel in the top-left corner and, during a
// boss fight, the boss's panel in the top-right corner. A bar keeps a shown
// value that walks toward the actor's hit points a fixed step per frame.
#include <cstdint>

#include "engine/widget.h"

class CCharacter;

class CLifebar : public CWidget {
public:
    // The heroine bars' update: 10 a frame toward the heroine's hit points.
    void Update() override;
    virtual void Reset() = 0;

    int32_t m_displayHp = 0;
    int32_t m_maxHp = 0;

protected:
    // Moves shown toward target by step without passing it.
    static void StepToward(int32_t& shown, int32_t target, int32_t step);
    // Bar length in pixels for a shown value of a maximum, within the panel.
    static int32_t BarLength(int32_t shown, int32_t maximum);
    // The draw state of the panels: white at the widget's alpha, no shake.
    void BeginPanelDraw();
    static void EndPanelDraw();
    // Panel, red bar and continues counter of a heroine panel row.
    void DrawHeroinePanel(int32_t row);
};

// A heroine bar: her panel row's picture and maximum.
class CLifebarHeroine : public CLifebar {
public:
    void Reset() override;
    void Draw() override;

protected:
    explicit CLifebarHeroine(int32_t panelRow);

private:
    int32_t m_panelRow;
};

// The heroine bars, HeroineId 1, 2, 3.
class CLifebarLuka : public CLifebarHeroine {
public:
    static CLifebarLuka& GetInstance();
    CLifebarLuka();
};

class CLifebarIronclaw : public CLifebarHeroine {
public:
    static CLifebarIronclaw& GetInstance();
    CLifebarIronclaw();
};

class CLifebarMimi : public CLifebarHeroine {
public:
    static CLifebarMimi& GetInstance();
    CLifebarMimi();
};

// A boss bar: follows its target's hit points and fills from empty.
class CLifebarEnemy : public CLifebar {
public:
    void Update() override;
    void Draw() override;
    void Reset() override;
    virtual void SetTarget(CCharacter* target);

    CCharacter* m_target = nullptr;  // not owned

protected:
    explicit CLifebarEnemy(int32_t panelRow);
};

class CLifebarBossTree : public CLifebarEnemy {
public:
    static CLifebarBossTree& GetInstance();
    CLifebarBossTree();
};

class CLifebarFountain : public CLifebarEnemy {
public:
    static CLifebarFountain& GetInstance();
    CLifebarFountain();
};

class CLifebarElfLeader : public CLifebarEnemy {
public:
    static CLifebarElfLeader& GetInstance();
    CLifebarElfLeader();
};
