// The sound manager's tables: which resource each sound effect comes from and
// the six music tracks with their loop points and volumes.
#include "engine/sound_manager.h"

const int32_t SoundEffectResources[kSoundEffectCount] = {
    16961, 16962, 16963, 16964, 16965, 16966, 16967, 16968,  //  0- 7 heroine moves, shots
    16969, 16970, 16971,                                     //  8-10 heroine moves, shots
    16980,                                                   // 11 guard
    17160,                                                   // 12 hurt
    17161, 17162, 17163, 17164, 17165,                       // 13-17 shots, defeats, house hit
    17060, 17061,                                            // 18 decide, 19 house destroyed
    17260, 17261,                                            // 20 petit flower, 21
    17360, 17361,                                            // 22 cursor, 23 refuse
};

// clang-format off
const CMusicEntry MusicTable[kMusicSlotCount] = {
    //  start   loop start  loop end    resource  volume %
    {       0,      20736,    180480,    2000000,     100 },  // Plain: quarters 27-235
    {       0,    2116800,  10584000,    2001001,     150 },  // Forest: 12.0 s - 60.0 s
    {       0,    1430220,  12872400,    2001002,     150 },  // Fortress: about 8.11 s - 72.97 s
    {    3072,      12288,    135168,    2000010,     300 },  // Boss
    {    3072,       3072,     27648,    2000020,     100 },  // CharacterSelect
    {    3072,       9216,     58368,    2000021,     400 },  // StageClear
};
// clang-format on

const char MusicTypeNames[kMusicSlotCount][8] = {"MIDI", "WAVE", "WAVE", "MIDI", "MIDI", "MIDI"};
