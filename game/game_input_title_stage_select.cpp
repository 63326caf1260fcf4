#include "game/game_input_title_stage_select.h"

#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr int32_t kSlideFrames = 20;
constexpr int32_t kEase = 2;  // decelerating, both ways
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
        SetUpWidget(m_cells[i], 0, 0, 40, 32, {sheet, OptionSheet::Glyph(0, false)});
        const ArtRect yellow = OptionSheet::Glyph(0, true);
        const WidgetImageFrame selected{sheet, yellow.x, yellow.y, yellow.w, yellow.h, 60};
        m_cells[i].SetImageList(kWidgetSelected, &selected, 1);
        const bool grid = i < kAreas * kStagesPerArea;
        m_cells[i].m_label[0] = grid ? i / kStagesPerArea + 1 : i - kAreas * kStagesPerArea + 4;
        m_cells[i].m_label[1] = grid ? i % kStagesPerArea + 1 : 1;
        m_cells[i].m_label[2] = 0;
    }
    SetUpWidget(m_header, 0, kHeaderEntryY, 640, 64, {ScreenArt::kTitleSheet.slot, TitleSheet::kStageSelectHeader});
    const ArtRect white = OptionSheet::kBackWhite, yellow = OptionSheet::kBackYellow;
    const int32_t w = OptionSheet::kBackInkWidth;
    SetUpWidget(m_back, kBackX, kBackEntryY, w, 48, {sheet, {white.x, white.y, w, white.h}});
    const WidgetImageFrame selected{sheet, yellow.x, yellow.y, w, yellow.h, 60};
    m_back.SetImageList(kWidgetSelected, &selected, 1);
}

CWidget* CGameInputTitleStageSelect::CellAt(int32_t row, int32_t column) {
    if (column < 0 || column >= kColumns) return nullptr;
    if (row == kBackRow) return &m_back;
    if (row == 0) return column < kAreas ? &m_cells[kStagesPerArea * column] : &m_cells[kAreas * kStagesPerArea + column - kAreas];
    if (row >= 1 && row < kStagesPerArea && column < kAreas) return &m_cells[kStagesPerArea * column + row];
    return nullptr;
}

void CGameInputTitleStageSelect::Slide(bool in) {
    auto move = [in](CWidget& w, int32_t restX, int32_t restY, int32_t entryX, int32_t entryY) {
        if (in)
            w.MoveTo(entryX, restX, entryY, restY, kSlideFrames, kEase);
        else
            w.MoveTo(restX, entryX, restY, entryY, kSlideFrames, kEase);
    };
    move(m_header, 0, 0, 0, kHeaderEntryY);
    move(m_back, kBackX, kBackY, kBackX, kBackEntryY);
    for (int32_t i = 0; i < kCells; ++i) {
        const bool grid = i < kAreas * kStagesPerArea;
        const int32_t column = grid ? i / kStagesPerArea : kAreas + i - kAreas * kStagesPerArea;
        const int32_t row = grid ? i % kStagesPerArea : 0;
        const int32_t x = m_columnX[column], y = kCellY + kRowPitch * row;
        move(m_cells[i], x, y, x + EntryOffset(i), y);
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

void CGameInputTitleStageSelect::UpdateWidgets() {
    m_header.Update();
    m_back.Update();
    for (CWidgetStageSelect& cell : m_cells) cell.Update();
}

void CGameInputTitleStageSelect::Leave() {
    Finish();
    if (m_parent != nullptr) m_parent->Reopen();
}

void CGameInputTitleStageSelect::SearchRow(int32_t step) {
    // Back is always visible, so ten steps always find something.
    for (int32_t tries = 0; tries < kBackRow + 1; ++tries) {
        m_row += step;
        if (m_row < 0) m_row = kBackRow;
        if (m_row > kBackRow) m_row = 0;
        CWidget* cell = GetCell();
        if (cell != nullptr && cell->IsVisible()) break;
    }
}

void CGameInputTitleStageSelect::SearchColumn(int32_t step) {
    // At the latest the search comes back to the column it started from.
    for (int32_t tries = 0; tries < kColumns; ++tries) {
        m_column += step;
        if (m_column < 0) m_column = kColumns - 1;
        if (m_column >= kColumns) m_column = 0;
        CWidget* cell = GetCell();
        if (cell != nullptr && cell->IsVisible()) break;
    }
}

void CGameInputTitleStageSelect::OnActive() {
    const CMyInput& input = GetMyInput();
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
    const bool up = input.IsUpPushed(), down = !up && input.IsDownPushed();
    const bool left = !up && !down && input.IsLeftPushed();
    const bool right = !up && !down && !left && input.IsRightPushed();
    if (!up && !down && !left && !right) return;
    PlayMenuSound(SoundEffectId::Cursor);
    if (CWidget* cell = GetCell()) cell->SetSelected(false);
    if (up || down) SearchRow(up ? -1 : 1);
    else if (m_row != kBackRow) SearchColumn(left ? -1 : 1);
    if (CWidget* cell = GetCell()) cell->SetSelected(true);
}

void CGameInputTitleStageSelect::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    switch (m_state) {
        case ScreenState::Opening:
            if (m_parent != nullptr && m_parent->GetState() != ScreenState::Closed) break;
            UpdateWidgets();
            if (!m_header.IsMoving()) m_state = ScreenState::Active;
            break;
        case ScreenState::Active:
            UpdateWidgets();
            OnActive();
            break;
        case ScreenState::Finishing:
            UpdateWidgets();
            if (!m_header.IsMoving()) m_state = ScreenState::Finished;
            break;
        case ScreenState::Closing:
            UpdateWidgets();
            if (!m_header.IsMoving()) m_state = ScreenState::Closed;
            break;
        case ScreenState::Reopening:
            if (m_child != nullptr && m_child->GetState() != ScreenState::Finished) break;
            m_child = nullptr;
            UpdateWidgets();
            if (!m_header.IsMoving()) m_state = ScreenState::Active;
            break;
        default:
            break;
    }
}

void CGameInputTitleStageSelect::DrawSelf() {
    m_header.Draw();
    m_back.Draw();
    for (CWidgetStageSelect& cell : m_cells) cell.Draw();
}
