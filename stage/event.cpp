/*
 * Plays scripted scenes one at a time: a single runner object keeps a pointer to the current
 * scene, and its SetEvent, Draw and DoAction work on that scene. The same class is the base of the
 * scenes, so the other methods are tools a scene calls on itself to take control, speak, pose,
 * fade and create actors. Scenes are static objects, so their step and actor entries outlast a
 * run, and a scene's Begin has to reset the step. Balloon, skip label and fade level are shared
 * with the rest of the game.
 */
#include "stage/event.h"

#include "character/character_factory.h"
#include "engine/effect.h"
#include "engine/my_input.h"
#include "engine/widget_balloon.h"
#include "game/game_input_main.h"
#include "game/game_main.h"
#include "game/lifebar_controller.h"
#include "stage/event_stage3_boss1.h"
#include "stage/event_stage3_boss2.h"
#include "stage/event_stage3_boss3.h"
#include "stage/event_stage3_boss4.h"

namespace {

constexpr int32_t kSpecialStage = 38;

int32_t g_linesSaid = 0;

// The scene object of an id; null for none.
CEvent* SceneOf(int32_t id) {
    switch (id) {
        case SceneId::Test1_1: return &CEventTest1_1::GetInstance();
        case SceneId::Test1_2: return &CEventTest1_2::GetInstance();
        case SceneId::Stage1_Boss1: return &CEventStage1_Boss1::GetInstance();
        case SceneId::Stage3_Boss1: return &CEventStage3_Boss1::GetInstance();
        case SceneId::Stage3_Boss2: return &CEventStage3_Boss2::GetInstance();
        case SceneId::Stage3_Boss3: return &CEventStage3_Boss3::GetInstance();
        case SceneId::Stage3_Boss4: return &CEventStage3_Boss4::GetInstance();
        default: return nullptr;
    }
}

}  // namespace

CEvent& CEvent::GetInstance() {
    static CEvent runner;
    return runner;
}

CEventTest1_1& CEventTest1_1::GetInstance() {
    static CEventTest1_1 scene;
    return scene;
}

CEventTest1_2& CEventTest1_2::GetInstance() {
    static CEventTest1_2 scene;
    return scene;
}

CEventStage1_Boss1& CEventStage1_Boss1::GetInstance() {
    static CEventStage1_Boss1 scene;
    return scene;
}

// The old scene's End runs before the new Begin, so what End hides or hands back cannot undo the
// new scene's setup. A scene that finishes must call this through the runner, because its own
// m_scene is null.
void CEvent::SetEvent(int32_t sceneId) {
    if (m_scene) m_scene->End();
    m_scene = SceneOf(sceneId);
    if (m_scene) m_scene->Begin();
}

void CEvent::Draw() {
    if (m_scene) m_scene->Draw();
}

void CEvent::DoAction() {
    if (m_scene) m_scene->DoAction();
}

// Scenes call this before looking at the step, so a skip reaches the end action in the same frame.
void CEvent::TestSkip() {
    CMyInput& input = GetMyInput();
    if (!input.IsButton3Triggered()) return;
    input.Consume(InputRow::Button3);
    m_step = -1;
}

CCharacter* CEvent::Player() { return GetGameMain().m_player; }

CCharacter* CEvent::Boss() { return GetGameMain().m_boss; }

void CEvent::TakeControl() {
    CGameInputMain::GetInstance().GetSkipLabel().SetVisible(true);
    if (CCharacter* player = Player()) player->ControlFlag = 0;
    m_step = 0;
}

// Equal X counts as the boss being on the left and gives -1.
void CEvent::TakeControlFacingBoss() {
    TakeControl();
    CCharacter* player = Player();
    CCharacter* boss = Boss();
    if (player && boss) player->Facing = player->X < boss->X ? 1 : -1;
}

void CEvent::PutBalloonAway() {
    CGameInputMain::GetInstance().GetSkipLabel().SetVisible(false);
    CWidgetBalloon& balloon = Balloon();
    balloon.StartTypewriter("", 0, 0, true);
    balloon.SetVisible(false);
}

CWidgetBalloon& CEvent::Balloon() { return CGameInputMain::GetInstance().GetBalloon(); }

bool CEvent::BalloonIdle() { return Balloon().GetState() == CWidgetBalloon::kIdle; }

void CEvent::ShowBalloon() { Balloon().SetVisible(true); }

// The speaker's position is read once, so a speaker who walks while talking needs the balloon
// moved separately. Without a speaker the balloon is left as it was and the line is not counted.
void CEvent::Say(CCharacter* speaker, TextId id) {
    if (!speaker) return;
    Balloon().Say(speaker->X, speaker->Y, id);
    ++g_linesSaid;
}

int32_t CEvent::LinesSaid() { return g_linesSaid; }

void CEvent::Pose(CCharacter* actor, int32_t state) {
    if (actor) actor->ChangeState(state);
}

// Heroines 1 to 3 become columns 0 to 2, and other values fall back to column 0, which keeps text
// ids inside the scene's block.
int32_t CEvent::HeroineColumn() {
    const int32_t heroine = GetGameMain().m_heroine;
    return heroine >= 1 && heroine <= 3 ? heroine - 1 : 0;
}

namespace {

void StartFade(int32_t level, int32_t target, int32_t step) {
    CEffect& effect = CEffect::GetInstance();
    effect.m_fadeLevel = level;
    effect.m_fadeTarget = target;
    effect.m_fadeStep = step;
}

}  // namespace

void CEvent::FadeOut() { StartFade(0, 255, 5); }

void CEvent::FadeIn() { StartFade(255, 0, -5); }

void CEvent::FadeToDim() { StartFade(255, 64, -4); }

// An equality test: passing the target is not enough, the level must stand exactly on it.
bool CEvent::FadeDone() {
    const CEffect& effect = CEffect::GetInstance();
    return effect.m_fadeLevel == effect.m_fadeTarget;
}

CCharacter* CEvent::Spawn(int entry, CharacterKind kind, int32_t state, int32_t x, int32_t y, int32_t facing,
                          bool atHead) {
    CCharacter* actor = CreateCharacter(kind);
    // The entry is reset before the null check, so a failed creation does not leave it naming an
    // earlier actor.
    m_actors[entry].Reset(actor);
    if (!actor) return nullptr;
    actor->ChangeState(state);
    actor->X = x;
    actor->Y = y;
    if (facing != 0) actor->Facing = facing;
    // X and Y must be set by now, since the drop starts from them.
    actor->DropToGround();
    CCharacterList& list = GetGameMain().m_characters;
    if (atHead) list.AddHead(actor);
    else list.AddTail(actor);
    return actor;
}

void CEvent::MoveToSpecialStage() {
    CLifebarController::GetInstance().SetBossBar(nullptr);
    CStageDataControl& control = GetGameMain().m_stageControl;
    // Leave runs while the old stage is still selected, and Enter after the new one is.
    control.Leave();
    control.SetStage(kSpecialStage);
    control.Enter();
}
