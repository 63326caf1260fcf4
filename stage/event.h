#pragma once
// The scene runner and the base of the scenes.
//
// The runner (GetInstance) plays at most one scripted scene at a time. Each
// scene is a small step machine run once per play frame: it takes the
// heroine's control, makes the in-game screen's speech balloon say lines at
// the speakers, poses actors, creates actors, fades the screen and moves the
// play to the special room, and it ends by handing control back, clearing
// the stage or opening the continue screen. Button 3 skips a scene to its
// end action at once.
#include <cstdint>

#include "character/character.h"
#include "character/actor_handle.h"
#include "engine/text_catalogue.h"

class CWidgetBalloon;

// The scenes. Any other id, 0 included, means none.
struct SceneId {
    enum : int32_t {
        None = 0,
        Test1_1 = 1,       // never started; empty
        Test1_2 = 2,       // never started; empty
        Stage1_Boss1 = 3,  // never started; empty
        Stage3_Boss1 = 4,  // before the fortress boss fight
        Stage3_Boss2 = 5,  // after the boss's defeat, ending in the clear
        Stage3_Boss3 = 6,  // after the boss's other defeat, in the special room
        Stage3_Boss4 = 7,  // after the heroine's defeat by the boss
    };
};

class CEvent {
public:
    static constexpr int kActorCount = 9;

    // The runner.
    static CEvent& GetInstance();

    explicit CEvent(int32_t id = SceneId::None) : m_id(id) {}
    virtual ~CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // Ends the current scene (its End), makes the scene of the id current
    // (none for ids outside 1-7) and begins it. The current scene's id
    // begins it again from its first step.
    virtual void SetEvent(int32_t sceneId);
    // SetEvent with 0.
    virtual void Clear() { SetEvent(SceneId::None); }
    virtual void Draw();
    // The current scene's per-frame action; nothing without one.
    virtual void DoAction();
    virtual void Begin() {}
    virtual void End() {}
    virtual int32_t GetStep() const { return m_step; }

    // The current scene (none: null) and its id (none: 0).
    CEvent* GetScene() const { return m_scene; }
    int32_t GetSceneId() const { return m_scene ? m_scene->m_id : SceneId::None; }
    // The lines the scenes have said since start.
    static int32_t LinesSaid();

    // The step; -1 runs the end action.
    int32_t m_step = 0;
    // Frames of a timed wait.
    int32_t m_counter = 0;
    // The runner's current scene; null in the scenes.
    CEvent* m_scene = nullptr;
    // Actors a scene created and still drives; they read as none once the
    // character list has deleted them.
    CActorHandle m_actors[kActorCount];

protected:
    // The skip of every frame: a triggered button 3 is eaten (it cannot
    // trigger again before it is released) and the step becomes -1.
    void TestSkip();

    // The heroine and the boss; null when there is none.
    static CCharacter* Player();
    static CCharacter* Boss();
    CCharacter* Actor(int entry) { return m_actors[entry].Get(); }

    // Begin: the skip label shown and the heroine's control taken; step 0.
    void TakeControl();
    // The same, then the heroine turned to the boss.
    void TakeControlFacingBoss();
    // End: the skip label hidden, the balloon emptied and hidden.
    static void PutBalloonAway();

    // The balloon.
    static CWidgetBalloon& Balloon();
    static bool BalloonIdle();
    static void ShowBalloon();
    // The line at the speaker's position (nothing without a speaker).
    static void Say(CCharacter* speaker, TextId id);
    // A pose: the actor's ChangeState (nothing without an actor).
    static void Pose(CCharacter* actor, int32_t state);
    // 0 Luka, 1 Ironclaw, 2 Mimi.
    static int32_t HeroineColumn();

    // The fades: out (0 to 255 by 5), in (255 to 0 by 5), to dim (255 to 64
    // by 4); done once the level is on its target.
    static void FadeOut();
    static void FadeIn();
    static void FadeToDim();
    static bool FadeDone();

    // A timed wait: started, then true on its 32nd frame.
    void StartWait() { m_counter = 0; }
    bool WaitDone() { return m_counter++ > 30; }

    // An actor of the kind into the entry: its state, position, facing (0
    // keeps its own), dropped to the ground, then appended to the game's
    // list (at its head when asked). Null when the kind builds nothing.
    CCharacter* Spawn(int entry, CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t facing,
                      bool atHead = false);
    // No boss bar; the stage switch leaves for the special room.
    static void MoveToSpecialStage();

private:
    int32_t m_id;
};

// The three scenes that nothing starts: started, they stay current and do
// nothing until cleared.
class CEventTest1_1 : public CEvent {
public:
    static CEventTest1_1& GetInstance();
    CEventTest1_1() : CEvent(SceneId::Test1_1) {}
};

class CEventTest1_2 : public CEvent {
public:
    static CEventTest1_2& GetInstance();
    CEventTest1_2() : CEvent(SceneId::Test1_2) {}
};

class CEventStage1_Boss1 : public CEvent {
public:
    static CEventStage1_Boss1& GetInstance();
    CEventStage1_Boss1() : CEvent(SceneId::Stage1_Boss1) {}
};
