/*
 * Turns the slot-and-rectangle pictures of the art tables into the records a widget takes, and
 * wraps the widget calls that the screens repeat. A set-up call gives all three image lists a
 * picture; SetNormalAnimation and SetImage then replace one list, so they come after the set-up.
 * Movement goes through the widget's MoveTo, and menu sounds pass an optional observer first.
 */
#include "game/screen_widgets.h"

#include <vector>

#include "game/game_main.h"

namespace {

WidgetImageFrame Record(ScreenImage image, int32_t frames) {
    return {image.slot, image.rect.x, image.rect.y, image.rect.w, image.rect.h, frames};
}

WidgetFrameRect Rect(ScreenImage image) { return {image.slot, image.rect.x, image.rect.y, image.rect.w, image.rect.h}; }

}  // namespace

void SetUpWidget(CWidget& widget, int32_t x, int32_t y, int32_t boxW, int32_t boxH, ScreenImage image) {
    SetUpWidget(widget, x, y, boxW, boxH, image, image);
}

void SetUpWidget(CWidget& widget, int32_t x, int32_t y, int32_t boxW, int32_t boxH, ScreenImage normal,
                 ScreenImage other) {
    widget.SetImages(nullptr, x, y, boxW, boxH, Rect(normal), Rect(other), Rect(other), 1.0f);
}

void SetNormalAnimation(CWidget& widget, std::initializer_list<ScreenFrame> frames) {
    std::vector<WidgetImageFrame> list;
    for (const ScreenFrame& f : frames) list.push_back(Record(f.image, f.frames));
    widget.SetImageList(kWidgetNormal, list.data(), static_cast<int32_t>(list.size()));
}

void SetUpCursor(CWidget& widget) {
    ScreenImage first{ScreenArt::kCursor0.slot, CursorArt::kFrame};
    ScreenImage second{ScreenArt::kCursor1.slot, CursorArt::kFrame};
    SetUpWidget(widget, 640, 480, 64, 64, first);
    // Replaces the still picture just set with a cycle of 20 + 20 = 40 frames.
    SetNormalAnimation(widget, {{first, 20}, {second, 20}});
}

void SetImage(CWidget& widget, int32_t list, ScreenImage image, int32_t frames) {
    const WidgetImageFrame record = Record(image, frames);
    widget.SetImageList(list, &record, 1);
}

void SetUpGlyphCell(CWidget& cell, int32_t x, int32_t y) {
    const int32_t sheet = ScreenArt::kOptionSheet.slot;
    SetUpWidget(cell, x, y, 40, 32, {sheet, OptionSheet::Glyph(0, false)});
    // The set-up above put the plain glyph in every list, so only the selected list needs
    // replacing; a disabled cell keeps the plain glyph.
    SetImage(cell, kWidgetSelected, {sheet, OptionSheet::Glyph(0, true)}, 60);
}

// Start and end are the same point and the move takes 0 frames.
void PlaceWidget(CWidget& widget, int32_t x, int32_t y) { widget.MoveTo(x, x, y, y, 0, 0); }

// One path serves both ways with its ends swapped, so a widget leaves towards the point it came
// from.
void SlideWidget(CWidget& widget, SlidePath path, bool in, SlideTiming timing) {
    if (in)
        widget.MoveTo(path.awayX, path.restX, path.awayY, path.restY, timing.frames, timing.easingIn);
    else
        widget.MoveTo(path.restX, path.awayX, path.restY, path.awayY, timing.frames, timing.easingOut);
}

MenuSoundObserver g_menuSoundObserver = nullptr;

void PlayMenuSound(SoundEffectId id) {
    if (g_menuSoundObserver != nullptr) g_menuSoundObserver(id);
    PlaySoundEffect(static_cast<int32_t>(id));
}
