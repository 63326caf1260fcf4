#pragma once
// The stack of input screens. Every menu and overlay is a CGameInput with a
// small state machine; screens form a chain from the root screen up through
// each screen's child. Screens are long-lived objects reached by ScreenId and
// reused every time they open; the chain only points at them.
#include <cstdint>
#include <vector>

class CWidget;

// The screens by id (what CGameInput::GetScreen returns).
struct ScreenId {
    enum : int32_t {
        TitleTop = 2,               // 0, 1 and 2: the title menu
        TitleOption = 3,            // options opened from the title
        TitleStageSelect = 4,
        TitleCharacterSelect = 5,   // heroine selection
        Main = 6,                   // the in-game screen
        Pause = 7,                  // the pause banner
        PauseMenu = 8,
        PauseOption = 9,            // options opened from the pause menu
        ConfirmRetry = 10,          // yes/no confirmations of the pause menu
        ConfirmRestart = 11,
        ConfirmTitle = 12,
        Continue = 13,
        StageClear = 14,
    };
};

// A screen's state.
struct ScreenState {
    enum : int32_t {
        Finished = 0,   // gone; the screen below drops it
        Opening = 1,    // waits for the screen below to close, then slides in
        Active = 2,     // reacts to input
        Finishing = 3,  // slides out before going
        Closing = 4,    // slides out because a screen is put on top
        Closed = 5,     // waits under its child
        Reopening = 6,  // waits for its child to finish, then slides in
        Special7 = 7,   // screen-specific waits
        Special8 = 8,
    };
};

class CGameInput {
public:
    virtual ~CGameInput() = default;

    // The screen object of an id; none for an id without a screen. Ids that
    // share a screen set its mode on the way (options from the title or the
    // pause menu, the kind of confirmation).
    virtual CGameInput* GetScreen(int32_t id);
    // The same object without touching its mode.
    static CGameInput* ScreenObject(int32_t id);
    // Replaces the whole chain above this object with the screen of the id.
    // An id without a screen changes nothing.
    virtual void Start(int32_t id);
    // Opens the screen of the id on top of the deepest screen of the chain
    // and closes that one. An id without a screen changes nothing.
    virtual void Push(int32_t id);
    virtual void SetParent(CGameInput* parent) { m_parent = parent; }
    // Lays out the screen's widgets; called once by the screen's constructor.
    virtual void Initialize() {}
    // The screen's own picture, then the child's.
    virtual void Draw();
    // The child's action first, then this screen's state machine.
    virtual void DoAction();
    virtual int32_t GetState() const { return m_state; }
    // Base forms: active at once, finished, closed, reopening. Screens that
    // animate these give their own.
    virtual void Open();
    virtual void Finish() { m_state = ScreenState::Finished; }
    virtual void Close() { m_state = ScreenState::Closed; }
    virtual void Reopen() { m_state = ScreenState::Reopening; }
    // The deepest screen of the chain (this object when it has no child).
    virtual CGameInput* GetTopmost();
    // Advances every member widget by one frame.
    virtual void UpdateWidgets();
    // Puts the screen's pointer on its choice; run after the input of every
    // frame that leaves the screen active (the pointer rests off screen
    // whenever its screen is not active). Screens without a pointer have none.
    virtual void PlaceCursor() {}

    CGameInput* GetChild() const { return m_child; }
    CGameInput* GetParent() const { return m_parent; }

protected:
    // The shared state machine of the screen protocol, run by DoAction after
    // the child's action. Screens fill in the hooks below.
    void StepState();
    // The screen's own picture (without the child): every member widget.
    virtual void DrawSelf();
    // The end of the running animation: the screen's reference widget has
    // stopped (as a rule its move tween).
    virtual bool IsAnimationDone() { return true; }
    // Input handling while active, after the widgets have been animated.
    virtual void OnActive() {}
    // States 7, 8 and any other state of the screen's own.
    virtual void OnOtherState() {}
    // Called when an opening or reopening animation has ended, before the
    // state becomes active; a screen may go to a state of its own instead.
    virtual void OnOpened() { m_state = ScreenState::Active; }

    // The shared way of reading the buttons. A decide is Button1 triggered;
    // it is eaten before the screen acts, so a screen opened by it never
    // sees the same press. A back is Button2 or Button3 triggered, not eaten.
    static bool TakeDecide();
    static bool SawBack();
    // The pushed direction of the frame: -1 up (left), 1 down (right), 0 none;
    // up and left win over down and right.
    static int32_t UpDownStep();
    static int32_t LeftRightStep();
    // A step of a choice that wraps around `count` entries.
    static int32_t Wrapped(int32_t choice, int32_t step, int32_t count);
    // The same with the pointer's sound, as every menu moves its choice.
    static void MoveChoice(int32_t& choice, int32_t step, int32_t count);
    // Finishes and lets the screen below slide in again.
    void Leave();

    // The screen's widgets in drawing order, for the base UpdateWidgets and
    // DrawSelf; screens that set none draw and advance their own.
    std::vector<CWidget*> m_widgets;

    CGameInput* m_child = nullptr;
    CGameInput* m_parent = nullptr;
    int32_t m_state = ScreenState::Finished;
};
