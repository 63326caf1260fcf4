#pragma once
// The one list of the actor families' motion tables.
//
// A family is one table of rows kept as data in a file of its own (a
// MotionTableSource and nothing else: the image generator compiles that file
// on its own). This list serves
// - the classes, which build their shared tables from their sources;
// - the image generator, which paints every row's sprite rectangle into the
//   row's texture slot in the family's colour, refusing rows that stick out
//   of their texture or overlap another family's picture
//   (assets/images/actor_sheets.cpp), and whose build takes the files named
//   here (assets/images/CMakeLists.txt reads this list);
// - the tests, which load every slot a table draws from and check that every
//   actor the factory builds draws from a listed table.
//
// A class whose variants paint some rows in pictures of their own keeps those
// rows beside its table, in the same file, one source per variant; they are
// listed as families of their own, before the class's table, so that the
// generator paints them in the variant's colour (SetKind lays them over the
// table).
//
// Adding a family is one row below: FAMILY(source, colour, "file"), the
// source the MotionTableSource the file defines, the colour its placeholder
// art is painted in (opaque), the file relative to the source root. Every
// row ends with a backslash; the blank line after the last ends the list.
#include <cstdint>
#include <string>
#include <vector>

#include "character/motion_table.h"

// clang-format off
#define TQ2_MOTION_FAMILIES(FAMILY) \
    FAMILY(kBlockMotionSource,  0xFFB08850, "character/character_block_motion.cpp") \
    FAMILY(kEffectMotionSource, 0xFFFFD040, "character/character_effect_motion.cpp") \
    FAMILY(kStageObjectMotionSource, 0xFF80FFFF, "character/character_stage_object_motion.cpp") \
    FAMILY(kBackgroundMotionSource, 0xFF70A0E0, "character/character_background_motion.cpp") \
    FAMILY(kAttackEffectMotionSource, 0xFF60C0FF, "character/character_attack_effect_motion.cpp") \
    FAMILY(kPlayerMotionSource, 0xFF9070E0, "character/character_player_motion.cpp") \
    FAMILY(kBirdMotionSource,   0xFF40E0C0, "enemy/character_bird_motion.cpp") \
    FAMILY(kFrogMotionSource,   0xFF70D070, "enemy/character_frog_motion.cpp") \
    FAMILY(kMomongaMotionSource, 0xFFC89060, "enemy/character_momonga_motion.cpp") \
    FAMILY(kSpiderMotionSource, 0xFFB090E0, "enemy/character_spider_motion.cpp") \
    FAMILY(kImpMotionSource,    0xFFFF7070, "enemy/character_imp_motion.cpp") \
    FAMILY(kMagicCreatureMotionSource, 0xFFE080FF, "enemy/character_magic_creature_motion.cpp") \
    FAMILY(kTrapMotionSource,   0xFFC8C8C8, "enemy/character_trap_motion.cpp") \
    FAMILY(kArcherMotionSource, 0xFF50A048, "enemy/character_archer_motion.cpp") \
    FAMILY(kLizardmanAMotionSource, 0xFF389860, "enemy/character_lizardman_motion.cpp") \
    FAMILY(kLizardmanBMotionSource, 0xFF70B030, "enemy/character_lizardman_motion.cpp") \
    FAMILY(kLizardmanCMotionSource, 0xFF2090A0, "enemy/character_lizardman_motion.cpp") \
    FAMILY(kLizardmanMotionSource, 0xFF389860, "enemy/character_lizardman_motion.cpp") \
    FAMILY(kLizardmanHouseMotionSource, 0xFFA07040, "enemy/character_lizardman_house_motion.cpp") \
    FAMILY(kPetitFlowerAmbushMotionSource, 0xFFFF80C0, "enemy/character_petit_flower_motion.cpp") \
    FAMILY(kPetitFlowerHopperMotionSource, 0xFFFFB050, "enemy/character_petit_flower_motion.cpp") \
    FAMILY(kPetitFlowerWalkerMotionSource, 0xFFD070FF, "enemy/character_petit_flower_motion.cpp") \
    FAMILY(kPetitFlowerChaserMotionSource, 0xFFFF5050, "enemy/character_petit_flower_motion.cpp") \
    FAMILY(kPetitFlowerMotionSource, 0xFFFF80C0, "enemy/character_petit_flower_motion.cpp") \
    FAMILY(kIronclawMotionSource, 0xFFFF9020, "heroine/character_ironclaw_motion.cpp") \
    FAMILY(kLukaMotionSource,   0xFF4060FF, "heroine/character_luka_motion.cpp") \
    FAMILY(kMimiMotionSource,   0xFFB0F030, "heroine/character_mimi_motion.cpp") \
    FAMILY(kElfLeaderMotionSource, 0xFF30B8A0, "boss/character_elf_leader_motion.cpp") \
    FAMILY(kFountainMotionSource, 0xFFE0A0C0, "boss/character_fountain_motion.cpp") \
    FAMILY(kBossTreeMotionSource, 0xFF8A6A3A, "boss/character_boss_tree_motion.cpp") \
    FAMILY(kBossTreeEyeMotionSource, 0xFFF0E8C8, "boss/character_boss_tree_eye_motion.cpp") \
    FAMILY(kBossTreeMouthMotionSource, 0xFFB04830, "boss/character_boss_tree_mouth_motion.cpp") \

// clang-format on

#define TQ2_DECLARE_MOTION_FAMILY(source, colour, file) extern const MotionTableSource source;
TQ2_MOTION_FAMILIES(TQ2_DECLARE_MOTION_FAMILY)
#undef TQ2_DECLARE_MOTION_FAMILY

struct MotionFamily {
    const MotionTableSource* table;
    uint32_t colour;
};

#define TQ2_MOTION_FAMILY_ROW(source, colour, file) {&source, colour},
inline constexpr MotionFamily kMotionFamilies[] = {TQ2_MOTION_FAMILIES(TQ2_MOTION_FAMILY_ROW)};
#undef TQ2_MOTION_FAMILY_ROW
inline constexpr int kMotionFamilyCount = static_cast<int>(sizeof kMotionFamilies / sizeof kMotionFamilies[0]);

// Slots whose texture is drawn wrapped: their rows may reach past the
// texture's edge (the 8-px fills drawn over a whole cell; a strip whose rows
// step along a repeating pattern).
bool IsTiledSlot(int slot);

// What is wrong with the families' rows, one line each (empty when sound):
// a row naming a slot that is not in the texture list, a sprite rectangle
// that sticks out of its texture (tiled slots aside), and rectangles of two
// families that overlap in one slot. Two families drawing exactly the same
// rectangle share that picture on purpose. Slots 0 and 1 have fixed content
// (the transparent colour, the blank picture) and are shared by all.
std::vector<std::string> MotionFamilyFaults(const MotionFamily* families, int count);
