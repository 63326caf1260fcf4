#pragma once
// The base of every stage: a strip of the world eight map cells high built
// from three placement maps, with its camera scroll and limits, the camera
// step and the pit rule, and the operations each stage fills in (start,
// leave, enter, clear, next).
//
// The stage never moves a view: actors keep screen positions, and a camera
// step shifts every actor the other way, scaled by its parallax layer.
#include <cstdint>

#include "stage/stage_maps.h"

class CStageData {
public:
    virtual ~CStageData() = default;

    // Start afresh; the base form empties both lists and sets the scroll to 0.
    virtual void Start();
    // Called on the old stage before a switch replaces it.
    virtual void Leave() {}
    // Arrival with the heroine kept; the base form is Start's.
    virtual void Enter();
    // The area's boss is beaten.
    virtual void Clear() {}
    // What follows the stage-clear banner.
    virtual void Next() {}
    // Per frame: the camera step, then the pit rule.
    virtual void Update();
    virtual int32_t GetWidth() const { return m_width; }
    virtual int32_t GetScrollX() const { return m_scrollX; }
    virtual int32_t GetScrollY() const { return m_scrollY; }
    // One camera step towards holding the heroine at the middle of the screen.
    virtual void FollowPlayer();
    // Moves the camera by (dx, dy): every actor of both lists the other way.
    virtual void Scroll(int32_t dx, int32_t dy);
    // One actor per non-empty cell, column by column from the left, each
    // column bottom-up, terrain before background before enemies in a cell;
    // terrain actors run one update at once. Kinds not built are skipped.
    virtual void BuildActors();
    // The heroine's y is 6400 or more.
    virtual bool IsPlayerBelow() const;
    // The pit: all her hit points at once, then only her y pinned at 6400.
    virtual bool CheckPit();

    const StagePlacementGrid* m_terrainGrid = nullptr;
    const StagePlacementGrid* m_backgroundGrid = nullptr;
    const StagePlacementGrid* m_enemyGrid = nullptr;
    int32_t m_width = 0;   // in map cells: 100 for an area's parts, 10 for the rooms
    int32_t m_height = 0;  // 8
    int32_t m_scrollX = 0, m_scrollY = 0;
    int32_t m_requestedStage = 0;  // a pending switch, 0 for none (the controller's)
    int32_t m_cameraRight = 3200, m_cameraLeft = 3200;
    int32_t m_cameraTop = 2400, m_cameraBottom = 2400;
};
