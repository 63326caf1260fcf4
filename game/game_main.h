#pragma once
// The game main object: owns the character lists, the stage switch, the
// chosen heroine and stage ids, the continues, the difficulty, the area clear
// flags, the two settings records with their file and the text drawers, and
// runs the game frame.
#include <cstdint>

#include "character/character_list.h"
#include "engine/draw_string.h"
#include "engine/save_file.h"
#include "game/save_data.h"
#include "stage/stage_data_control.h"

class CCharacter;

// HeroineId: 1 Luka, 2 Ironclaw, 3 Mimi.
// Difficulty: 0 easy, 1 normal, 2 hard.
constexpr int32_t kUnlimitedContinues = 999;
constexpr uint32_t kFrameMs = 17;

class CGameMain {
public:
    CGameMain();
    // Stops the music; the members then go in reverse order.
    virtual ~CGameMain();
    // The game's start-up: seed, first texture, fonts, loading, title.
    virtual void Init();
    // Offered on every new millisecond: runs one game frame when at least
    // 17 ms have passed since the last one (no catching up).
    virtual void Frame();
    // One whole picture.
    virtual void Draw();

    void GoToTitle();
    // Starts a stage with a fresh set of continues.
    void StartStage(int32_t stageId);
    // Starts the continue point again, spending a continue (callers test
    // that one is left).
    void RetryStage();
    // Starts the area's first stage again with fresh continues.
    void RestartArea();
    void SetDefaultSettings();
    void InitDrawStrings();
    // The two settings files beside the executable.
    bool LoadSettings();
    bool SaveSettings();

    // The two lists that own their actors.
    CCharacterList m_characters{ListOwnership::OwnsActors};
    CCharacterList m_characters2{ListOwnership::OwnsActors};
    // The heroine and the current boss; none whenever the lists are emptied
    // or their actor is deleted. Readers test for none.
    CCharacter* m_player = nullptr;
    CCharacter* m_boss = nullptr;
    CStageDataControl m_stageControl;
    int32_t m_heroine = 1;
    int32_t m_stageId = 0;
    int32_t m_continuePointId = 0;
    int32_t m_continues = 0;
    int32_t m_areaStartId = 0;
    int32_t m_difficulty = 1;
    int32_t m_clearFlags[10] = {};
    int32_t m_language = 1;
    CSaveData m_saveData;
    CSaveData m_keyConfigData;
    CSaveFile m_saveFile;
    // Game frames since start (unsigned, so modulo tests stay right).
    uint32_t m_frameCount = 0;
    // Element 1 the small font, element 2 the large one; 0 is never drawn.
    CDrawString m_drawString[3];
    // Millisecond time of the last game frame.
    uint32_t m_lastFrameTime = 0;
};

CGameMain& GetGameMain();
// The game main object if it stands now, else null: for destructors that may
// run at exit after it is gone.
CGameMain* LiveGameMain();

// Sound wrappers used all over the game.
void PlayMusic(int32_t slot);
void StopMusic();
void PlaySoundEffect(int32_t id);
// The music slot PlayMusic last started, -1 after StopMusic and at start.
int32_t PlayingMusicSlot();
// Tests: when set, told of every sound effect before it plays.
using SoundEffectObserver = void (*)(int32_t id);
extern SoundEffectObserver g_soundEffectObserver;
// Preloads the MIDI music tracks (slots 0, 3, 4, 5).
void LoadMusicTracks();
