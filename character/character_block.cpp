/*
 * Runs the terrain cells, whose state picks both sprite and scale. Each update advances the cell's
 * animation, and for conveyor states then overrides the result with a phase taken from the game's
 * frame counter. Belt tiles therefore need no shared state of their own, and they may carry the
 * player along.
 */
#include "character/character_block.h"

#include "character/motion_tables.h"
#include "game/game_main.h"

namespace {

constexpr int32_t kConveyorFirst = 200;
constexpr int32_t kConveyorLast = 327;
constexpr int32_t kConveyorPush = 20;

// Rows drawn at their own size; every other state doubles the sprite.
bool KeepsOwnSize(int32_t state) {
    return state == -1 || state == 0 || state == 10 || state == 20 || state == 30 || (state >= 40 && state <= 45) ||
           (state >= 56 && state <= 61) || (state >= 72 && state <= 77) || (state >= 88 && state <= 93);
}

}  // namespace

const CMotionTable& CCharacterBlock::SharedMotionTable() {
    static const CMotionTable table(kBlockMotionSource);
    return table;
}

CCharacterBlock::CCharacterBlock() {
    Kind = 0x4000;
    Hp = MaxHp = 1;
    State = 0;
    GravityNum = 1;
    GravityDen = 1;
    DrawLayer = 120;
    MotionTable = CMotionTableRef(&SharedMotionTable());
}

void CCharacterBlock::ChangeState(int32_t state) {
    if (!KeepsOwnSize(state)) {
        ScaleX = 2.0;
        ScaleY = 2.0;
    }
    CCharacter::ChangeState(state);
}

void CCharacterBlock::DoAction() {
    AdvanceMotion();
    OnStateEntered();
    if (State >= kConveyorFirst && State <= kConveyorLast) {
        // Every belt tile shows the same phase: 8 pictures of 2 frames each.
        const int32_t phase = static_cast<int32_t>(GetGameMain().m_frameCount % 16) / 2;
        // The 128 belt states are 8 phases of 16 tiles. State 203 at frame 37 is tile 3 in phase
        // 2, so it becomes 200 + 32 + 3 = 235, still tile 3 on the next update.
        const int32_t tile = (State - kConveyorFirst) % 16;
        State = kConveyorFirst + 16 * phase + tile;
        CCharacter* player = GetGameMain().m_player;
        // CarriedX keeps neighbouring tiles from adding up: after one push CarriedX * Facing is
        // 20, so a second tile facing the same way does nothing.
        if (tile <= 2 && player && player->TouchedSide(this) == 4 && player->Hp > 0 && player->CarriedX * Facing < 1) {
            player->Move(kConveyorPush * Facing, 0);
            player->CarriedX += kConveyorPush * Facing;
        }
    }
    Move(Vx, Vy);
}

void CCharacterBlock::Spare122() {}
