#pragma once
// The loader's texture list: which image resource and which square texture
// size every texture slot of the game stands for. Entry k fills slot k.
#include <cstdint>

// The owner of a block of resource ids (the asset generator gives each
// group its own colour).
enum class LoaderGroup : uint8_t {
    Common,
    LukaBody,
    LukaEffects,
    LukaAttackEffects,
    IronclawBody,
    IronclawEffects,
    IronclawAttackEffects,
    MimiBody,
    MimiAttackEffects,
    MimiEffects,
    PetitFlower,
    Bird,
    Lizardman,
    Spider,
    Frog,
    Momonga,
    ImpMagicCreatureTrap,
    ElfLeader,
    BossTree,
    Archer,
    Fountain,
    SharedEffects,
    Backgrounds,
    Blocks,
    UserInterface,
    Count,
};

struct LoaderTextureEntry {
    int16_t slot;         // TextureSlotId
    uint16_t resourceId;  // 16-bit image resource id
    uint16_t size;        // square texture size in texels
    LoaderGroup group;
};

constexpr int kLoaderTextureCount = 593;

extern const LoaderTextureEntry LoaderTextureList[kLoaderTextureCount];

// A readable name of a group ("CCharacterLuka: her body").
const char* LoaderGroupName(LoaderGroup group);
