#include "game/game_input_title_stage_select.h"

#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr SlideTiming kSlide{20, 2, 2};  // decelerating, both ways
constexpr int32_t kStagesPerArea = 5;
constexpr int32_t kAreas = 3;
constexpr int32_t kCellY = 144, kRowPitch = 36;
constexpr int32_t kBackX = 280, kBackY = 424, kBackEntryY = 904;
constexpr int32_t kHeaderEntryY = -64;

// Whether stage `stage` (0-4) of area `area` (0-2) is open, by the clear
// words of the three areas.
bool Unlocked(int32_t area, int32_t stage, const int32_t* words) {
    if (stage == 0) {
        // The first stage of the plain and of the forest open with a clear
        // of the plain, the fortress's with a clear of the forest.
        return area == 2 ? words[1] >= 1 : words[0] >= 1;
    }
    // The other stages open with a clear of the area on normal or hard.
    return words[area] >= 2;
}

// The cells of rows 1 and 3 come from the right, the others from the left.
int32_t EntryOffset(int32_t cell) {
    if (cell >= kAreas * kStagesPerArea) return -640;
    int32_t row = cell % kStagesPerArea;
    return row == 1 || row == 3 ? 640 : -640;
}

}  // namespace

CGameInputTitleStageSelect& CGameInputTitleStageSelect::GetInstance() {
    static CGameInputTitleStageSelect screen;
    return screen;
}

CGameInputTitleStageSelect::CGameInputTitleStageSelect() { Initialize(); }

void CGameInputTitleStageSelect::Initialize() {
    const int32_t sheet = ScreenArt::kOptionSheet.slot;
    for (int32_t i = 0; i < kCells; ++i) {
        SetUpGlyphCell(m_cells[i], 0, 0);
        const bool grid = i < kAreas * kStagesPerArea;
        m_cells[i].m_label[0] = grid ? i / kStagesPerArea + 1 : i - kAreas * kStagesPerArea + 4;
        m_cells[i].m_label[1] = grid ? i % kStagesPerArea + 1 : 1;
        m_cells[i].m_label[2] = 0;
    }
    SetUpWidget(m_header, 0, kHeaderEntryY, 640, 64, {ScreenArt::kTitleSheet.slot, TitleSheet::kStageSelectHeader});
    const ArtRect white = OptionSheet::kBackWhite, yellow = OptionSheet::kBackYellow;
    const int32_t w = OptionSheet::kBackInkWidth;
    SetUpWidget(m_back, kBackX, kBackEntryY, w, 48, {sheet, {white.x, white.y, w, white.h}});
    SetImage(m_back, kWidgetSelected, {sheet, {yellow.x, yellow.y, w, yellow.h}}, 60);
    m_widgets = {&m_header, &m_back};
    for (CWidgetStageSelect& cell : m_cells) m_widgets.push_back(&cell);
}

CWidget* CGameInputTitleStageSelect::CellAt(int32_t row, int32_t column) {
    if (column < 0 || column >= kColumns) return nullptr;
    if (row == kBackRow) return &m_back;
    if (row == 0) return column < kAreas ? &m_cells[kStagesPerArea * column] : &m_cells[kAreas * kStagesPerArea + column - kAreas];
    if (row >= 1 && row < kStagesPerArea && column < kAreas) return &m_cells[kStagesPerArea * column + row];
    return nullptr;
}

void CGameInputTitleStageSelect::Slide(bool in) {
    SlideWidget(m_header, {0, 0, 0, kHeaderEntryY}, in, kSlide);
    SlideWidget(m_back, {kBackX, kBackY, kBackX, kBackEntryY}, in, kSlide);
    for (int32_t i = 0; i < kCells; ++i) {
        const bool grid = i < kAreas * kStagesPerArea;
        const int32_t column = grid ? i / kStagesPerArea : kAreas + i - kAreas * kStagesPerArea;
        const int32_t row = grid ? i % kStagesPerArea : 0;
        const int32_t x = m_columnX[column], y = kCellY + kRowPitch * row;
        SlideWidget(m_cells[i], {x, y, x + EntryOffset(i), y}, in, kSlide);
    }
}

void CGameInputTitleStageSelect::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_row = 0;
    m_column = 0;
    m_back.SetSelected(false);
    for (CWidgetStageSelect& cell : m_cells) cell.SetSelected(false);
    m_cells[0].SetSelected(true);
    const int32_t* words = GetGameMain().m_clearFlags;
    bool columnShown[kAreas] = {};
    for (int32_t i = 0; i < kCells; ++i) {
        const bool grid = i < kAreas * kStagesPerArea;
        const bool shown = grid && Unlocked(i / kStagesPerArea, i % kStagesPerArea, words);
        m_cells[i].SetVisible(shown);
        if (shown) columnShown[i / kStagesPerArea] = true;
    }
    // The columns that show a cell, centred: a label spans x + 20 to x + 100.
    int32_t n = 0;
    for (bool shown : columnShown) n += shown;
    for (int32_t c = 0, k = 0; c < kAreas; ++c) {
        if (columnShown[c]) m_columnX[c] = 310 - 50 * n + 100 * k++;
    }
    Slide(true);
}

void CGameInputTitleStageSelect::Reopen() {
    m_state = ScreenState::Reopening;
    Slide(true);
}

void CGameInputTitleStageSelect::Finish() {
    m_state = ScreenState::Finishing;
    Slide(false);
}

void CGameInputTitleStageSelect::Close() {
    m_state = ScreenState::Closing;
    Slide(false);
}

bool CGameInputTitleStageSelect::IsAnimationDone() { return !m_header.IsMoving(); }

void CGameInputTitleStageSelect::Search(int32_t& index, int32_t count, int32_t step) {
    // At the latest the search comes back to where it started; Back is always
    // visible, so a row search always finds something.
    for (int32_t tries = 0; tries < count; ++tries) {
        index = Wrapped(index, step, count);
        CWidget* cell = GetCell();
        if (cell != nullptr && cell->IsVisible()) break;
    }
}

void CGameInputTitleStageSelect::OnActive() {
    if (TakeDecide()) {
        PlayMenuSound(SoundEffectId::Decide);
        if (m_row == kBackRow) {
            Leave();
        } else {
            GetGameMain().m_stageId = 16 * m_column + m_row + 1;
            Push(ScreenId::TitleCharacterSelect);
        }
        return;
    }
    if (SawBack()) {
        Leave();
        return;
    }
    const int32_t vertical = UpDownStep();
    const int32_t sideways = vertical != 0 ? 0 : LeftRightStep();
    if (vertical == 0 && sideways == 0) return;
    PlayMenuSound(SoundEffectId::Cursor);
    if (CWidget* cell = GetCell()) cell->SetSelected(false);
    if (vertical != 0) Search(m_row, kBackRow + 1, vertical);
    else if (m_row != kBackRow) Search(m_column, kColumns, sideways);
    if (CWidget* cell = GetCell()) cell->SetSelected(true);
}
