#include "game/game_main.h"

#include <algorithm>
#include <string_view>

#include "engine/effect.h"
#include "engine/graphics.h"
#include "engine/my_input.h"
#include "engine/sound_manager.h"
#include "game/game_input.h"
#include "game/game_input_controller.h"
#include "game/game_state_controller.h"
#include "game/game_state_loading.h"
#include "game/lifebar_controller.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/sound_segment.h"
#include "stage/event.h"

namespace {

// The glyph metrics of the two fonts.
struct FontMetrics {
    int element;
    TextureSlotId sheet;
    ResourceId sheetId;
    uint16_t sheetSize;
    TextureSlotId atlas;
    ResourceId atlasId;
    uint16_t atlasSize;
    int32_t charWidth, wideCharWidth, charHeight, charAdvance, wideCharAdvance, lineHeight;
};

constexpr FontMetrics kFonts[] = {
    // element, sheet (slot, id, size), atlas (slot, id, size), widths, height, advances, pitch
    {1, 589, 3492, 128, 590, 3493, 2048, 7, 14, 14, 6, 13, 13},   // small: the speech balloon
    {2, 591, 3494, 256, 592, 3495, 2048, 10, 20, 20, 9, 18, 18},  // large: the in-game label
};

// The game main object while it stands: null before it is built and once it
// has been destroyed at exit.
CGameMain* g_liveGameMain = nullptr;

}  // namespace

CGameMain* LiveGameMain() { return g_liveGameMain; }

CGameMain& GetGameMain() {
    static CGameMain game;
    return game;
}

CGameMain::CGameMain() {
    g_liveGameMain = this;
    // The sound manager must outlive this object: the destructor stops the
    // music. Built first, it is destroyed after.
    GetSoundManager();
    // So must the life bars: an actor deleted at exit clears the bar that
    // names it.
    CLifebarController::ForgetActor(nullptr);
    CGameInputController::GetInstance().Initialize();
    CGameStateController::GetInstance().Initialize();
    SetDefaultSettings();
}

CGameMain::~CGameMain() {
    GetSoundManager().StopMusic();
    // The actors go while the rest of the object still stands: their
    // destructors clear m_player and m_boss.
    m_characters2.DeleteAll();
    m_characters.DeleteAll();
    g_liveGameMain = nullptr;
}

void CGameMain::SetDefaultSettings() {
    m_heroine = 1;
    m_language = 1;
    m_continues = 0;
    m_difficulty = 1;
    std::fill(std::begin(m_clearFlags), std::end(m_clearFlags), 0);
}

void CGameMain::Init() {
    plat::SeedRandom(plat::TimeMs());
    LoadTexture(0, 131, 64);
    InitDrawStrings();
    GetGameStateLoading().LoadAll();
    GoToTitle();
}

void CGameMain::InitDrawStrings() {
    for (const FontMetrics& font : kFonts) {
        LoadTexture(font.sheet, font.sheetId, font.sheetSize);
        LoadTexture(font.atlas, font.atlasId, font.atlasSize);
        CDrawString& drawer = m_drawString[font.element];
        drawer.m_charSheet = font.sheet;
        drawer.m_wideCharSheet = font.atlas;
        drawer.m_charWidth = font.charWidth;
        drawer.m_wideCharWidth = font.wideCharWidth;
        drawer.m_charHeight = font.charHeight;
        drawer.m_charAdvance = font.charAdvance;
        drawer.m_wideCharAdvance = font.wideCharAdvance;
        drawer.m_lineHeight = font.lineHeight;
    }
}

void CGameMain::Frame() {
    uint32_t now = plat::TimeMs();
    // Unsigned difference: right across the wrap of the millisecond counter.
    if (now - m_lastFrameTime < kFrameMs) return;
    ++m_frameCount;
    m_lastFrameTime = now;
    GetMyInput().Update();
    GetSoundManager().Update();
    CGameStateController::GetInstance().DoAction();
    Draw();
}

void CGameMain::Draw() {
    plat::GraphicsDevice* device = g_pD3DDevice;
    if (device != nullptr) {
        device->Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
        device->BeginScene();
    }
    // The window/full-screen switch resets the device; it waits until this
    // frame has been presented so the frame's picture stays whole.
    bool switchMode = GetMyInput().IsPushed(InputRow::F4);
    CGameStateController::GetInstance().Draw();
    if (device != nullptr) {
        device->EndScene();
        if (!device->Present()) RestoreLostDevice();
    }
    if (switchMode) {
        if (g_bFullScreen) SetWindowedMode();
        else SetFullScreenMode();
    }
}

void CGameMain::GoToTitle() {
    CEvent::GetInstance().Clear();
    CGameStateController::GetInstance().ChangeState(GameStateId::Title);
    m_stageId = 0;
    m_stageControl.SetStage(m_stageId);
}

namespace {

// The life bars at a stage start or retry: the chosen heroine's bar, no boss
// bar, both from empty.
void ResetLifebars(int32_t heroine) {
    CLifebarController& bars = CLifebarController::GetInstance();
    bars.SetPlayerBar(heroine);
    bars.SetBossBar(nullptr);
    bars.Reset();
}

}  // namespace

void CGameMain::StartStage(int32_t stageId) {
    m_continues = m_difficulty == 0 ? kUnlimitedContinues : 3;
    CEffect::GetInstance().Reset();
    CGameInputController::GetInstance().Start(ScreenId::Main);
    CGameStateController::GetInstance().ChangeState(GameStateId::MainNormal);
    CEvent::GetInstance().Clear();
    ResetLifebars(m_heroine);
    // The stage's start empties the lists and builds a new heroine.
    m_player = nullptr;
    m_boss = nullptr;
    m_stageControl.SetStage(stageId);
    m_stageControl.Start();
}

void CGameMain::RetryStage() {
    CEffect::GetInstance().Reset();
    CGameInputController::GetInstance().Start(ScreenId::Main);
    CGameStateController::GetInstance().ChangeState(GameStateId::MainNormal);
    if (m_continues != kUnlimitedContinues) m_continues = std::max(m_continues - 1, 0);
    CEvent::GetInstance().Clear();
    ResetLifebars(m_heroine);
    m_player = nullptr;
    m_boss = nullptr;
    m_stageControl.SetStage(m_continuePointId);
    m_stageControl.Start();
}

void CGameMain::RestartArea() {
    CEffect::GetInstance().Reset();
    CEvent::GetInstance().Clear();
    StartStage(m_areaStartId);
}

namespace {


int32_t ClampVolume(int32_t percent) { return std::clamp(percent, 0, 100); }

}  // namespace

// The files are outside input: every value that indexes a table or feeds
// arithmetic is checked before it is taken.
bool CGameMain::LoadSettings() {
    if (!m_saveFile.OpenSave()) return false;
    bool result = m_saveData.LoadNamed();
    if (result) {
        for (int i = 0; i < 10; ++i) m_clearFlags[i] = m_saveData.GetInt(save_record::kClearFlags + 4 * i);
        int32_t difficulty = m_saveData.GetInt(save_record::kDifficulty);
        m_difficulty = difficulty >= 0 && difficulty <= 2 ? difficulty : 1;
        CSoundManager& sound = GetSoundManager();
        sound.SetMusicVolume(ClampVolume(m_saveData.GetInt(save_record::kMusicVolume)));
        sound.SetSoundEffectVolume(ClampVolume(m_saveData.GetInt(save_record::kEffectVolume)));
    }
    m_saveFile.Close();

    if (!m_saveFile.Open("keyconfig")) return false;
    if (!m_keyConfigData.Load("keyconfig")) {
        m_saveFile.Close();
        return false;
    }
    // A file too short to hold every key and the button map is not taken at
    // all: the built-in assignments stay rather than being scrambled.
    if (m_keyConfigData.m_loadedBytes >= keyconfig_record::kEnd) {
        CMyInput& input = GetMyInput();
        for (int slot = 0; slot < CMyInput::kRebindable; ++slot) {
            // A stored code that no key of the keyboard produces gives the
            // slot its built-in key.
            int32_t keyCode = m_keyConfigData.GetInt(keyconfig_record::kKeyBindings + 4 * slot);
            input.SetKeyBinding(slot, key::IsKeyTableCode(keyCode) ? keyCode : CMyInput::DefaultKeyBinding(slot));
        }
        // The game writes only 0 and 1: an action with any other byte gets
        // its built-in button.
        for (size_t action = 0; action < keyconfig_record::kButtonRows; ++action) {
            const size_t row = keyconfig_record::kButtonMap + CMyInput::kJoyButtons * action;
            bool valid = true;
            for (int button = 0; button < CMyInput::kJoyButtons; ++button) {
                valid = valid && m_keyConfigData.GetByte(row + button) <= 1;
            }
            for (int button = 0; button < CMyInput::kJoyButtons; ++button) {
                input.m_joyButtonMap[action][button] =
                    valid ? m_keyConfigData.GetByte(row + button)
                          : static_cast<uint8_t>(button == CMyInput::DefaultJoyButton(static_cast<int>(action)));
            }
        }
    }
    m_saveFile.Close();
    return result;
}

// Each file is replaced whole (written beside it, then renamed over it):
// nothing opens either file before, so a failed save leaves both as they
// were. A failure is reported; the settings stay in memory and the next save
// tries again. "keyconfig" is not written when "save" could not be.
bool CGameMain::SaveSettings() {
    for (int i = 0; i < 10; ++i) m_saveData.SetInt(save_record::kClearFlags + 4 * i, m_clearFlags[i]);
    m_saveData.SetInt(save_record::kDifficulty, m_difficulty);
    const CSoundManager& sound = GetSoundManager();
    m_saveData.SetInt(save_record::kEffectVolume, sound.m_effectVolume);
    m_saveData.SetInt(save_record::kMusicVolume, sound.m_musicVolume);
    if (!m_saveData.SaveNamed()) return false;

    const CMyInput& input = GetMyInput();
    for (int slot = 0; slot < CMyInput::kRebindable; ++slot) {
        m_keyConfigData.SetInt(keyconfig_record::kKeyBindings + 4 * slot, input.m_keyBindings[slot]);
    }
    for (size_t action = 0; action < keyconfig_record::kButtonRows; ++action) {
        for (int button = 0; button < CMyInput::kJoyButtons; ++button) {
            m_keyConfigData.SetByte(keyconfig_record::kButtonMap + CMyInput::kJoyButtons * action + button,
                                    input.m_joyButtonMap[action][button]);
        }
    }
    return m_keyConfigData.Save("keyconfig");
}


namespace {

bool IsMidiSlot(int slot) { return std::string_view(MusicTypeNames[slot]) == "MIDI"; }

// Loads a row of the music table into its slot, makes a loaded segment
// repeat without end and sets the track volume.
void LoadMusicRow(int slot) {
    CSoundManager& sound = GetSoundManager();
    const CMusicEntry& row = MusicTable[slot];
    // A streamed track always starts from its beginning.
    int32_t start = IsMidiSlot(slot) ? static_cast<int32_t>(row.start) : 0;
    sound.LoadMusic(static_cast<MusicSlot>(slot), static_cast<int32_t>(row.resourceId), MusicTypeNames[slot], 1.0f,
                    start, static_cast<int32_t>(row.loopStart), static_cast<int32_t>(row.loopEnd));
    if (sound.m_musicSegments[slot] != nullptr) sound.m_musicSegments[slot]->SetRepeats(plat::kRepeatForever);
    sound.m_trackVolume[slot] = static_cast<int32_t>(row.volume);
}

}  // namespace

namespace {
int32_t g_playingMusic = -1;
}  // namespace

SoundEffectObserver g_soundEffectObserver = nullptr;

int32_t PlayingMusicSlot() { return g_playingMusic; }

void PlayMusic(int32_t slot) {
    if (slot < 0 || slot >= kMusicSlotCount) return;
    g_playingMusic = slot;
    CSoundManager& sound = GetSoundManager();
    if (!IsMidiSlot(slot)) {
        // A streamed track is loaded again every time it is played.
        LoadMusicRow(slot);
    } else {
        if (sound.m_musicSegments[slot] != nullptr) sound.m_musicSegments[slot]->SetRepeats(plat::kRepeatForever);
        sound.m_trackVolume[slot] = static_cast<int32_t>(MusicTable[slot].volume);
    }
    sound.PlayMusic(static_cast<MusicSlot>(slot));
}

void StopMusic() {
    g_playingMusic = -1;
    GetSoundManager().StopMusic();
}

void PlaySoundEffect(int32_t id) {
    if (g_soundEffectObserver != nullptr) g_soundEffectObserver(id);
    GetSoundManager().PlaySoundEffect(static_cast<SoundEffectId>(id));
}

void LoadMusicTracks() {
    for (int slot : {0, 3, 4, 5}) LoadMusicRow(slot);
}
