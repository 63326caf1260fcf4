#pragma once
// The traversal check of the area parts: can each heroine get from where a
// part puts her to its exit?
//
// The search runs the heroine's own update frame by frame against the
// part's terrain (built as the stage builds it; the enemies and the scenery
// are left out). Belts push her, spikes and the pit end a branch. From each
// place where she stands it tries walking either way, standing still (a
// belt carries her), and jumps with every air direction and jump-button
// hold; Ironclaw's jump in the air is tried at every frame of her arc. A
// jump counts only when it works from three take-off places across 100
// units. The search starts at the part's start (where a new heroine is put)
// and at every height at which she can arrive from the part before.
#include <cstdint>
#include <string>
#include <vector>

#include "stage/stage_maps.h"

struct TraversalPlace {
    int32_t x = 0, y = 0;  // world position (tenths of a pixel)
};

struct TraversalOptions {
    // Only the terrain of the columns around her takes part in the solid
    // tests (false: every terrain actor of the part, as in the game).
    bool nearTerrainOnly = true;
    // Take-off places are tried at this spacing (world x).
    int32_t takeOffStep = 50;
};

struct TraversalStart {
    const char* what;    // "start" or "arrival"
    TraversalPlace from;  // where she is put (an arrival: x 0 and her height)
    bool reachesExit = false;
    // The places furthest right that the search reached from this start.
    std::vector<TraversalPlace> furthest;
};

struct TraversalReport {
    int32_t stage = 0, heroine = 0;
    std::vector<TraversalStart> starts;
    // The heights (world y) at which she touched an exit: the next part's
    // arrival heights.
    std::vector<int32_t> exitHeights;
    int64_t framesSimulated = 0;

    bool Passable() const;
};

std::string Describe(const TraversalReport& r);

// One part for one heroine (kind 1-3). arrivals: the exit heights of the
// part before it in its area (empty for an area's first part).
TraversalReport TraversePart(const StageMaps& maps, int32_t heroine, const std::vector<int32_t>& arrivals,
                             const TraversalOptions& options = {});

// The twelve area parts in their areas' order for one heroine, each
// part's arrivals taken from the part before.
std::vector<TraversalReport> TraverseAllParts(int32_t heroine, const TraversalOptions& options = {});

// --- the simulation, for the check's own tests ---

// The buttons of one frame.
struct TraversalInput {
    int32_t direction = 0;  // -1 left, 0 none, +1 right
    bool jump = false;
};

// How a simulated run ended.
struct TraversalRun {
    enum End { Settled, Dead, Exit, TimedOut } end = TimedOut;
    TraversalPlace place;        // where she stands (Settled), or where it ended
    std::vector<TraversalPlace> path;  // every frame's position
    int32_t frames = 0;
    int32_t lastAirFrame = -1;  // the last frame she was off the ground
};

// Puts a heroine standing at (x, y) of the part's terrain (she drops to the
// ground below) and plays the inputs, one a frame; after the last input she
// keeps the last direction, with the jump released, until she stands. Ends
// at the first frame she stands after the inputs, dies, touches an exit, or
// after `limit` frames.
TraversalRun SimulateRun(const StageMaps& maps, int32_t heroine, TraversalPlace at,
                         const std::vector<TraversalInput>& inputs, int32_t limit, const TraversalOptions& options = {});
