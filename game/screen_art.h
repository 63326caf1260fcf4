#pragma once
// Where the menu and overlay pictures lie in their sheets. The screens draw
// from these rectangles and the asset generator (assets/screens) paints into
// them, so the art and the code read one table.
#include <cstdint>

struct ArtRect {
    int32_t x, y, w, h;
};

// Texture slots and the image resources they are loaded from.
namespace ScreenArt {

struct Sheet {
    int32_t slot;
    uint16_t resourceId;
    int32_t size;  // square texture size in texels
};

constexpr Sheet kHeroinePanels{11, 142, 256};
constexpr Sheet kBossPanels{12, 143, 256};
constexpr Sheet kBarBands{13, 144, 32};
constexpr Sheet kCursor0{576, 3392, 64};
constexpr Sheet kCursor1{577, 3393, 64};
constexpr Sheet kPortraitIronclaw{578, 3394, 512};
constexpr Sheet kPortraitLuka{579, 3395, 512};
constexpr Sheet kPortraitMimi{580, 3396, 512};
constexpr Sheet kTitleSheet{581, 3402, 1024};
constexpr Sheet kTitleBackground{582, 3403, 128};
constexpr Sheet kOptionSheet{583, 3404, 512};
constexpr Sheet kPauseSheet{584, 3405, 512};
constexpr Sheet kClearBanner{585, 3406, 512};

constexpr Sheet kAllSheets[] = {
    kHeroinePanels, kBossPanels,  kBarBands,         kCursor0,     kCursor1,    kPortraitIronclaw, kPortraitLuka,
    kPortraitMimi,  kTitleSheet,  kTitleBackground, kOptionSheet, kPauseSheet, kClearBanner,
};

// The blank image (nothing drawn from it).
constexpr int32_t kBlankSlot = 1;
// The near-black square the pause menu stretches over the screen.
constexpr int32_t kShadeSlot = 7;

}  // namespace ScreenArt

// Slot 581, the title sheet.
namespace TitleSheet {
constexpr ArtRect kLogo{0, 0, 640, 160};
constexpr ArtRect kHeading{0, 160, 640, 64};  // heroine selection
constexpr ArtRect kCredits{0, 256, 640, 64};  // only its top 32 rows show
constexpr ArtRect kEntries[4] = {
    {0, 320, 256, 64},  // Start
    {0, 384, 256, 64},  // Stage Select
    {0, 448, 256, 64},  // Option
    {0, 512, 256, 64},  // Exit
};
// Name plates by heroine: Luka, Ironclaw, Mimi.
constexpr ArtRect kPlates[3] = {{0, 576, 384, 64}, {0, 640, 384, 64}, {384, 576, 384, 64}};
constexpr ArtRect kConfigHeader{0, 704, 640, 64};
constexpr ArtRect kStageSelectHeader{0, 768, 640, 64};
}  // namespace TitleSheet

// Slot 583, the options sheet (also the digits of the stage labels and of the
// continue counter).
namespace OptionSheet {
constexpr ArtRect kDifficulty{0, 0, 192, 48};
constexpr ArtRect kKeyConfig{0, 48, 192, 48};
// Easy, Normal, Hard at y = (3d + 6) * 16.
constexpr ArtRect DifficultyName(int32_t d) { return {0, (3 * d + 6) * 16, 128, 48}; }
constexpr ArtRect kKeyboard{0, 240, 160, 48};
constexpr ArtRect kJoypad{0, 288, 160, 48};
constexpr ArtRect kBackWhite{0, 336, 192, 48};
constexpr ArtRect kBackYellow{0, 384, 192, 48};
constexpr int32_t kBackInkWidth = 80;  // the stage selection crops Back to 80 wide
// Up, Down, Left, Right, Jump, Attack1, Attack2, Pause.
constexpr ArtRect ActionName(int32_t k) { return {192, 48 * k, 192, 48}; }
constexpr int32_t kWhiteDigitsY = 432;
constexpr int32_t kYellowDigitsY = 464;
constexpr int32_t kDash = 10;  // the glyph after the ten digits
// Digit 0-9, or kDash.
constexpr ArtRect Glyph(int32_t d, bool yellow) { return {40 * d, yellow ? kYellowDigitsY : kWhiteDigitsY, 40, 32}; }
constexpr int32_t kGlyphInkWidth = 20;  // digits stand 20 px apart in the stage labels
}  // namespace OptionSheet

// Slot 584, the pause sheet: strips 512 wide.
namespace PauseSheet {
constexpr ArtRect kContinueStrip{0, 0, 512, 48};
constexpr ArtRect kContinueQuestion{48, 0, 192, 48};
constexpr ArtRect kContinueChoices{256, 0, 256, 48};
constexpr ArtRect kPause{0, 48, 512, 48};
// Restart from Continue Point, Restart from Stage Start Point, Return to
// Title, Key Config, Close Menu.
constexpr ArtRect MenuEntry(int32_t k) { return {0, 96 + 48 * k, 512, 48}; }
constexpr ArtRect kPrompt{0, 336, 512, 16};
constexpr ArtRect kCaptionRetry{0, 352, 512, 16};
constexpr ArtRect kCaptionRestart{0, 368, 512, 16};
constexpr ArtRect kConfirm{0, 384, 512, 48};
// Where Yes and No start in the Continue? and Really? strips: the cursors
// stand just left of them.
constexpr int32_t kYesX = 284;
constexpr int32_t kNoX = 412;
}  // namespace PauseSheet

// Slot 585.
namespace ClearSheet {
constexpr ArtRect kBanner{0, 0, 512, 128};
}

// Slots 576 and 577: the pointer, 64 x 64 each.
namespace CursorArt {
constexpr ArtRect kFrame{0, 0, 64, 64};
}

// Slots 578-580: the portraits of the heroine selection, 512 x 512.
namespace PortraitArt {
constexpr ArtRect kPortrait{0, 0, 512, 512};
}

// Slots 11, 12, 13: the life-bar panels and bands.
namespace LifebarArt {
// Heroine panels, 256 x 50, in rows 50 apart: Luka, Ironclaw, Mimi.
constexpr ArtRect HeroinePanel(int32_t row) { return {0, 50 * row, 256, 50}; }
constexpr ArtRect kHeroineBarInterior{59, 4, 150, 10};  // in panel coordinates
// Boss panels, 214 x 48, in rows 50 apart: the tree, the fountain, the elf leader.
constexpr ArtRect BossPanel(int32_t row) { return {0, 50 * row, 214, 48}; }
constexpr ArtRect kBossBarInterior{4, 5, 150, 10};
// Bands in slot 13.
constexpr ArtRect kRedBand{0, 0, 32, 10};
constexpr ArtRect kGreenBand{0, 10, 32, 10};
constexpr ArtRect kBlueBand{0, 20, 32, 10};
constexpr int32_t kBarLength = 150;
// The continues counter's glyph grid in slot 11: printable ASCII in 16
// columns of 7 x 10 cells, character c at column c % 16, row c / 16 - 2.
constexpr int32_t kCounterGridX = 0;
constexpr int32_t kCounterGridY = 160;
constexpr int32_t kCounterCellW = 7;
constexpr int32_t kCounterCellH = 10;
}  // namespace LifebarArt
