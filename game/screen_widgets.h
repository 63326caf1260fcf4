#pragma once
// Helpers the screens share: setting a widget up from the art tables, the
// sounds of the menus and the shared reading of the buttons.
#include <cstdint>
#include <initializer_list>

#include "engine/sound_manager.h"
#include "engine/widget.h"
#include "game/screen_art.h"

// One picture: a texture slot and a source rectangle.
struct ScreenImage {
    int32_t slot;
    ArtRect rect;
};

// The one-call set-up of a screen widget: position, box, the picture in all
// three image lists (60 frames each), scale 1, alpha 255.
void SetUpWidget(CWidget& widget, int32_t x, int32_t y, int32_t boxW, int32_t boxH, ScreenImage image);
// The same with its own picture for the selected and the disabled lists.
void SetUpWidget(CWidget& widget, int32_t x, int32_t y, int32_t boxW, int32_t boxH, ScreenImage normal,
                 ScreenImage selectedAndDisabled);
// The normal list becomes pictures shown in turn, each for its frames.
struct ScreenFrame {
    ScreenImage image;
    int32_t frames;
};
void SetNormalAnimation(CWidget& widget, std::initializer_list<ScreenFrame> frames);
// The two-frame pointer of the menus (slots 576 and 577, 20 frames each).
void SetUpCursor(CWidget& widget);
// One state's list becomes a single picture shown for its frames.
void SetImage(CWidget& widget, int32_t list, ScreenImage image, int32_t frames);
// A digit cell of the options sheet at (x, y): white, yellow when selected.
void SetUpGlyphCell(CWidget& cell, int32_t x, int32_t y);

// Puts a widget at (x, y) at once.
void PlaceWidget(CWidget& widget, int32_t x, int32_t y);
// Where a sliding widget rests, and where it comes from and goes back to.
struct SlidePath {
    int32_t restX, restY;
    int32_t awayX, awayY;
};
// The pointer rests at (640, 480), off screen, while its screen is not active.
constexpr SlidePath kParkedCursor{640, 480, 640, 480};
// How a screen slides: its frames and the easing of each way.
struct SlideTiming {
    int32_t frames;
    int32_t easingIn, easingOut;
};
// Slides a widget in from away to its rest, or out from its rest to away.
void SlideWidget(CWidget& widget, SlidePath path, bool in, SlideTiming timing);

// Every sound of the screens goes through here.
void PlayMenuSound(SoundEffectId id);
// Tests: when set, told of every sound of the screens before it plays.
using MenuSoundObserver = void (*)(SoundEffectId id);
extern MenuSoundObserver g_menuSoundObserver;
