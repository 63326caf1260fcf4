#include "engine/sound_manager.h"

CSoundManager& GetSoundManager() {
    static CSoundManager manager;
    return manager;
}
