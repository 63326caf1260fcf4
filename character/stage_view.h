#pragma once
// What actors read of the current stage and of the in-game screen: the
// stage's width in cells and its scroll, and the playfield origin that every
// actor is drawn from.
#include <cstdint>

#include "game/game_input_main.h"
#include "game/game_main.h"

inline int32_t StageWidthCells() { return GetGameMain().m_stageControl.GetWidth(); }
inline int32_t StageScrollX() { return GetGameMain().m_stageControl.GetScrollX(); }
inline int32_t StageScrollY() { return GetGameMain().m_stageControl.GetScrollY(); }

// The in-game screen's frame widget gives the origin (nothing moves it).
inline int32_t PlayfieldOriginX() { return CGameInputMain::GetInstance().GetFrame().m_x; }
inline int32_t PlayfieldOriginY() { return CGameInputMain::GetInstance().GetFrame().m_y; }
