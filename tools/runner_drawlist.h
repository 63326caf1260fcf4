#pragma once
// A frame's sprite draws written to a text file, and read back: how the
// graphics benchmark replays what the game really draws.
//
// A draw list file is a line "drawlist frame=N sprites=K" followed by K
// lines, one per DrawSprite call of that frame in call order (culled calls
// too), each:
//   x y slot srcX srcY w h  flip angle pivotX pivotY scaleX scaleY z zWrite
//   color textureFactor blendMode colorMode  applyOffset offsetX offsetY
// Integers are decimal, floats hexadecimal (%a, exact), colours 8 hex
// digits. x and y are the position asked for, before the screen offset;
// the last three fields are the screen offset in force and whether it
// applies.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/graphics.h"

struct FrameSelection;
struct FrameContext;

struct DrawListItem {
    int32_t x = 0, y = 0;
    TextureSlotId slot = 0;
    int32_t srcX = 0, srcY = 0, w = 0, h = 0;
    SpriteDrawState state;
    uint8_t applyOffset = 1;
    int32_t offsetX = 0, offsetY = 0;
};

// Records the sprite draws of the frames in `frames` from now on (through
// the sprite routine's observer); an empty selection records nothing and
// leaves the observer alone.
void StartDrawListRecording(const FrameSelection& frames);
void StopDrawListRecording();
// The draws recorded for `frame` (none when it drew nothing).
std::vector<DrawListItem> RecordedDrawList(uint32_t frame);

std::string FormatDrawList(uint32_t frame, const std::vector<DrawListItem>& items);
// False on anything that is not a whole draw list.
bool ParseDrawList(std::istream& in, uint32_t& frame, std::vector<DrawListItem>& items);

// Draws the list through DrawSprite with each call's state, screen offset
// included, and puts those globals back to their defaults after; `drawn`
// (when given) gets each call's result, 1 drawn, 0 culled. Clearing and
// presenting are the caller's.
void ReplayDrawList(const std::vector<DrawListItem>& items, std::vector<uint8_t>* drawn = nullptr);

// The runner's output: OUT/drawlist-NNNNNN.txt.
bool WriteDrawListOutput(const FrameContext& context);
