// Paints the pictures of the menus and overlays: the title sheet, the
// options and pause sheets, the Clear!! banner, the pointer, the heroine
// portraits, the scrolling title tile and the life-bar panels. Every
// rectangle comes from game/screen_art.h, which the screens draw from.
//
// usage: tq2gen_screens OUTPUT_FOLDER
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/screens/canvas.h"
#include "assets/screens/portraits.h"
#include "game/screen_art.h"

namespace {

const Rgba kNavy = Col(24, 28, 72);
const Rgba kNavyDeep = Col(12, 14, 40);
const Rgba kGold = Col(255, 214, 80);
const Rgba kGoldDeep = Col(196, 126, 30);
const Rgba kInk = Col(22, 20, 52);

// A band behind a heading: translucent navy with gold rules.
void HeaderBand(Canvas& c, ArtRect r, int inset) {
    float y0 = static_cast<float>(r.y + inset), h = static_cast<float>(r.h - 2 * inset);
    Paint(c, RoundRect(static_cast<float>(r.x + 24), y0, static_cast<float>(r.w - 48), h, h / 2),
          VerticalGradient(y0, y0 + h, Col(58, 70, 168, 0.9f), Col(22, 26, 86, 0.9f)), kGold, 2.0f);
}

// The ink of a label kept inside the middle of its strip.
void Label(Canvas& c, ArtRect r, int inset, const std::string& text, LabelStyle s) {
    DrawLabel(c, r.x + 4, r.y + inset, r.w - 8, r.h - 2 * inset, text, s);
}

LabelStyle Aligned(LabelStyle s, int align) {
    s.align = align;
    return s;
}

LabelStyle Small(LabelStyle s, float outline, int shadow) {
    s.outlineWidth = outline;
    s.shadowDx = s.shadowDy = shadow;
    return s;
}

void Sparkle(Canvas& c, float x, float y, float s, Rgba col) {
    Paint(c, Polygon({x, y - s, x + s * 0.22f, y - s * 0.22f, x + s, y, x + s * 0.22f, y + s * 0.22f, x, y + s,
                      x - s * 0.22f, y + s * 0.22f, x - s, y, x - s * 0.22f, y - s * 0.22f}),
          Solid(col), Col(40, 16, 30, 0.6f), 1.0f);
}

Canvas TitleSheetArt() {
    using namespace TitleSheet;
    Canvas c(ScreenArt::kTitleSheet.size, ScreenArt::kTitleSheet.size);
    // Logo with a gold rule under it.
    DrawLabel(c, kLogo.x + 40, kLogo.y + 6, kLogo.w - 80, 118, "Tessaquin2", GoldTitle(112));
    Paint(c, Capsule(150, 138, 490, 138, 2.5f), Solid(kGold), kInk, 2.0f);
    Paint(c, Polygon({320, 128, 332, 138, 320, 148, 308, 138}), VerticalGradient(128, 148, Col(255, 246, 170), kGoldDeep),
          kInk, 2.0f);
    Sparkle(c, 66, 40, 12, Col(255, 250, 220));
    Sparkle(c, 584, 96, 10, Col(255, 250, 220));
    // Heroine selection heading.
    HeaderBand(c, kHeading, 8);
    Label(c, kHeading, 10, "Choose Your Heroine", WhiteLabel(34));
    // Credit strip: only its top 32 rows are on screen.
    Paint(c, RoundRect(0, static_cast<float>(kCredits.y), 640, 30, 0.01f), Solid(Col(10, 12, 36, 0.7f)));
    Paint(c, Capsule(0, static_cast<float>(kCredits.y) + 0.5f, 640, static_cast<float>(kCredits.y) + 0.5f, 0.6f),
          Solid(kGold));
    DrawLabel(c, 0, kCredits.y + 3, 640, 26, "(C) 2026 The Tessaquin2 Team", Small(WhiteLabel(16), 1.5f, 1));
    // Menu entries, centred right of the pointer's 32 px.
    const char* entries[4] = {"Start", "Stage Select", "Option", "Exit"};
    for (int k = 0; k < 4; ++k)
        DrawLabel(c, kEntries[k].x + 34, kEntries[k].y + 10, kEntries[k].w - 38, 44, entries[k], WhiteLabel(32));
    // Name plates: a ribbon with the name and the heroine's calling.
    const char* names[3] = {"Luka", "Ironclaw", "Mimi"};
    const char* callings[3] = {"Cleric", "Brawler", "Thrower"};
    for (int k = 0; k < 3; ++k) {
        ArtRect p = kPlates[k];
        float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
        Paint(c, RoundRect(x + 6, y + 8, 370, 48, 14), VerticalGradient(y + 8, y + 56, Col(58, 70, 168, 0.9f),
                                                                       Col(22, 26, 86, 0.9f)),
              kGold, 2.5f);
        DrawLabel(c, p.x + 22, p.y + 10, 220, 44, names[k], Aligned(WhiteLabel(36), -1));
        DrawLabel(c, p.x + 232, p.y + 14, 132, 36, callings[k], Aligned(YellowLabel(22), 1));
    }
    // Headers of the options and the stage selection.
    HeaderBand(c, kConfigHeader, 6);
    Label(c, kConfigHeader, 8, "Config", GoldTitle(44));
    HeaderBand(c, kStageSelectHeader, 6);
    Label(c, kStageSelectHeader, 8, "Stage Select", GoldTitle(44));
    return c;
}

Canvas OptionSheetArt() {
    using namespace OptionSheet;
    Canvas c(ScreenArt::kOptionSheet.size, ScreenArt::kOptionSheet.size);
    // Labels keep their ink in the middle 36 rows: rows stand 36 px apart.
    LabelStyle white = Aligned(WhiteLabel(28), -1);
    LabelStyle yellow = Aligned(YellowLabel(28), -1);
    Label(c, kDifficulty, 6, "Difficulty", white);
    Label(c, kKeyConfig, 6, "Key Config", white);
    const char* names[3] = {"Easy", "Normal", "Hard"};
    for (int d = 0; d < 3; ++d) Label(c, DifficultyName(d), 6, names[d], YellowLabel(28));
    Label(c, kKeyboard, 6, "Keyboard", WhiteLabel(26));
    Label(c, kJoypad, 6, "Joypad", WhiteLabel(26));
    // Back, left-aligned within the 80 px the stage selection shows.
    DrawLabel(c, kBackWhite.x + 2, kBackWhite.y + 6, kBackInkWidth - 4, 36, "Back", white);
    DrawLabel(c, kBackYellow.x + 2, kBackYellow.y + 6, kBackInkWidth - 4, 36, "Back", yellow);
    const char* actions[8] = {"Up", "Down", "Left", "Right", "Jump", "Attack1", "Attack2", "Pause"};
    for (int k = 0; k < 8; ++k) Label(c, ActionName(k), 6, actions[k], white);
    // Digits and the dash, ink at most 20 wide in the middle of each 40 px cell.
    for (int yellowRow = 0; yellowRow < 2; ++yellowRow) {
        for (int d = 0; d <= kDash; ++d) {
            ArtRect g = Glyph(d, yellowRow != 0);
            std::string text = d == kDash ? "-" : std::string(1, static_cast<char>('0' + d));
            LabelStyle s = Small(yellowRow ? YellowLabel(28) : WhiteLabel(28), 2.0f, 1);
            s.face = Face::Mono;
            DrawLabel(c, g.x + (g.w - kGlyphInkWidth) / 2, g.y + 1, kGlyphInkWidth, g.h - 2, text, s);
        }
    }
    return c;
}

Canvas PauseSheetArt() {
    using namespace PauseSheet;
    Canvas c(ScreenArt::kPauseSheet.size, ScreenArt::kPauseSheet.size);
    LabelStyle left = Aligned(WhiteLabel(30), -1);
    // Continue? Yes No: the question within 48..239, the choices at the
    // pointer columns.
    DrawLabel(c, kContinueQuestion.x + 4, 6, kContinueQuestion.w - 8, 36, "Continue?", WhiteLabel(30));
    DrawLabel(c, kYesX, 6, 100, 36, "Yes", left);
    DrawLabel(c, kNoX, 6, 96, 36, "No", left);
    Label(c, kPause, 2, "Pause", GoldTitle(42));
    // The entries keep their ink in the upper rows: the captions are drawn
    // over the lower 16 rows of the first two.
    const char* entries[5] = {"Restart from Continue Point", "Restart from Stage Start Point", "Return to Title",
                              "Key Config", "Close Menu"};
    for (int k = 0; k < 5; ++k) {
        ArtRect e = MenuEntry(k);
        DrawLabel(c, e.x + 8, e.y + 1, e.w - 16, 32, entries[k], WhiteLabel(26));
    }
    DrawLabel(c, kPrompt.x, kPrompt.y, kPrompt.w, kPrompt.h, "Push Jump to Menu", Small(YellowLabel(14), 1.5f, 1));
    DrawLabel(c, 280, kCaptionRetry.y, 226, kCaptionRetry.h, "(Continue -1)", Aligned(Small(YellowLabel(14), 1.5f, 1), 1));
    DrawLabel(c, 280, kCaptionRestart.y, 226, kCaptionRestart.h, "(Continue = 3)",
              Aligned(Small(YellowLabel(14), 1.5f, 1), 1));
    DrawLabel(c, 40, kConfirm.y + 6, 170, 36, "Really?", WhiteLabel(30));
    DrawLabel(c, kYesX, kConfirm.y + 6, 100, 36, "Yes", left);
    DrawLabel(c, kNoX, kConfirm.y + 6, 96, 36, "No", left);
    return c;
}

Canvas ClearBannerArt() {
    Canvas c(ScreenArt::kClearBanner.size, ScreenArt::kClearBanner.size);
    ArtRect b = ClearSheet::kBanner;
    DrawLabel(c, b.x + 16, b.y + 4, b.w - 32, b.h - 8, "Clear!!", GoldTitle(108));
    Sparkle(c, 30, 28, 14, Col(255, 250, 220));
    Sparkle(c, 484, 100, 12, Col(255, 250, 220));
    Sparkle(c, 470, 20, 8, Col(255, 250, 220));
    return c;
}

Canvas PaintCursor(int frame) {
    Canvas c(ScreenArt::kCursor0.size, ScreenArt::kCursor0.size);
    // A gold pointer in the right part of the frame (the pointer stands
    // a little over the left edge of what it points at); the second frame
    // leans forward and glows.
    float d = frame ? 3.0f : 0.0f;
    Rgba top = frame ? Col(255, 252, 210) : Col(255, 240, 150);
    Paint(c, Polygon({22 + d, 22, 40 + d, 22, 40 + d, 12, 60 + d, 32, 40 + d, 52, 40 + d, 42, 22 + d, 42}),
          VerticalGradient(12, 52, top, kGoldDeep), kInk, 2.5f);
    Paint(c, Polygon({26 + d, 25, 42 + d, 25, 42 + d, 19, 52 + d, 29, 26 + d, 29}), Solid(Col(255, 255, 255, 0.55f)));
    return c;
}

Canvas PaintPortrait(Heroine h) {
    Canvas c(ScreenArt::kPortraitLuka.size, ScreenArt::kPortraitLuka.size);
    // The figure keeps off the columns where the small figures stand
    // (x < 144) and off the rows of the heading (y < 96).
    Rgba glow = h == Heroine::Luka ? Col(120, 170, 255, 0.35f) : h == Heroine::Ironclaw ? Col(255, 130, 90, 0.35f)
                                                                                          : Col(120, 230, 140, 0.35f);
    PaintClipped(c, Circle(330, 350, 170), Solid(glow), {}, 0, 144, 96, 512, 512);
    PaintHeroineBust(c, h, 326, 284, 74, 512, 144, 96, 512, 512);
    return c;
}

Canvas TitleBackgroundArt() {
    int n = ScreenArt::kTitleBackground.size;
    Canvas c(n, n);
    // A diamond lattice in deep blues, 32 px apart, so the tile repeats
    // without a seam; a few stars drawn across the edges.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float fx = std::fmod(static_cast<float>(x) + 0.5f, 32.0f) - 16, fy = std::fmod(static_cast<float>(y) + 0.5f, 32.0f) - 16;
            float dd = std::fabs(fx) + std::fabs(fy);
            Rgba base = Col(22, 26, 70);
            if (dd < 12) base = Mix(Col(40, 48, 112), Col(30, 36, 92), dd / 12);
            else if (dd < 13.5f) base = Col(70, 80, 150);
            c.At(x, y) = base;
        }
    const float stars[][3] = {{16, 16, 3}, {80, 48, 2}, {48, 96, 2.5f}, {112, 112, 2}, {100, 8, 1.5f}};
    for (auto& s : stars)
        for (int ox = -n; ox <= n; ox += n)
            for (int oy = -n; oy <= n; oy += n) Sparkle(c, s[0] + ox, s[1] + oy, s[2] * 2, Col(230, 236, 255, 0.8f));
    return c;
}

Canvas BarBandsArt() {
    Canvas c(ScreenArt::kBarBands.size, ScreenArt::kBarBands.size);
    const ArtRect bands[3] = {LifebarArt::kRedBand, LifebarArt::kGreenBand, LifebarArt::kBlueBand};
    const Rgba light[3] = {Col(255, 120, 110), Col(140, 255, 140), Col(120, 190, 255)};
    const Rgba dark[3] = {Col(150, 16, 24), Col(20, 120, 40), Col(20, 50, 160)};
    for (int b = 0; b < 3; ++b)
        for (int y = 0; y < bands[b].h; ++y) {
            float t = std::pow(std::fabs(y - (bands[b].h - 1) / 2.0f) / ((bands[b].h - 1) / 2.0f), 1.5f);
            for (int x = 0; x < bands[b].w; ++x) c.At(x, bands[b].y + y) = Mix(light[b], dark[b], t);
        }
    return c;
}

// The empty bar frame around an interior, gold rim and dark inside.
void BarFrame(Canvas& c, int px, int py, ArtRect interior) {
    float x = static_cast<float>(px + interior.x), y = static_cast<float>(py + interior.y);
    Paint(c, RoundRect(x - 3, y - 3, interior.w + 6.0f, interior.h + 6.0f, 3), VerticalGradient(y - 3, y + 13, kGold, kGoldDeep),
          kInk, 1.0f);
    Paint(c, RoundRect(x, y, static_cast<float>(interior.w), static_cast<float>(interior.h), 0.01f),
          Solid(Col(34, 20, 40)));
}

void HeartIcon(Canvas& c, float x, float y) {
    Paint(c, Heart(x, y, 15), VerticalGradient(y - 8, y + 8, Col(255, 120, 130), Col(196, 20, 46)), kInk, 1.2f);
    Paint(c, Circle(x - 4, y - 4, 1.8f), Solid(Col(255, 255, 255, 0.8f)));
}

// Where a life-bar panel's parts stand: its backing, its bar, the heart, the
// icon (22 below the panel's top) and the name.
struct PanelLayout {
    float backX, backW;
    ArtRect interior;
    float heartX, heartDy;
    float iconX;
    int nameX, nameDy, nameAlign;
};

// One panel: translucent backing, bar frame, heart, icon, name.
template <typename PaintIcon>
void LifebarPanel(Canvas& c, ArtRect p, const PanelLayout& l, const char* name, PaintIcon paintIcon) {
    float y = static_cast<float>(p.y);
    Paint(c, RoundRect(l.backX, y + 1, l.backW, 38, 10), Solid(Col(12, 14, 40, 0.55f)));
    BarFrame(c, p.x, p.y, l.interior);
    HeartIcon(c, l.heartX, y + l.heartDy);
    paintIcon(l.iconX, y + 22);
    DrawLabel(c, l.nameX, p.y + l.nameDy, 146, 18, name, Aligned(Small(WhiteLabel(14), 1.5f, 1), l.nameAlign));
}

Canvas HeroinePanelsArt() {
    Canvas c(ScreenArt::kHeroinePanels.size, ScreenArt::kHeroinePanels.size);
    const Heroine heroines[3] = {Heroine::Luka, Heroine::Ironclaw, Heroine::Mimi};
    const char* names[3] = {"Luka", "Ironclaw", "Mimi"};
    const PanelLayout layout{26, 192, LifebarArt::kHeroineBarInterior, 47, 10, 20, 64, 18, 1};
    for (int k = 0; k < 3; ++k) {
        LifebarPanel(c, LifebarArt::HeroinePanel(k), layout, names[k],
                     [&](float x, float y) { PaintHeroineIcon(c, heroines[k], x, y, 18); });
    }
    // The glyph grid of the continues counter: printable ASCII, 7 x 10 cells.
    for (int ch = 0x21; ch < 0x7F; ++ch) {
        int x = LifebarArt::kCounterGridX + (ch % 16) * LifebarArt::kCounterCellW;
        int y = LifebarArt::kCounterGridY + (ch / 16 - 2) * LifebarArt::kCounterCellH;
        LabelStyle s = Small(WhiteLabel(11), 0, 1);
        s.face = Face::Mono;
        DrawLabel(c, x, y, LifebarArt::kCounterCellW, LifebarArt::kCounterCellH, std::string(1, static_cast<char>(ch)), s);
    }
    return c;
}

Canvas BossPanelsArt() {
    Canvas c(ScreenArt::kBossPanels.size, ScreenArt::kBossPanels.size);
    const Boss bosses[3] = {Boss::Tree, Boss::Fountain, Boss::ElfLeader};
    const char* names[3] = {"Great Tree", "Fountain", "Elf Leader"};
    const PanelLayout layout{0, 182, LifebarArt::kBossBarInterior, 166, 11, 194, 6, 19, -1};
    for (int k = 0; k < 3; ++k) {
        LifebarPanel(c, LifebarArt::BossPanel(k), layout, names[k],
                     [&](float x, float y) { PaintBossIcon(c, bosses[k], x, y, 18); });
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tq2gen_screens OUTPUT_FOLDER\n");
        return 2;
    }
    std::string out = argv[1];
    struct Item {
        ScreenArt::Sheet sheet;
        Canvas art;
    };
    Item items[] = {
        {ScreenArt::kHeroinePanels, HeroinePanelsArt()},
        {ScreenArt::kBossPanels, BossPanelsArt()},
        {ScreenArt::kBarBands, BarBandsArt()},
        {ScreenArt::kCursor0, PaintCursor(0)},
        {ScreenArt::kCursor1, PaintCursor(1)},
        {ScreenArt::kPortraitIronclaw, PaintPortrait(Heroine::Ironclaw)},
        {ScreenArt::kPortraitLuka, PaintPortrait(Heroine::Luka)},
        {ScreenArt::kPortraitMimi, PaintPortrait(Heroine::Mimi)},
        {ScreenArt::kTitleSheet, TitleSheetArt()},
        {ScreenArt::kTitleBackground, TitleBackgroundArt()},
        {ScreenArt::kOptionSheet, OptionSheetArt()},
        {ScreenArt::kPauseSheet, PauseSheetArt()},
        {ScreenArt::kClearBanner, ClearBannerArt()},
    };
    std::ofstream list(out + "/screens.list");
    for (const Item& item : items) {
        std::string path = out + "/screen_" + std::to_string(item.sheet.resourceId) + ".png";
        if (!item.art.WritePng(path)) {
            std::fprintf(stderr, "tq2gen_screens: cannot write %s\n", path.c_str());
            return 1;
        }
        list << "RCDATA " << item.sheet.resourceId << " " << path << "\n";
    }
    return list ? 0 : 1;
}
