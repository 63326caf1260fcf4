/*
 * Runs the screen that lies under play. On each action the child acts first; then an active screen
 * advances the life bars and the balloon, while a reopening one only waits for its child to
 * finish. Drawing does not look at the state, so both can still be drawn while their updates are
 * held.
 */
#include "game/game_input_main.h"

#include "game/game_main.h"
#include "game/lifebar_controller.h"

CGameInputMain& CGameInputMain::GetInstance() {
    static CGameInputMain screen;
    return screen;
}

CGameInputMain::CGameInputMain() { Initialize(); }

void CGameInputMain::Initialize() {
    const WidgetFrameRect none{0, 0, 0, 0, 0};
    m_frame.SetImages(nullptr, 0, 0, 640, 480, none, none, none, 1.0f);
    m_skipLabel.SetImages(nullptr, 440, 460, 0, 0, none, none, none, 1.0f);
    m_skipLabel.SetTextBox(0, 0, 200, 100, 13);  // top, right edge at x 640
    // The label keeps a pointer to this record, so it has to be a member that lives as long as the
    // label.
    m_skipFont = {&GetGameMain().m_drawString[2], 1.0, 1};
    m_skipLabel.m_fonts.count[kWidgetNormal] = 1;
    m_skipLabel.m_fonts.frames[kWidgetNormal] = &m_skipFont;
    m_skipLabel.SetText("Button3 Skip");
    m_skipLabel.SetVisible(false);
}

void CGameInputMain::DoAction() {
    if (m_child != nullptr) m_child->DoAction();
    if (m_state == ScreenState::Active) {
        CLifebarController::GetInstance().Update();
        m_balloon.Update();
    } else if (m_state == ScreenState::Reopening) {
        // Active again at once when the screen on top has gone.
        if (m_child == nullptr || m_child->GetState() == ScreenState::Finished) {
            m_child = nullptr;
            m_state = ScreenState::Active;
        }
    }
}

void CGameInputMain::DrawSelf() {
    CLifebarController::GetInstance().Draw();
    m_balloon.Draw();
    // Drawn for 30 of every 60 frames: count 75 gives 15 and shows it, count 95 gives 35 and does
    // not.
    if (GetGameMain().m_frameCount % 60 < 30) m_skipLabel.DrawOwnText();
}
