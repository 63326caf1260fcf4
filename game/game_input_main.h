#pragma once
// The in-game screen, the root screen during play: the life bars, the speech
// balloon of the scenes and their blinking "Button3 Skip" label. Its frame
// widget gives the actors their drawing origin.
#include "engine/widget.h"
#include "engine/widget_balloon.h"
#include "game/game_input.h"

class CGameInputMain : public CGameInput {
public:
    static CGameInputMain& GetInstance();
    CGameInputMain();

    void Initialize() override;
    void DoAction() override;

    CWidget& GetFrame() { return m_frame; }
    CWidgetBalloon& GetBalloon() { return m_balloon; }
    CWidget& GetSkipLabel() { return m_skipLabel; }

protected:
    void DrawSelf() override;

private:
    CWidget m_frame;
    CWidgetBalloon m_balloon;
    CWidget m_skipLabel;
    WidgetFontFrame m_skipFont{};
};
