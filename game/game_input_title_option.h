#pragma once
// The options: the difficulty and the keys and controller buttons of the
// logical buttons. One object serves the title (mode 7) and the pause menu
// (mode 8, the difficulty row stays out of sight). Leaving writes both
// settings files.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"
#include "game/widget_key_config.h"

class CGameInputTitleOption : public CGameInput {
public:
    static constexpr int32_t kTitleMode = 7;
    static constexpr int32_t kPauseMode = 8;
    static constexpr int32_t kKeyRows = 8;  // Up .. Pause
    static constexpr int32_t kBackRow = 9;

    static CGameInputTitleOption& GetInstance();
    CGameInputTitleOption();

    void Initialize() override;
    void Open() override;
    void Finish() override;
    void PlaceCursor() override;
    virtual void LoadKeyAssignments();
    virtual void ShowDifficulty();
    virtual void StoreKeyAssignments();
    virtual void SetMode(int32_t mode) { m_mode = mode; }

    // The cell of m_row (1-8) in m_column; none for rows 0 and 9.
    CWidgetKeyConfig* GetKeyCell();

    int32_t GetMode() const { return m_mode; }
    int32_t GetRow() const { return m_row; }
    int32_t GetColumn() const { return m_column; }
    CWidgetKeyConfig& KeyCell(int32_t row, int32_t column) { return column == 0 ? m_keyCells[row - 1] : m_padCells[row - 1]; }
    CWidget& GetCursorWidget() { return m_cursor; }

private:
    bool IsAnimationDone() override;
    void OnActive() override;
    // The key captures: state 7 the keyboard, state 8 the controller.
    void OnOtherState() override;
    void Slide(bool in);
    void MoveRow(int32_t step);
    void OnSideways(int32_t step);
    void CaptureKey();
    void CaptureButton();
    void EndCapture(int32_t code, bool keep);

    CWidget m_header;
    CWidget m_difficultyLabel;
    CWidget m_keyConfigLabel;
    CWidget m_keyboardHeading;
    CWidget m_joypadHeading;
    CWidget m_rowLabels[kKeyRows];
    CWidget m_backLabel;
    CWidget m_difficultyPicture;
    CWidgetKeyConfig m_keyCells[kKeyRows];
    CWidgetKeyConfig m_padCells[kKeyRows];
    CWidget m_cursor;
    int32_t m_mode = kTitleMode;
    int32_t m_row = 0;
    int32_t m_column = 0;
};
