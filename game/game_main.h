#pragma once
// The game main object.
#include <cstdint>

#include "character/character_list.h"

class CCharacter;

// STAND-IN: the frame counter, the character lists and the player and boss
// pointers only; the game itself comes later.
class CGameMain {
public:
    void Init() {}
    void Frame();
    CCharacterList m_characters;
    CCharacterList m_characters2;
    CCharacter* m_player = nullptr;
    CCharacter* m_boss = nullptr;
    uint32_t m_frameCount = 0;
    uint32_t m_lastFrameTime = 0;
    int32_t m_language = 1;  // language of the text catalogue: 1 Japanese
};

CGameMain& GetGameMain();

// STAND-IN: the sound wrapper; plays nothing yet.
void PlaySoundEffect(int32_t id);
