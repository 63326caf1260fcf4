#include "character/character_factory.h"

#include "boss/character_boss_tree.h"
#include "boss/character_boss_tree_eye.h"
#include "boss/character_boss_tree_mouth.h"
#include "boss/character_elf_leader.h"
#include "boss/character_fountain.h"
#include "character/character_attack_effect.h"
#include "character/character_background.h"
#include "character/character_block.h"
#include "character/character_effect.h"
#include "character/character_stage_object.h"
#include "enemy/character_archer.h"
#include "enemy/character_bird.h"
#include "enemy/character_frog.h"
#include "enemy/character_imp.h"
#include "enemy/character_lizardman.h"
#include "enemy/character_lizardman_house.h"
#include "enemy/character_magic_creature.h"
#include "enemy/character_momonga.h"
#include "enemy/character_petit_flower.h"
#include "enemy/character_spider.h"
#include "enemy/character_trap.h"
#include "heroine/character_ironclaw.h"
#include "heroine/character_mimi.h"
#include "heroine/character_luka.h"

namespace {

using Maker = CCharacter* (*)(CharacterKind kind);

// A run of kinds and the function that makes and sets up an actor of any
// of them.
struct KindRange {
    CharacterKind first, last;
    Maker make;
};

CCharacter* Block(int32_t state, int32_t facing = 1, int32_t pendingY = 0) {
    CCharacter* block = new CCharacterBlock;
    block->ChangeState(state);
    if (facing != 1) block->Facing = facing;
    block->PendingMoveY = pendingY;
    return block;
}

CCharacter* AttackEffect(int32_t state) {
    CCharacter* shot = new CCharacterAttackEffect;
    shot->ChangeState(state);
    return shot;
}

CCharacter* Effect(int32_t state) {
    CCharacter* effect = new CCharacterEffect;
    if (state != 0) effect->ChangeState(state);
    return effect;
}

// An exit 0x48AS leads to stage S of area A (0-2): stage 16 A + S.
CCharacter* Exit(CharacterKind kind) {
    auto* exit = new CCharacterStageObject;
    exit->ChangeState(20);
    exit->SetTargetStage(kind - 0x4800);
    return exit;
}

// Tiles 0x41RC: the hex digit C is a decimal digit; rows R 4-7 are rows 0-3
// half a cell lower.
CCharacter* Tile(CharacterKind kind) {
    const int32_t r = (kind >> 4) & 0xF, c = kind & 0xF;
    return Block(136 + 16 * (r % 4) + c, 1, r >= 4 ? 320 : 0);
}

// Every kind the game builds, in the kind table's order; the first range
// that holds a kind makes it, and a kind in no range gives null. A new
// class adds its rows where its kinds stand below.
// clang-format off
const KindRange kKinds[] = {
    // 1-3: the heroines.
    {1, 1, [](CharacterKind) -> CCharacter* { return new CCharacterLuka; }},
    {2, 2, [](CharacterKind) -> CCharacter* { return new CCharacterIronclaw; }},
    {3, 3, [](CharacterKind) -> CCharacter* { return new CCharacterMimi; }},
    // 0x1001-0x1152, 0x4920, 0x4921: enemies, bosses, their parts and the traps.
    {0x1001, 0x1004, MakeEnemy<CCharacterPetitFlower>},
    {0x1011, 0x1012, MakeEnemy<CCharacterBird>},
    {0x1020, 0x1020, MakeEnemyPart<CCharacterBossTree>},
    {0x1021, 0x1021, MakeEnemyPart<CCharacterBossTreeEye>},  // an eye or a pupil, attached by its maker
    {0x1022, 0x1022, MakeEnemyPart<CCharacterBossTreeMouth>},
    {0x1031, 0x1036, MakeEnemy<CCharacterArcher>},
    {0x1041, 0x1042, MakeEnemy<CCharacterFrog>},
    {0x1051, 0x1053, MakeEnemy<CCharacterLizardman>},
    {0x1061, 0x1063, MakeEnemy<CCharacterLizardmanHouse>},
    {0x1070, 0x1072, MakeEnemy<CCharacterLizardmanHouse>},  // the houses' props
    {0x1081, 0x1082, MakeEnemy<CCharacterSpider>},
    {0x1091, 0x1092, MakeEnemy<CCharacterMomonga>},
    {0x1100, 0x1100, MakeEnemyPart<CCharacterFountain>},  // the forest room's boss; the room sets it up
    {0x1111, 0x1115, MakeEnemy<CCharacterMagicCreature>},
    {0x1121, 0x1125, MakeEnemy<CCharacterImp>},
    {0x1130, 0x1131, MakeEnemyPart<CCharacterElfLeader>},  // built only: its room and scenes request its states
    {0x1140, 0x1140, MakeEnemyPart<CCharacterTrap>},  // the pendulum's blade, made by its pivot
    {0x1141, 0x1141, MakeEnemy<CCharacterTrap>},
    {0x1142, 0x1142, MakeEnemyLowerHalf<CCharacterTrap>},
    {0x1150, 0x1150, MakeEnemyPart<CCharacterTrap>},  // the falling weight, made by its anchor
    {0x1151, 0x1151, MakeEnemy<CCharacterTrap>},
    {0x1152, 0x1152, MakeEnemyLowerHalf<CCharacterTrap>},
    // 0x2000-0x2005: attack effects; 0x2000 leaves the state to the caller,
    // the others pick a shot.
    {0x2000, 0x2000, [](CharacterKind) -> CCharacter* { return new CCharacterAttackEffect; }},
    {0x2001, 0x2001, [](CharacterKind) { return AttackEffect(380); }},
    {0x2002, 0x2005, [](CharacterKind k) { return AttackEffect(390 + 10 * (k - 0x2002)); }},
    {0x3000, 0x3000, [](CharacterKind) { return Effect(0); }},
    {0x3001, 0x3004, [](CharacterKind k) { return Effect(160 + 10 * (k - 0x3001)); }},
    {0x4010, 0x4012, [](CharacterKind k) { return Block(10 * (k - 0x4010 + 1)); }},
    {0x4013, 0x4013, [](CharacterKind) { return Block(30, 1, 320); }},
    {0x4020, 0x4026, [](CharacterKind k) { return Block(k - 0x4020 + 40); }},
    {0x4040, 0x4046, [](CharacterKind k) { return Block(k - 0x4040 + 72); }},
    {0x4050, 0x4056, [](CharacterKind k) { return Block(k - 0x4050 + 88); }},
    {0x4100, 0x4109, Tile},
    {0x4110, 0x4119, Tile},
    {0x4120, 0x4129, Tile},
    {0x4130, 0x4139, Tile},
    {0x4140, 0x4149, Tile},
    {0x4150, 0x4159, Tile},
    {0x4160, 0x4169, Tile},
    {0x4170, 0x4179, Tile},
    {0x4900, 0x4902, [](CharacterKind k) { return Block(200 + (k - 0x4900)); }},
    {0x4903, 0x4905, [](CharacterKind k) { return Block(202 - (k - 0x4903), -1); }},
    {0x4910, 0x4912, [](CharacterKind k) { return Block(216 + (k - 0x4910), 1, 320); }},
    {0x4913, 0x4915, [](CharacterKind k) { return Block(202 - (k - 0x4913), -1, 320); }},
    {0x4920, 0x4920, MakeEnemy<CCharacterTrap>},  // the spikes
    {0x4921, 0x4921, MakeEnemyLowerHalf<CCharacterTrap>},
    {0x8001, 0x8001, [](CharacterKind) {
        CCharacter* block = Block(10);
        block->ParallaxLayer = 6;
        return block;
    }},
    {0x4801, 0x4805, Exit},
    {0x4811, 0x4815, Exit},
    {0x4821, 0x4825, Exit},
    {0x8010, 0x8132, CCharacterBackground::Create},  // 18 scenery kinds; null for the others
};
// clang-format on

}  // namespace

CCharacter* CreateCharacter(CharacterKind kind) {
    for (const KindRange& range : kKinds) {
        if (kind >= range.first && kind <= range.last) return range.make(kind);
    }
    return nullptr;
}
