#pragma once
// The stage selection: one column per area, one row per stage, and Back.
// Cleared areas open stages; the chosen stage starts through the heroine
// selection.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"
#include "game/widget_stage_select.h"

class CGameInputTitleStageSelect : public CGameInput {
public:
    static constexpr int32_t kCells = 18;
    static constexpr int32_t kColumns = 6;
    static constexpr int32_t kBackRow = 9;

    static CGameInputTitleStageSelect& GetInstance();
    CGameInputTitleStageSelect();

    void Initialize() override;
    void Open() override;
    void Finish() override;
    void Close() override;
    void Reopen() override;

    // The widget of (m_row, m_column); none where the grid has nothing.
    CWidget* GetCell() { return CellAt(m_row, m_column); }

    int32_t GetRow() const { return m_row; }
    int32_t GetColumn() const { return m_column; }
    int32_t GetColumnX(int32_t column) const { return m_columnX[column]; }
    CWidgetStageSelect& Cell(int32_t index) { return m_cells[index]; }
    CWidget& GetBack() { return m_back; }

private:
    bool IsAnimationDone() override;
    void OnActive() override;
    CWidget* CellAt(int32_t row, int32_t column);
    void Slide(bool in);
    // Moves the row or the column (`index`, wrapping around `count`) a step
    // at a time until a visible widget is found.
    void Search(int32_t& index, int32_t count, int32_t step);

    CWidgetStageSelect m_cells[kCells];
    CWidget m_header;
    CWidget m_back;
    int32_t m_row = 0;
    int32_t m_column = 0;
    int32_t m_columnX[kColumns] = {};
};
