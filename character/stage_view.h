#pragma once
// What actors read of the current stage and of the in-game screen: the
// stage's width in cells and its scroll, and the playfield origin that every
// actor is drawn from.
#include <cstdint>

// STAND-IN: the stage switch (CStageDataControl) and the in-game screen are
// not built yet; until they are, the stage is one screen wide (10 cells),
// never scrolled, and the origin is (0, 0). Tests may set these values.
struct StageViewStandIn {
    int32_t widthCells = 10;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int32_t originX = 0;
    int32_t originY = 0;
};
StageViewStandIn& StageView();

inline int32_t StageWidthCells() { return StageView().widthCells; }
inline int32_t StageScrollX() { return StageView().scrollX; }
inline int32_t StageScrollY() { return StageView().scrollY; }
inline int32_t PlayfieldOriginX() { return StageView().originX; }
inline int32_t PlayfieldOriginY() { return StageView().originY; }
