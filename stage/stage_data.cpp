/*
 * Builds a stage's actors from its placement grids, scrolls the view after the heroine and handles
 * her fall into a pit. Scrolling adds to the stage's offset and passes the same amounts to the
 * actors of both lists, so the two must change together. Update scrolls first, and the pit check
 * then reads her position.
 */
#include "stage/stage_data.h"

#include <cstdlib>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"

namespace {

constexpr int32_t kCell = 640;
constexpr int32_t kCellOrigin = 2880;  // cell (5, 5) has its centre at (320, 320)
constexpr int32_t kScreenWidth = 6400, kScreenHeight = 4800;
constexpr int32_t kLookAhead = 50;
constexpr int32_t kCentringStep = 10;
constexpr int32_t kPitY = 6400;
constexpr int32_t kPitSound = 18;

// Step 4 of the camera (and 7): only a stage narrower than the screen is
// centred, ten units a step.
int32_t Centre(int32_t scroll, int32_t d, int32_t extent, int32_t screen) {
    for (;;) {
        const int32_t a = scroll + d;
        const int32_t b = extent - scroll - d - screen;
        if ((a >= 0 && b >= 0) || std::abs(a - b) <= kCentringStep) return d;
        d += a < b ? kCentringStep : -kCentringStep;
    }
}

}  // namespace

void CStageData::Start() {
    CGameMain& game = GetGameMain();
    game.m_characters.DeleteAll();
    game.m_characters2.DeleteAll();
    m_scrollX = m_scrollY = 0;
}

// The qualified name runs this class's Start even where a derived stage has its own.
void CStageData::Enter() { CStageData::Start(); }

void CStageData::Update() {
    FollowPlayer();
    CheckPit();
}

void CStageData::FollowPlayer() {
    const CCharacter* player = GetGameMain().m_player;
    if (!player) return;
    const int32_t x = player->X, y = player->Y;
    // The look-ahead, overridden by the limits (both 3200 in every stage).
    int32_t dx = player->Facing == 1 ? player->Vx + kLookAhead : player->Vx - kLookAhead;
    // With both limits at 3200, x 3300 and a look-ahead of 70 would leave her at 3230, so dx
    // becomes 100 and she lands on 3200.
    if (x - dx < m_cameraLeft) dx = x - m_cameraLeft;
    if (x - dx > m_cameraRight) dx = x - m_cameraRight;
    const int32_t width = m_width * kCell, height = m_height * kCell;
    // The left edge is tested last, so a stage narrower than the screen enters Centre aligned to
    // its left side.
    if (width < m_scrollX + dx + kScreenWidth) dx = width - m_scrollX - kScreenWidth;
    if (m_scrollX + dx < 0) dx = -m_scrollX;
    dx = Centre(m_scrollX, dx, width, kScreenWidth);

    int32_t dy = 0;
    if (y < m_cameraTop) dy = y - m_cameraTop;
    if (y > m_cameraBottom) dy = y - m_cameraBottom;
    if (m_scrollY + dy < 0) dy = -m_scrollY;
    if (height < m_scrollY + dy + kScreenHeight) dy = height - m_scrollY - kScreenHeight;
    dy = Centre(m_scrollY, dy, height, kScreenHeight);
    Scroll(dx, dy);
}

void CStageData::Scroll(int32_t dx, int32_t dy) {
    m_scrollX += dx;
    m_scrollY += dy;
    CGameMain& game = GetGameMain();
    for (CCharacterList* list : {&game.m_characters, &game.m_characters2}) {
        for (CCharacterList::Walk w(*list); CCharacter* actor = w.Next();) actor->ScrollBy(dx, dy);
    }
}

void CStageData::BuildActors() {
    CCharacterList& list = GetGameMain().m_characters;
    const StagePlacementGrid* layers[3] = {m_terrainGrid, m_backgroundGrid, m_enemyGrid};
    // The grid reaches five cells beyond the stage on each side, hence the 10 extra columns and
    // rows. Actors join the list column by column, from the bottom row up.
    for (int32_t c = 0; c < m_width + 10; ++c) {
        for (int32_t r = m_height + 9; r >= 0; --r) {
            for (int layer = 0; layer < 3; ++layer) {
                const int32_t cell = layers[layer] ? layers[layer]->At(c, r) : 0;
                if (cell == 0) continue;
                CCharacter* actor = CreateCharacter(cell & kCellKindMask);
                if (!actor) continue;
                list.AddTail(actor);
                // Column 7 with the half-right flag gives 7 * 640 - 2880 + 320 = 1920.
                actor->X = c * kCell - kCellOrigin + ((cell & kCellHalfRight) ? kCell / 2 : 0);
                actor->Y = r * kCell - kCellOrigin + ((cell & kCellHalfLower) ? kCell / 2 : 0);
                actor->MapCellX = c;
                actor->MapCellY = r;
                // Terrain gets one update at once, after its position and map cell are set, and
                // before later cells are built.
                if (layer == 0) actor->Update();
            }
        }
    }
}

bool CStageData::IsPlayerBelow() const {
    const CCharacter* player = GetGameMain().m_player;
    return player && player->Y >= kPitY;
}

// The first call takes her health and plays the sound once. Later calls only put her back into the
// pit state if she has left its range of ten states. Y is held at 6400, which still counts as
// below, so the check keeps holding until something else moves her.
bool CStageData::CheckPit() {
    if (!IsPlayerBelow()) return false;
    CCharacter* player = GetGameMain().m_player;
    if (player->Hp > 0) {
        player->Hp = 0;
        PlaySoundEffect(kPitSound);
        player->ChangeState(STATE_PIT);
    } else if (player->State < STATE_PIT || player->State > STATE_PIT + 9) {
        player->ChangeState(STATE_PIT);
    }
    player->Y = kPitY;
    return true;
}
