// Image ids other asset families make. A family that keeps its ids in a game
// table is asked through that table, so a sheet it adds is left out here
// without a second list to keep; otherwise its ids are written below.
#include "assets/images/images.h"
#include "game/screen_art.h"

namespace {

// assets/glyphs: the glyph sheets and atlases of the text drawers, and the
// speech balloon's tail and frame.
constexpr uint16_t kGlyphImages[] = {3412, 3413, 3492, 3493, 3494, 3495};

}  // namespace

bool TakenOver(uint16_t id) {
    // assets/screens: the menu and overlay sheets.
    for (const ScreenArt::Sheet& sheet : ScreenArt::kAllSheets) {
        if (sheet.resourceId == id) return true;
    }
    for (uint16_t glyph : kGlyphImages) {
        if (glyph == id) return true;
    }
    return false;
}
