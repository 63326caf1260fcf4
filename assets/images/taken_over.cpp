// Image ids other asset families make. Each family names its ids from its own
// table, so a sheet it adds is left out here without a second list to keep.
#include "assets/images/images.h"
#include "game/screen_art.h"

bool TakenOver(uint16_t id) {
    // assets/screens: the menu and overlay sheets.
    for (const ScreenArt::Sheet& sheet : ScreenArt::kAllSheets) {
        if (sheet.resourceId == id) return true;
    }
    return false;
}
