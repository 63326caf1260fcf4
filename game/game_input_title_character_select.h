#pragma once
// The heroine selection: the three heroines as small figures, the chosen
// one's portrait and name plate. Left and right choose, the decide button
// stores the heroine, flashes her portrait, fades to black and starts the
// stage; the back buttons return to the screen below.
#include <cstdint>

#include "engine/widget.h"
#include "game/game_input.h"

class CGameInputTitleCharacterSelect : public CGameInput {
public:
    static CGameInputTitleCharacterSelect& GetInstance();
    CGameInputTitleCharacterSelect();

    void Initialize() override;
    void DoAction() override;
    void Open() override;
    void Finish() override;
    void Close() override;
    void UpdateWidgets() override;

    int32_t GetCursor() const { return m_cursor; }

protected:
    void DrawSelf() override;

private:
    void OnActive() override;
    void Slide(bool in);
    void LetGo(int32_t heroine);
    void Take(int32_t heroine);

    CWidget m_figures[3];
    CWidget m_plates[3];
    CWidget m_portraits[3];
    CWidget m_heading;
    CWidget m_cursorIcon;
    int32_t m_cursor = 0;
};
