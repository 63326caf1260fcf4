#pragma once
// The sound manager: the game's sound effects and music tracks.

// STAND-IN: the audio layer is not built yet; nothing is heard.
class CSoundManager {
public:
    bool Init() { return true; }
    bool Update() { return true; }
};

CSoundManager& GetSoundManager();
