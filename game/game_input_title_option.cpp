/*
 * Edits the difficulty and the key and button assignments. The cursor is a row and a column: row 0
 * is the difficulty, rows 1 to 8 are the inputs, and the last is Back; column 0 is the keyboard
 * and column 1 the controller. Decide on a cell switches from Active to a capture state, Special7
 * for a key or Special8 for a button, and EndCapture returns to Active. A captured code goes from
 * the cell into the input object, and the cells are then read back from there. In pause mode the
 * difficulty row can be neither seen nor reached.
 */
#include "game/game_input_title_option.h"

#include "engine/my_input.h"
#include "game/game_main.h"
#include "game/screen_widgets.h"

namespace {

constexpr SlideTiming kSlide{20, 2, 1};  // decelerating in, accelerating out
constexpr int32_t kHiddenY = -64;  // pause mode: the difficulty stays above the screen

enum Row { kDifficultyRow = 0, kFirstButtonRow = 5, kPauseRow = 8 };

// Key rows 1-8: the binding slot of the keyboard cell, the controller action
// of rows 5-8 (-1: none) and the input row both feed.
struct KeyRow {
    // Index into m_keyBindings.
    int32_t binding;
    // First index into m_joyButtonMap; the rows with -1 have no controller assignment.
    int32_t action;
    InputRow keyRow;
    InputRow padRow;
};
// Entry k belongs to cursor row k + 1, so the cursor row has to be lowered by one before it is
// used as an index.
constexpr KeyRow kRowBindings[CGameInputTitleOption::kKeyRows] = {
    {0, -1, InputRow::Up, InputRow::Up},
    {1, -1, InputRow::Down, InputRow::Down},
    {2, -1, InputRow::Left, InputRow::Left},
    {3, -1, InputRow::Right, InputRow::Right},
    {4, 0, InputRow::Button1, InputRow::Button1},
    {5, 1, InputRow::Button2, InputRow::Button2},
    {6, 2, InputRow::Button3, InputRow::Button3},
    {11, 7, InputRow::Pause, InputRow::Pause},
};

// Rows 0, 2, 4, 6 (Up, Left, Jump, Attack2) come from the left, the others
// from the right.
constexpr bool FromLeft(int32_t k) { return k % 2 == 0; }

// Cells sit 8 below the top of their label: row k = 2 has its label at y 208 and its cells at 216.
constexpr int32_t kRowLabelY = 136, kCellY = 144, kRowPitch = 36;
constexpr int32_t kKeyCellX = 288, kPadCellX = 480;

}  // namespace

CGameInputTitleOption& CGameInputTitleOption::GetInstance() {
    static CGameInputTitleOption screen;
    return screen;
}

CGameInputTitleOption::CGameInputTitleOption() { Initialize(); }

void CGameInputTitleOption::Initialize() {
    const int32_t sheet = ScreenArt::kOptionSheet.slot;
    SetUpWidget(m_header, 0, kHiddenY, 640, 64, {ScreenArt::kTitleSheet.slot, TitleSheet::kConfigHeader});
    SetUpWidget(m_difficultyLabel, -576, 64, 192, 48, {sheet, OptionSheet::kDifficulty});
    SetUpWidget(m_keyConfigLabel, 704, 100, 192, 48, {sheet, OptionSheet::kKeyConfig});
    SetUpWidget(m_keyboardHeading, 928, 100, 160, 48, {sheet, OptionSheet::kKeyboard});
    SetUpWidget(m_joypadHeading, 1120, 100, 160, 48, {sheet, OptionSheet::kJoypad});
    // Each widget starts exactly 640 from its resting x, so a row slides as one piece. From the
    // left, -576, -352 and -160 become 64, 288 and 480; from the right, 704, 928 and 1120 become
    // the same.
    for (int32_t k = 0; k < kKeyRows; ++k) {
        SetUpWidget(m_rowLabels[k], FromLeft(k) ? -576 : 704, kRowLabelY + kRowPitch * k, 192, 48,
                    {sheet, OptionSheet::ActionName(k)});
        SetUpGlyphCell(m_keyCells[k], FromLeft(k) ? -352 : 928, kCellY + kRowPitch * k);
        SetUpGlyphCell(m_padCells[k], FromLeft(k) ? -160 : 1120, kCellY + kRowPitch * k);
    }
    SetUpWidget(m_backLabel, -576, 424, 192, 48, {sheet, OptionSheet::kBackWhite});
    SetUpWidget(m_difficultyPicture, -352, 64, 128, 48, {sheet, OptionSheet::DifficultyName(1)});
    // The controller has no say over the directions.
    for (int32_t k = 0; k < 4; ++k) m_padCells[k].SetEnabled(false);
    SetUpCursor(m_cursor);
    // The assignment replaces the old list before the rest is appended, so running Initialize
    // again does not enter widgets twice.
    m_widgets = {&m_header, &m_difficultyLabel, &m_keyConfigLabel, &m_keyboardHeading, &m_joypadHeading};
    for (CWidget& w : m_rowLabels) m_widgets.push_back(&w);
    m_widgets.push_back(&m_backLabel);
    m_widgets.push_back(&m_difficultyPicture);
    for (CWidget& w : m_keyCells) m_widgets.push_back(&w);
    for (CWidget& w : m_padCells) m_widgets.push_back(&w);
    m_widgets.push_back(&m_cursor);
}

void CGameInputTitleOption::Slide(bool in) {
    const bool pause = m_mode == kPauseMode;
    // The difficulty row's widgets: pause mode keeps them above the screen.
    auto moveDifficulty = [&](CWidget& w, SlidePath path) {
        // Both ends get y -64, so the widget never comes down into view. The slide is still
        // started, as IsAnimationDone watches the header in this mode too.
        if (pause) path.restY = path.awayY = kHiddenY;
        SlideWidget(w, path, in, kSlide);
    };
    moveDifficulty(m_header, {0, 0, 0, kHiddenY});
    moveDifficulty(m_difficultyLabel, {64, 64, -576, 64});
    SlideWidget(m_keyConfigLabel, {64, 100, 704, 100}, in, kSlide);
    SlideWidget(m_keyboardHeading, {288, 100, 928, 100}, in, kSlide);
    SlideWidget(m_joypadHeading, {480, 100, 1120, 100}, in, kSlide);
    for (int32_t k = 0; k < kKeyRows; ++k) {
        const bool left = FromLeft(k);
        const int32_t labelY = kRowLabelY + kRowPitch * k, cellY = kCellY + kRowPitch * k;
        SlideWidget(m_rowLabels[k], {64, labelY, left ? -576 : 704, labelY}, in, kSlide);
        SlideWidget(m_keyCells[k], {kKeyCellX, cellY, left ? -352 : 928, cellY}, in, kSlide);
        SlideWidget(m_padCells[k], {kPadCellX, cellY, left ? -160 : 1120, cellY}, in, kSlide);
    }
    SlideWidget(m_backLabel, {64, 424, -576, 424}, in, kSlide);
    moveDifficulty(m_difficultyPicture, {288, 64, -352, 64});
    SlideWidget(m_cursor, kParkedCursor, in, kSlide);
}

void CGameInputTitleOption::Open() {
    m_state = ScreenState::Opening;
    m_child = nullptr;
    m_column = 0;
    LoadKeyAssignments();
    ShowDifficulty();
    // The difficulty row is off screen in pause mode, so the cursor starts on Back there.
    m_row = m_mode == kPauseMode ? kBackRow : kDifficultyRow;
    // A capture cut off by a change of the whole chain leaves nothing behind.
    for (int32_t k = 0; k < kKeyRows; ++k) {
        m_keyCells[k].SetSelected(false);
        m_padCells[k].SetSelected(false);
    }
    m_cursor.SetVisible(true);
    Slide(true);
}

// Difficulty and assignments take effect as soon as they are changed; leaving only saves the
// settings, and there is no way to cancel.
void CGameInputTitleOption::Finish() {
    m_state = ScreenState::Finishing;
    Slide(false);
    GetGameMain().SaveSettings();
}

// Gives null on the difficulty row and on Back, so callers have to test the result.
CWidgetKeyConfig* CGameInputTitleOption::GetKeyCell() {
    if (m_row < 1 || m_row > kKeyRows) return nullptr;
    return &KeyCell(m_row, m_column);
}

void CGameInputTitleOption::PlaceCursor() {
    // The pointer sits 8 above its row: row 1 gives 36 + 92 = 128 with the label at 136, and the
    // difficulty row gives 56 with the label at 64. On key rows it stands 56 to the left of the
    // cell of the current column.
    int32_t x = 8, y = kRowPitch * m_row + 92;
    if (m_row == kDifficultyRow) y = kRowPitch * m_row + 56;
    if (m_row >= 1 && m_row <= kKeyRows) x = m_column == 0 ? 232 : 424;
    PlaceWidget(m_cursor, x, y);
}

bool CGameInputTitleOption::IsAnimationDone() { return !m_header.IsMoving(); }

void CGameInputTitleOption::ShowDifficulty() {
    // The three names of the sheet; a difficulty from outside 0-2 shows Normal.
    int32_t d = GetGameMain().m_difficulty;
    // Only the local copy is corrected; the difficulty held by the game stays as it is.
    if (d < 0 || d > 2) d = 1;
    const ScreenImage name{ScreenArt::kOptionSheet.slot, OptionSheet::DifficultyName(d)};
    // The same picture goes into every list, so the name looks alike whichever list the widget
    // draws from.
    for (int list = kWidgetNormal; list < kWidgetLists; ++list) SetImage(m_difficultyPicture, list, name, 999);
}

void CGameInputTitleOption::LoadKeyAssignments() {
    const CMyInput& input = GetMyInput();
    for (int32_t k = 0; k < kKeyRows; ++k) {
        m_keyCells[k].m_code = input.m_keyBindings[kRowBindings[k].binding];
        const int32_t action = kRowBindings[k].action;
        // Direction rows have no controller action, so their controller cells are left alone.
        if (action < 0) continue;
        // The highest button of the action; none keeps what the cell showed.
        for (int32_t button = CMyInput::kJoyButtons - 1; button >= 0; --button) {
            if (input.m_joyButtonMap[action][button] != 0) {
                m_padCells[k].m_code = button;
                break;
            }
        }
    }
}

// Writes only the cell under the cursor, so it has to run before the row or column changes.
void CGameInputTitleOption::StoreKeyAssignments() {
    CWidgetKeyConfig* cell = GetKeyCell();
    if (cell == nullptr) return;
    CMyInput& input = GetMyInput();
    const KeyRow& row = kRowBindings[m_row - 1];
    InputRow fed = row.keyRow;
    if (m_column == 0) {
        input.SetKeyBinding(row.binding, cell->m_code);
    } else {
        // The action is never -1 here, because column 1 can be reached only on rows 5 to 8.
        input.SetJoystickButton(row.action, cell->m_code);
        fed = row.padRow;
    }
    // The new key acts only once it has been let go.
    input.m_rows[static_cast<int>(fed)][0] = -1;
    input.m_rows[static_cast<int>(fed)][1] = -1;
}

void CGameInputTitleOption::MoveRow(int32_t step) {
    PlayMenuSound(SoundEffectId::Cursor);
    m_row += step;
    // Wraps at both ends before pause mode is considered. There, going up from row 1 gives 0, then
    // Back; going down from Back wraps to 0 and is moved on to row 1.
    if (m_row < 0) m_row = kBackRow;
    if (m_row > kBackRow) m_row = 0;
    if (m_mode == kPauseMode && m_row == kDifficultyRow) m_row = step < 0 ? kBackRow : 1;
    // Outside rows 5 to 8 there is no controller column to stand in, so the cursor returns to the
    // keyboard.
    if (m_row < kFirstButtonRow || m_row > kPauseRow) m_column = 0;
}

void CGameInputTitleOption::OnSideways(int32_t step) {
    if (m_row == kDifficultyRow) {
        PlayMenuSound(SoundEffectId::Cursor);
        int32_t& d = GetGameMain().m_difficulty;
        // The added 3 keeps the result positive, since % keeps the sign in C++: 0 with step -1
        // gives -1, then 2. A value from outside 0-2 is also brought into range: 7 with step 1
        // gives 2.
        d = ((d + step) % 3 + 3) % 3;
        ShowDifficulty();
    } else if (m_row >= kFirstButtonRow && m_row <= kPauseRow) {
        PlayMenuSound(SoundEffectId::Cursor);
        m_column = 1 - m_column;
    }
}

void CGameInputTitleOption::OnActive() {
    if (TakeDecide()) {
        if (m_row == kBackRow) {
            PlayMenuSound(SoundEffectId::Decide);
            Leave();
        } else if (CWidgetKeyConfig* cell = GetKeyCell()) {
            // The keyboard column needs no such test, so its cells can be captured without a
            // controller.
            if (m_column == 1 && !IsJoystickReady()) {
                // No controller: nothing could ever be captured.
                PlayMenuSound(SoundEffectId::Refuse);
                return;
            }
            PlayMenuSound(SoundEffectId::Decide);
            // The selected cell and the hidden pointer mark the capture; EndCapture undoes both.
            cell->SetSelected(true);
            m_cursor.SetVisible(false);
            m_state = m_column == 0 ? ScreenState::Special7 : ScreenState::Special8;
        }
    } else if (SawBack()) {
        Leave();
    } else if (const int32_t step = UpDownStep()) {
        MoveRow(step);
    } else if (const int32_t step = LeftRightStep()) {
        OnSideways(step);
    }
}

void CGameInputTitleOption::EndCapture(int32_t code, bool keep) {
    CMyInput& input = GetMyInput();
    // The press that ended the capture may also be a decide press, which would open the same cell
    // again once the state is Active.
    input.Consume(InputRow::Button1);
    CWidgetKeyConfig* cell = GetKeyCell();
    if (cell != nullptr) {
        // When keep is false the code is ignored and the cell keeps its old one.
        if (keep) cell->m_code = code;
        cell->SetSelected(false);
    }
    m_cursor.SetVisible(true);
    m_state = ScreenState::Active;
    if (!keep) return;
    // Storing comes first, since it reads the new code from the cell. Loading then refreshes all
    // rows, so the screen shows what the input object now holds.
    StoreKeyAssignments();
    LoadKeyAssignments();
}

void CGameInputTitleOption::CaptureKey() {
    const CMyInput& input = GetMyInput();
    const int32_t jumpKey = input.m_keyBindings[4];
    // The lowest matching code wins when several keys match in one frame. With no match the
    // capture simply goes on in the next frame.
    for (int32_t code = 0; code < 255; ++code) {
        if (input.m_keyTable[code] != 1) continue;
        // The jump key counts only when pressed afresh: its press opened the capture.
        if (code == jumpKey && !input.IsButton1Triggered()) continue;
        EndCapture(code, true);
        return;
    }
}

void CGameInputTitleOption::CaptureButton() {
    CMyInput& input = GetMyInput();
    // The keyboard key of Button2 gives up, leaving the cell as it was; its
    // press is eaten so that it does not leave the screen as well.
    const int32_t backKey = input.m_keyBindings[5];
    // The range test comes first, because the binding is used as an index into the key table.
    if (backKey >= 0 && backKey < 256 && input.m_keyTable[backKey] == 1) {
        input.Consume(InputRow::Button2);
        EndCapture(0, false);
        return;
    }
    // Only the buttons the assignment matrix has columns for.
    for (int32_t button = 0; button < CMyInput::kJoyButtons; ++button) {
        const bool down = (input.m_joyState.buttons[button] & 0x80) != 0;
        // A button must be down now and up in the previous state, so one still held from before
        // the capture is not taken. The lowest such button wins.
        const bool before = (input.m_joyStatePrev.buttons[button] & 0x80) != 0;
        if (down && !before) {
            EndCapture(button, true);
            return;
        }
    }
}

// Called for states that OnActive does not serve; those other than the two capture states need
// nothing here.
void CGameInputTitleOption::OnOtherState() {
    if (m_state == ScreenState::Special7) CaptureKey();
    else if (m_state == ScreenState::Special8) CaptureButton();
}
