#include "character/character_factory.h"

#include "character/character_block.h"
#include "character/character_effect.h"

namespace {

bool In(CharacterKind k, CharacterKind lo, CharacterKind hi) { return k >= lo && k <= hi; }

CCharacter* Block(int32_t state, int32_t facing = 1, int32_t pendingY = 0) {
    CCharacter* block = new CCharacterBlock;
    block->ChangeState(state);
    if (facing != 1) block->Facing = facing;
    block->PendingMoveY = pendingY;
    return block;
}

CCharacter* Effect(int32_t state) {
    CCharacter* effect = new CCharacterEffect;
    if (state != 0) effect->ChangeState(state);
    return effect;
}

// The terrain kinds.
CCharacter* CreateBlock(CharacterKind kind) {
    if (In(kind, 0x4010, 0x4012)) return Block(10 * (kind - 0x4010 + 1));
    if (kind == 0x4013) return Block(30, 1, 320);
    if (In(kind, 0x4020, 0x4026)) return Block(kind - 0x4020 + 40);
    if (In(kind, 0x4040, 0x4046)) return Block(kind - 0x4040 + 72);
    if (In(kind, 0x4050, 0x4056)) return Block(kind - 0x4050 + 88);
    if (In(kind, 0x4100, 0x4179)) {
        // Tiles 0x41RC: the hex digit C is a decimal digit; rows R 4-7 are
        // rows 0-3 half a cell lower.
        const int32_t r = (kind >> 4) & 0xF, c = kind & 0xF;
        if (c > 9) return nullptr;
        const int32_t state = 136 + 16 * (r % 4) + c;
        return Block(state, 1, r >= 4 ? 320 : 0);
    }
    switch (kind) {
        case 0x4900: return Block(200);
        case 0x4901: return Block(201);
        case 0x4902: return Block(202);
        case 0x4903: return Block(202, -1);
        case 0x4904: return Block(201, -1);
        case 0x4905: return Block(200, -1);
        case 0x4910: return Block(216, 1, 320);
        case 0x4911: return Block(217, 1, 320);
        case 0x4912: return Block(218, 1, 320);
        case 0x4913: return Block(202, -1, 320);
        case 0x4914: return Block(201, -1, 320);
        case 0x4915: return Block(200, -1, 320);
        case 0x8001: {
            CCharacter* block = Block(10);
            block->ParallaxLayer = 6;
            return block;
        }
        default: return nullptr;
    }
}

}  // namespace

CCharacter* CreateCharacter(CharacterKind kind) {
    switch (kind) {
        case 0x3000: return Effect(0);
        case 0x3001: return Effect(160);
        case 0x3002: return Effect(170);
        case 0x3003: return Effect(180);
        case 0x3004: return Effect(190);
        default: break;
    }
    if (In(kind, 0x4010, 0x4179) || In(kind, 0x4900, 0x4915) || kind == 0x8001) return CreateBlock(kind);
    // The heroines (1-3), enemies and bosses (0x1001-0x1152), attack effects
    // (0x2000-0x2005), traps (0x4920, 0x4921), exits (0x48xx) and scenery
    // (0x8010-0x8132) join here as their classes are built.
    return nullptr;
}
