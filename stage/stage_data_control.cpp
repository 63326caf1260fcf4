#include "stage/stage_data_control.h"

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"

namespace {

// STAND-IN values of the stages.
constexpr int32_t kPartWidth = 100;  // map cells of an area's parts
constexpr int32_t kRoomWidth = 10;   // of the boss rooms, the houses and the special room
constexpr int32_t kStartX = 600, kStartY = 2000;
constexpr int32_t kPitY = 6400;
constexpr int32_t kStageClearMusic = 5;

void SetStageIds(int32_t id) {
    CGameMain& game = GetGameMain();
    game.m_stageId = id;
    game.m_continuePointId = id;
    game.m_areaStartId = AreaStartOf(id);
}

void DeleteAllButPlayer() {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAllButPlayer();
    game.m_characters2.DeleteAllButPlayer();
}

// The area of an id: the plain 0, the forest 1, the fortress 2 (its music
// slot and its clear word).
int32_t AreaIndexOf(int32_t id) { return (AreaStartOf(id) - 1) / 16; }

}  // namespace

bool IsStageId(int32_t id) {
    return (id >= 1 && id <= 5) || (id >= 17 && id <= 23) || (id >= 33 && id <= 38);
}

int32_t AreaStartOf(int32_t id) { return 16 * ((id - 1) / 16) + 1; }

bool IsAreaPart(int32_t id) { return IsStageId(id) && (id - 1) % 16 < 4; }

bool IsBossRoom(int32_t id) { return id == 5 || id == 21 || id == 37; }

bool IsHouse(int32_t id) { return id == 22 || id == 23; }

void CStageDataControl::SetStage(int32_t id) { m_currentStageId = IsStageId(id) ? id : 0; }

// STAND-IN: a start empties both lists, builds the chosen heroine at
// (600, 2000) and sets the stage ids; the parts play their area's music, the
// boss rooms none. The stage's actors, the transitions and the bosses come
// with the stages.
void CStageDataControl::Start() {
    const int32_t id = m_currentStageId;
    if (id == 0) return;
    CGameMain& game = GetGameMain();
    SetStageIds(id);
    StopMusic();
    if (IsAreaPart(id)) PlayMusic(AreaIndexOf(id));
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
    game.m_player = CreateCharacter(game.m_heroine);
    if (CCharacter* heroine = game.m_player) {
        game.m_characters.AddTail(heroine);
        heroine->OnStageStart();
        heroine->X = kStartX;
        heroine->Y = kStartY;
    }
    if (m_buildActors) m_buildActors(id);
}

// A pending switch, then the pit check (the camera comes with the stages).
void CStageDataControl::Update() {
    if (m_requestedStage != 0) {
        Leave();
        SetStage(m_requestedStage);
        Enter();
        m_requestedStage = 0;
    }
    if (m_currentStageId != 0) CheckPit();
}

// STAND-IN: the parts' leave adds the vertical scroll to the heroine's y,
// which stays 0 until the camera comes.
void CStageDataControl::Leave() {}

// STAND-IN: the enters without the stage's actors and transitions.
void CStageDataControl::Enter() {
    const int32_t id = m_currentStageId;
    if (id == 0) return;
    CGameMain& game = GetGameMain();
    if (IsHouse(id)) {
        // The screen fades in; the stage ids stay those of the stage she came from.
        CEffect& effect = CEffect::GetInstance();
        effect.m_fadeLevel = 255;
        effect.m_fadeTarget = 0;
        effect.m_fadeStep = -5;
        DeleteAllButPlayer();
        if (m_buildActors) m_buildActors(id);
        if (game.m_player) game.m_player->X = 0;
        return;
    }
    if (id == 38) {  // the special room: the scene that switched places her
        DeleteAllButPlayer();
        return;
    }
    if (id == AreaStartOf(id)) {  // an area's first part: no exit leads here
        game.m_characters.DeleteAll();
        game.m_characters2.DeleteAll();
        return;
    }
    SetStageIds(id);
    if (IsBossRoom(id)) StopMusic();
    DeleteAllButPlayer();
    if (m_buildActors) m_buildActors(id);
    if (CCharacter* heroine = game.m_player) {
        heroine->OnStageStart();
        heroine->X = 0;
    }
}

// STAND-IN: the area clear of the boss rooms, the houses and the special
// room: she gives up control, the clear music and the clear banner start,
// and the area's clear bit of the difficulty is saved.
void CStageDataControl::Clear() {
    const int32_t id = m_currentStageId;
    if (!IsBossRoom(id) && !IsHouse(id) && id != 38) return;
    CGameMain& game = GetGameMain();
    if (game.m_player) game.m_player->ControlFlag = 0;
    StopMusic();
    PlayMusic(kStageClearMusic);
    CGameInputController::GetInstance().Push(ScreenId::StageClear);
    if (game.m_difficulty >= 0 && game.m_difficulty <= 2) game.m_clearFlags[AreaIndexOf(id)] |= 1 << game.m_difficulty;
    game.SaveSettings();
}

// STAND-IN: after a clear banner the next area starts (the plain leads to
// the forest, the forest to the fortress) and the fortress leads back to the
// title; the stages take this over.
void CStageDataControl::Next() {
    CGameMain& game = GetGameMain();
    switch (AreaStartOf(m_currentStageId)) {
        case 1: game.StartStage(17); break;
        case 17: game.StartStage(33); break;
        default: game.GoToTitle(); break;
    }
}

// The pit: a heroine who has fallen below the screen loses all her hit
// points once and stays pinned at its bottom while her pit states run.
void CStageDataControl::CheckPit() {
    CCharacter* heroine = GetGameMain().m_player;
    if (!heroine || heroine->Y < kPitY) return;
    if (heroine->Hp > 0) {
        heroine->Hp = 0;
        PlaySoundEffect(18);
        heroine->ChangeState(STATE_PIT);
    } else if (heroine->State < STATE_PIT || heroine->State > STATE_PIT + 9) {
        heroine->ChangeState(STATE_PIT);
    }
    heroine->Y = kPitY;
}

int32_t CStageDataControl::GetWidth() const {
    if (m_currentStageId == 0) return 0;
    return IsAreaPart(m_currentStageId) ? kPartWidth : kRoomWidth;
}

int32_t CStageDataControl::GetScrollX() const { return 0; }  // STAND-IN: no camera yet
int32_t CStageDataControl::GetScrollY() const { return 0; }  // STAND-IN
