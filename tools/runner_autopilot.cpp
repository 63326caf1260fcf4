#include "tools/runner_autopilot.h"

#include <map>
#include <memory>

#include "character/character.h"
#include "character/character_factory.h"
#include "game/game_main.h"
#include "stage/stage_maps.h"

namespace {

constexpr int32_t kCell = 640, kOrigin = 2880;
constexpr int32_t kStepUp = 300;    // she walks up this much
constexpr int32_t kFarBelow = 700;  // lower than this is a drop she jumps over

bool IsStandable(int32_t cell) {
    const int32_t k = cell & kCellKindMask;
    return (k >= 0x4010 && k <= 0x4179) || (k >= 0x4900 && k <= 0x4915);
}
bool IsSpikes(int32_t cell) { return (cell & kCellKindMask) == 0x4920; }

// The top of a block's solid at its cell's centre, from the block itself.
int32_t TopOffset(int32_t cell) {
    static std::map<int32_t, int32_t> tops;
    const int32_t kind = cell & kCellKindMask;
    auto found = tops.find(kind);
    if (found == tops.end()) {
        int32_t top = -kCell / 2;
        std::unique_ptr<CCharacter> block(CreateCharacter(kind));
        if (block) {
            const CCharacterMotion& r = block->CurrentRow();
            top = (r.SolidTopLeft + r.SolidTopRight) / 2 + block->PendingMoveY;
        }
        found = tops.emplace(kind, top).first;
    }
    return found->second + ((cell & kCellHalfLower) ? kCell / 2 : 0);
}

// The top of the first standable cell at or below `fromY` in the column of
// world x, or a very large value when there is none (a gap) or spikes come first.
int32_t GroundBelow(const StagePlacementGrid& terrain, int32_t worldX, int32_t fromY) {
    const int32_t column = (worldX + kOrigin + kCell / 2) / kCell;
    int32_t row = (fromY + kOrigin + kCell / 2) / kCell;
    if (row < 0) row = 0;
    for (; row < terrain.rows; ++row) {
        const int32_t cell = terrain.At(column, row);
        if (IsSpikes(cell)) return 1 << 30;
        if (IsStandable(cell)) return row * kCell - kOrigin + TopOffset(cell);
    }
    return 1 << 30;
}

}  // namespace

AutopilotKeys AutopilotStep() {
    AutopilotKeys keys;
    CGameMain& game = GetGameMain();
    CCharacter* her = game.m_player;
    const StageMaps* maps = FindStageMaps(game.m_stageControl.GetCurrentStageId());
    if (!her || !maps || her->Hp <= 0) return keys;
    keys.right = true;
    const int32_t x = her->GetWorldX(), feet = her->GetWorldY() + 289;
    const bool grounded = !her->IsInAir();
    static bool held = false;  // the jump key as the last frame left it
    // What lies ahead: the ground just beyond her front, and a little further.
    const int32_t near = GroundBelow(maps->terrain, x + 260, feet - 2 * kCell);
    const int32_t far = GroundBelow(maps->terrain, x + 520, feet - 2 * kCell);
    const bool dropAhead = near > feet + kFarBelow;
    const bool wallAhead = far < feet - kStepUp || near < feet - kStepUp;
    if (her->State >= 270 && her->State < 280) {
        keys.jump = true;  // held through the take-off and the rise
    } else {
        bool want;
        // A jump over a drop only when there is ground where it comes down
        // (her reach at the same height); otherwise she walks off and falls.
        const int32_t reach = her->Kind == 1 ? 1650 : her->Kind == 2 ? 2000 : 1750;
        const int32_t landing = GroundBelow(maps->terrain, x + reach, feet - 2 * kCell);
        const bool canLand = landing <= feet + 2 * kCell;
        if (grounded) want = wallAhead || (dropAhead && canLand);
        // Ironclaw falling: her jump in the air when there is nothing to land on.
        else if (her->Kind == 2) want = GroundBelow(maps->terrain, x + 400, feet) > feet + kFarBelow;
        // The others press a little before they land, so that the jump comes at once.
        else want = dropAhead && canLand && GroundBelow(maps->terrain, x, feet) < feet + 400;
        keys.jump = want && !held;  // a new press needs the key up first
    }
    held = keys.jump;
    return keys;
}
