#pragma once
// The images family: placeholder art for the loader's texture list.
//
// Who paints an id:
// - another asset family, when the id is listed in taken_over.cpp (that
//   family writes the id into its own resource list; this one skips it);
// - else a painter of painters.cpp, when the id has a row in kPainters (the
//   images whose content the game relies on);
// - else the placeholder: transparent (opaque pure green) background, an
//   outlined grid and the resource id in the owner group's colour.
// To take an id over from another family, add it to taken_over.cpp; to paint
// it here, add a function and a row to kPainters.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/loader_texture_list.h"

// Opaque pure green: the transparent colour of every image.
constexpr uint32_t kTransparent = 0xFF00FF00u;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    bool asBitmap = false;         // write as a bitmap resource (at most 256 colours)
    Picture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

using Painter = Picture (*)(const LoaderTextureEntry& entry);

struct PainterRow {
    uint16_t resourceId;
    Painter paint;
};

// The painter for `id`, or null for the placeholder.
Painter FindPainter(uint16_t id);
// Whether another family makes image `id`.
bool TakenOver(uint16_t id);

// Sheets that actors draw from (actor_sheets.cpp): every row of the actor
// classes' motion tables that names the slot's texture, drawn where the row
// takes its picture from.
bool PaintsActorSheet(const LoaderTextureEntry& entry);
Picture PaintActorSheet(const LoaderTextureEntry& entry);

// The terrain's sheets (terrain_sheets.cpp): the blocks' cells, slopes,
// fortress tiles, conveyor belt and deep-soil fills, each cell's picture
// opaque exactly under its solid shape's top.
bool PaintsTerrainSheet(const LoaderTextureEntry& entry);
Picture PaintTerrainSheet(const LoaderTextureEntry& entry);

// The scenery's sheets (scenery_sheets.cpp): every slot a scenery row draws
// from, each piece painted into its row's rectangle.
bool PaintsScenerySheet(const LoaderTextureEntry& entry);
Picture PaintScenerySheet(const LoaderTextureEntry& entry);

// The shared effects' sheets (effect_sheets.cpp): the hit spark, debris,
// sparks and dust, the glow and the explosions.
bool PaintsEffectSheet(const LoaderTextureEntry& entry);
Picture PaintEffectSheet(const LoaderTextureEntry& entry);

// A row drawn as a figure (figure_rows.cpp): false when its family gives the
// row no pose.
struct CCharacterMotion;
struct MotionTableSource;
bool PaintFigureRow(Picture& p, const MotionTableSource* table, int row, const CCharacterMotion& r);

// The enemies' marks over their rows' rectangles (enemy_sheets.cpp).
struct CCharacterMotion;
struct MotionTableSource;
void PaintEnemyExtras(Picture& p, const MotionTableSource* table, int row, const CCharacterMotion& r,
                      uint32_t colour);

// Drawing helpers shared by the painters.
void FillRect(Picture& p, int x0, int y0, int w, int h, uint32_t c);
// The number in a 3 x 5 digit font, each dot scale pixels.
void DrawNumber(Picture& p, int x, int y, int scale, unsigned value, uint32_t c);
