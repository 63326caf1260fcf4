/*
 * Looks a stage up by id and runs its procedures by role, working on the actor lists, player and
 * boss of the game main object. The starts empty both lists and make a new heroine, while the
 * enters of later parts, boss rooms, houses and the special room keep her and rebuild everything
 * else around her. Each of these procedures sets the scroll to 0 after the actors are built, since
 * the maps are placed for an unscrolled view. A part's leave prepares the heroine's height for the
 * enter of the stage that follows.
 */
#include "stage/stage_data_table.h"

#include "character/character.h"
#include "character/character_factory.h"
#include "engine/effect.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_main.h"
#include "stage/event.h"
#include "stage/stage_data_control.h"

namespace {

constexpr int32_t kPartWidth = 100, kRoomWidth = 10, kHeight = 8;
constexpr int32_t kStartX = 600, kStartY = 2000;
constexpr int32_t kStageClearMusic = 5;
constexpr int32_t kFountainState = 230;
constexpr int32_t kFortressIntroScene = 4;
constexpr int32_t kStandingState = 230;

// Stages keep a reference to their row, so the table must outlive them. The area column indexes
// kAreaStart, kAreaMusic and the clear flags, and so must stay within 0 to 2.
const StageClassInfo kStages[] = {
    {1, "CStageDataPlain1_1", 0, StageRole::FirstPart},
    {2, "CStageDataPlain1_2", 0, StageRole::Part},
    {3, "CStageDataPlain1_3", 0, StageRole::Part},
    {4, "CStageDataPlain1_4", 0, StageRole::Part},
    {5, "CStageDataPlain1_Boss", 0, StageRole::BossRoom},
    {17, "CStageDataForest1_1", 1, StageRole::FirstPart},
    {18, "CStageDataForest1_2", 1, StageRole::Part},
    {19, "CStageDataForest1_3", 1, StageRole::Part},
    {20, "CStageDataForest1_4", 1, StageRole::Part},
    {21, "CStageDataForest1_Boss", 1, StageRole::BossRoom},
    {22, "CStageDataLizardmanHouse1", 1, StageRole::House},
    {23, "CStageDataLizardmanHouse2", 1, StageRole::House},
    {33, "CStageDataFortress1_1", 2, StageRole::FirstPart},
    {34, "CStageDataFortress1_2", 2, StageRole::Part},
    {35, "CStageDataFortress1_3", 2, StageRole::Part},
    {36, "CStageDataFortress1_4", 2, StageRole::Part},
    {37, "CStageDataFortress1_Boss", 2, StageRole::BossRoom},
    {38, "CStageDataFortress1_SP1", 2, StageRole::Room},
};

// Per area: its first stage, the music of its parts (its clear word is the
// area's index).
const int32_t kAreaStart[3] = {1, 17, 33};
const int32_t kAreaMusic[3] = {0, 1, 2};

bool IsAreaPart(StageRole role) { return role == StageRole::FirstPart || role == StageRole::Part; }

void StartFade() {
    CEffect& e = CEffect::GetInstance();
    e.m_fadeLevel = 255;
    e.m_fadeTarget = 0;
    e.m_fadeStep = -5;
}

// Steps of 10 do not divide 255: after 25 of them the level is 5, less than one step from the
// target.
void Wipe(int32_t type) {
    CEffect& e = CEffect::GetInstance();
    e.m_wipeLevel = 255;
    e.m_wipeTarget = 0;
    e.m_wipeStep = -10;
    e.m_wipeType = type;
}

void DeleteAll() {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
}

void DeleteAllButPlayer() {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAllButPlayer();
    game.m_characters2.DeleteAllButPlayer();
}

// A new heroine of the chosen kind, appended and made the player; none when
// her class is missing.
CCharacter* NewHeroine() {
    CGameMain& game = GetGameMain();
    CCharacter* heroine = CreateCharacter(game.m_heroine);
    // Assigned even when null, so that m_player does not go on naming the heroine of the stage
    // before.
    game.m_player = heroine;
    if (heroine) game.m_characters.AddTail(heroine);
    return heroine;
}

// An actor of the kind appended at (x, y); none when its class is missing.
CCharacter* Append(CharacterKind kind, int32_t x, int32_t y) {
    CCharacter* actor = CreateCharacter(kind);
    if (!actor) return nullptr;
    GetGameMain().m_characters.AddTail(actor);
    actor->X = x;
    actor->Y = y;
    return actor;
}

}  // namespace

const StageClassInfo* FindStageClass(int32_t id) {
    for (const StageClassInfo& info : kStages) {
        if (info.id == id) return &info;
    }
    return nullptr;
}

// The caller owns the result; CStageDataControl::SetStage puts it straight into a unique_ptr.
CStageData* CreateStage(int32_t id) {
    const StageClassInfo* info = FindStageClass(id);
    return info ? new CStageDataTable(*info) : nullptr;
}

CStageDataTable::CStageDataTable(const StageClassInfo& info) : m_info(info) {
    // Without maps for the id the three grid pointers stay null. The width comes from the role and
    // not from the grids, whose columns include the margins.
    if (const StageMaps* maps = FindStageMaps(info.id)) {
        m_terrainGrid = &maps->terrain;
        m_backgroundGrid = &maps->background;
        m_enemyGrid = &maps->enemies;
    }
    m_width = IsAreaPart(info.role) ? kPartWidth : kRoomWidth;
    m_height = kHeight;
}

// Stage 19 sets the stage and the continue point to 19 and the area start to 17. Houses and the
// special room do not call this, so the ids of the stage before them stay in force.
void CStageDataTable::SetStageIds() const {
    CGameMain& game = GetGameMain();
    game.m_stageId = m_info.id;
    game.m_continuePointId = m_info.id;
    game.m_areaStartId = kAreaStart[m_info.area];
}

void CStageDataTable::Start() {
    switch (m_info.role) {
        case StageRole::FirstPart:
        case StageRole::Part: AreaStart(); break;
        case StageRole::BossRoom: BossStart(); break;
        case StageRole::House:
        case StageRole::Room: break;  // never started: only scripts enter them
    }
}

void CStageDataTable::Leave() {
    // The other roles leave the heroine's y as it is on the screen.
    if (IsAreaPart(m_info.role)) AreaLeave();
}

void CStageDataTable::Enter() {
    switch (m_info.role) {
        case StageRole::FirstPart: CStageData::Enter(); break;
        case StageRole::Part: AreaEnter(); break;
        case StageRole::BossRoom: BossEnter(); break;
        case StageRole::House: HouseEnter(); break;
        case StageRole::Room: RoomEnter(); break;
    }
}

void CStageDataTable::Clear() {
    // Every role but the parts counts as the end of its area, so a clear in the special room,
    // stage 38, is recorded for the fortress as one in its boss room is.
    if (!IsAreaPart(m_info.role)) AreaClear();
}

// Starting the next area or the title replaces this stage: nothing of it is
// touched after the call.
void CStageDataTable::Next() {
    if (IsAreaPart(m_info.role)) return;
    const int32_t area = m_info.area;
    CGameMain& game = GetGameMain();
    if (area == 0) game.StartStage(17);
    else if (area == 1) game.StartStage(33);
    else game.GoToTitle();
}

// Used for the first part and for a start directly in a later one. The heroine is made after the
// lists are emptied and before the map's actors, which puts her at the head of m_characters.
void CStageDataTable::AreaStart() {
    StartFade();
    Wipe(1);
    SetStageIds();
    StopMusic();
    PlayMusic(kAreaMusic[m_info.area]);
    DeleteAll();
    if (CCharacter* heroine = NewHeroine()) {
        heroine->OnStageStart();
        // Set after OnStageStart, so this position holds whatever that call does to her.
        heroine->X = kStartX;
        heroine->Y = kStartY;
    }
    BuildActors();
    m_scrollX = m_scrollY = 0;
}

// She arrives in the next part, which starts at scroll 0, at the same height.
void CStageDataTable::AreaLeave() {
    // Her y is a screen position, so adding the scroll gives her height in the world: y 1800 at
    // scroll 400 becomes 2200, which is the same height at scroll 0. Her x needs no such step
    // because AreaEnter sets it.
    if (CCharacter* heroine = GetGameMain().m_player) heroine->Y += m_scrollY;
}

// The music is left alone, so the parts of an area play on without a break. Her y is not set here:
// it is the one AreaLeave worked out.
void CStageDataTable::AreaEnter() {
    Wipe(5);
    SetStageIds();
    DeleteAllButPlayer();
    BuildActors();
    if (CCharacter* heroine = GetGameMain().m_player) {
        heroine->OnStageStart();
        heroine->X = 0;
    }
    m_scrollX = m_scrollY = 0;
}

void CStageDataTable::BossStart() {
    StartFade();
    Wipe(1);
    SetStageIds();
    StopMusic();
    DeleteAll();
    BuildActors();  // before the heroine, unlike an area's part
    if (CCharacter* heroine = NewHeroine()) {
        heroine->OnStageStart();
        heroine->X = kStartX;
        heroine->Y = kStartY;
    }
    // Comes after the heroine and the terrain are in place, because the fortress case drops her to
    // the ground.
    PlaceBoss(false);
    m_scrollX = m_scrollY = 0;
    if (m_info.area == 2) {
        // Has to follow the reset of the scroll: the camera step moves the actors and the scroll
        // together, and a later reset would part the two.
        FollowPlayer();
        CEvent::GetInstance().SetEvent(kFortressIntroScene);
    }
}

// In the plain and the forest she walks in at x 0 with the height she brought along. In the
// fortress she is put at the start position, on the ground, standing and without speed, before the
// scene is set.
void CStageDataTable::BossEnter() {
    Wipe(5);
    SetStageIds();
    StopMusic();
    DeleteAllButPlayer();
    BuildActors();
    if (CCharacter* heroine = GetGameMain().m_player) {
        heroine->OnStageStart();
        if (m_info.area == 2) {
            heroine->X = kStartX;
            heroine->Y = kStartY;
            heroine->DropToGround();
            heroine->ChangeState(kStandingState);
            heroine->Vx = heroine->Vy = 0;
        } else {
            heroine->X = 0;
        }
    }
    // She has already been dropped to the ground above where the room needs it, hence true.
    PlaceBoss(true);
    m_scrollX = m_scrollY = 0;
    if (m_info.area == 2) CEvent::GetInstance().SetEvent(kFortressIntroScene);
}

// Needs the lists already cleared and rebuilt, as the boss is appended to them. When a boss's
// class is missing, nothing is appended and m_boss keeps its value.
void CStageDataTable::PlaceBoss(bool entering) {
    CGameMain& game = GetGameMain();
    switch (m_info.area) {
        case 0: Append(0x1020, 3200, 0); break;  // the tree; it is not the game's boss
        case 1:
            if (CCharacter* fountain = CreateCharacter(0x1100)) {
                game.m_characters.AddTail(fountain);
                // The state is changed before facing and position are set, so these values are the
                // ones that last.
                fountain->ChangeState(kFountainState);
                fountain->Facing = -1;
                fountain->X = 5760;
                fountain->Y = 2880;
                game.m_boss = fountain;
            }
            break;
        default:
            if (!entering && game.m_player) game.m_player->DropToGround();
            if (CCharacter* leader = Append(0x1130, 5800, 2000)) {
                leader->DropToGround();
                game.m_boss = leader;
            }
            break;
    }
}

void CStageDataTable::AreaClear() {
    CGameMain& game = GetGameMain();
    if (game.m_player) game.m_player->ControlFlag = 0;
    StopMusic();
    PlayMusic(kStageClearMusic);
    CGameInputController::GetInstance().Push(ScreenId::StageClear);
    // One bit per difficulty: difficulty 2 adds 1 << 2 = 4, and an area cleared on 0 and 2 holds
    // 5. A difficulty outside 0 to 2 sets no bit. The flag must be set before SaveSettings for the
    // save to include it.
    if (game.m_difficulty >= 0 && game.m_difficulty <= 2) game.m_clearFlags[m_info.area] |= 1 << game.m_difficulty;
    game.SaveSettings();
}

// The heroine enters at the left edge with her y unchanged, and the music plays on.
void CStageDataTable::HouseEnter() {
    StartFade();
    DeleteAllButPlayer();
    BuildActors();
    if (CCharacter* heroine = GetGameMain().m_player) heroine->X = 0;
    m_scrollX = m_scrollY = 0;
}

// Neither moves the heroine nor starts a fade or wipe; she stays where she stood.
void CStageDataTable::RoomEnter() {
    DeleteAllButPlayer();
    BuildActors();
    m_scrollX = m_scrollY = 0;
}
