#include "tools/runner_state.h"

#include <algorithm>

#include "character/character.h"
#include "engine/effect.h"
#include "engine/my_input.h"
#include "game/game_input_controller.h"
#include "game/game_input_main.h"
#include "game/game_input_pause_menu_confirm.h"
#include "game/game_input_title_option.h"
#include "game/game_main.h"
#include "game/game_state_controller.h"
#include "game/lifebar_controller.h"
#include "stage/event.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "tools/runner_drawlist.h"

namespace {

std::string HeldKeys() {
    std::string keys;
    const uint8_t* table = GetMyInput().m_keyTable;
    for (int code = 0; code < 256; ++code) {
        if (table[code] == 0) continue;
        if (!keys.empty()) keys += ',';
        keys += std::to_string(code);
    }
    return keys.empty() ? "-" : keys;
}

// The screen chain from the root up, each screen as id:state
// ("6:5>7:2"), or "-" without screens.
std::string ScreenChain() {
    CGameInputController& root = CGameInputController::GetInstance();
    std::string chain;
    for (CGameInput* screen = root.GetChild(); screen != nullptr; screen = screen->GetChild()) {
        // The confirmation is named by its kind, the options by their mode;
        // any other screen by its first id (the title menu as 0), found
        // without the lookup's side effects on the screens' modes.
        int32_t id = -1;
        const CGameInputPauseMenuConfirm& confirm = CGameInputPauseMenuConfirm::GetInstance();
        if (screen == &confirm) id = ScreenId::ConfirmRetry + std::clamp(confirm.GetKind(), 0, 2);
        const CGameInputTitleOption& options = CGameInputTitleOption::GetInstance();
        if (screen == &options)
            id = options.GetMode() == CGameInputTitleOption::kPauseMode ? ScreenId::PauseOption : ScreenId::TitleOption;
        for (int32_t candidate : {0, 3, 4, 5, 6, 7, 8, 9, 13, 14}) {
            if (id < 0 && CGameInput::ScreenObject(candidate) == screen) id = candidate;
        }
        if (!chain.empty()) chain += '>';
        chain += std::to_string(id) + ":" + std::to_string(screen->GetState());
        if (chain.size() > 200) break;  // a chain that loops back on itself
    }
    return chain.empty() ? "-" : chain;
}

// The clear words of the three areas.
std::string ClearWords() {
    const int32_t* words = GetGameMain().m_clearFlags;
    return std::to_string(words[0]) + "," + std::to_string(words[1]) + "," + std::to_string(words[2]);
}

// A value of the heroine (m_player), or "-" without her.
template <class F>
std::string OfHeroine(F value) {
    const CCharacter* heroine = GetGameMain().m_player;
    return heroine ? std::to_string(value(*heroine)) : std::string("-");
}

// The current scene's step, or "-" without a scene.
std::string SceneStep() {
    const CEvent* scene = CEvent::GetInstance().GetScene();
    return scene ? std::to_string(scene->GetStep()) : std::string("-");
}

// The speech balloon as state:text:lines (its state, the text id said
// last, the lines the scenes have said since start).
std::string BalloonState() {
    CWidgetBalloon& balloon = CGameInputMain::GetInstance().GetBalloon();
    return std::to_string(balloon.GetState()) + ":" + std::to_string(balloon.m_textId) + ":" +
           std::to_string(CEvent::LinesSaid());
}

// The boss: "state:hp" of the first actor of the main list of a boss kind
// (the tree's trunk comes before its parts, which share its kind), or "-".
std::string Boss() {
    for (CCharacterList::Walk w(GetGameMain().m_characters); const CCharacter* a = w.Next();) {
        if (a->Kind == 0x1020 || a->Kind == 0x1100 || a->Kind == 0x1130)
            return std::to_string(a->State) + ":" + std::to_string(a->Hp);
    }
    return "-";
}

// The hit points the boss bar shows, or "-" without a boss bar.
std::string BossBar() {
    const CLifebarEnemy* bar = CLifebarController::GetInstance().m_bossBar;
    return bar ? std::to_string(bar->m_displayHp) : std::string("-");
}

// Actors of the enemies' side (team 2): enemies, bosses, their parts and shots.
std::string Foes() {
    int count = 0;
    for (CCharacterList::Walk w(GetGameMain().m_characters); const CCharacter* a = w.Next();) {
        count += (a->TeamMask & TEAM_ENEMY) != 0;
    }
    return std::to_string(count);
}

// The fields of a state line, in line order. Add new ones at the end.
const StateField kStateFields[] = {
    {"frame", [] { return std::to_string(GetGameMain().m_frameCount); }},
    {"time", [] { return std::to_string(headless::Now()); }},
    {"window", [] { return std::string(headless::WindowExists() ? "open" : "closed"); }},
    {"fullscreen", [] { return std::string(headless::IsFullScreen() ? "1" : "0"); }},
    {"presents", [] { return std::to_string(headless::PresentCount()); }},
    {"keys", HeldKeys},  // key codes held in the key table, or "-"
    {"gamestate", [] { return std::to_string(CGameStateController::GetInstance().GetCurrentId()); }},
    {"screens", ScreenChain},
    {"stage", [] { return std::to_string(GetGameMain().m_stageId); }},
    {"continues", [] { return std::to_string(GetGameMain().m_continues); }},
    {"difficulty", [] { return std::to_string(GetGameMain().m_difficulty); }},
    {"clear", ClearWords},
    {"fade", [] { return std::to_string(CEffect::GetInstance().m_fadeLevel); }},
    {"heroine", [] { return std::to_string(GetGameMain().m_heroine); }},
    {"hstate", [] { return OfHeroine([](const CCharacter& h) { return h.State; }); }},
    {"hx", [] { return OfHeroine([](const CCharacter& h) { return h.GetWorldX(); }); }},
    {"hy", [] { return OfHeroine([](const CCharacter& h) { return h.GetWorldY(); }); }},
    {"hhp", [] { return OfHeroine([](const CCharacter& h) { return h.Hp; }); }},
    {"actors", [] { return std::to_string(GetGameMain().m_characters.Count); }},
    {"scene", [] { return std::to_string(CEvent::GetInstance().GetSceneId()); }},
    {"music", [] { return std::to_string(PlayingMusicSlot()); }},
    {"hfacing", [] { return OfHeroine([](const CCharacter& h) { return h.Facing; }); }},
    {"hvx", [] { return OfHeroine([](const CCharacter& h) { return h.Vx; }); }},
    {"hvy", [] { return OfHeroine([](const CCharacter& h) { return h.Vy; }); }},
    {"hcontrol", [] { return OfHeroine([](const CCharacter& h) { return int{h.ControlFlag}; }); }},
    {"scroll", [] {  // the stage's scroll x,y in units
         const CStageDataControl& stage = GetGameMain().m_stageControl;
         return std::to_string(stage.GetScrollX()) + "," + std::to_string(stage.GetScrollY());
     }},
    {"room", [] { return std::to_string(GetGameMain().m_stageControl.GetCurrentStageId()); }},
    {"step", SceneStep},
    {"balloon", BalloonState},
    {"boss", Boss},
    {"bossbar", BossBar},
    {"foes", Foes},
};

bool WriteStateLine(const FrameContext& context) {
    std::string line;
    if (!StateLine(context.fields, line)) return false;
    return std::fprintf(context.out, "%s\n", line.c_str()) >= 0;
}

// The last presented picture as OUT/frame-NNNNNN.png (NNNNNN the frame).
bool WriteShot(const FrameContext& context) {
    const std::vector<uint32_t>& picture = headless::LastFrame();
    int w = headless::LastFrameWidth(), h = headless::LastFrameHeight();
    if (picture.empty() || w <= 0 || h <= 0) return false;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06u.png", context.frame);
    return plat::WritePngFile(context.outDir + name, picture.data(), w, h);
}

// Every kind of output, by the name of its options.
const FrameOutput kFrameOutputs[] = {
    {"state", "a state line", false, WriteStateLine},
    {"shot", "PNG of the picture as OUT/frame-NNNNNN.png", true, WriteShot},
    {"drawlist", "the frame's sprite draws as OUT/drawlist-NNNNNN.txt", false, WriteDrawListOutput},
};

}  // namespace

std::span<const StateField> StateFields() { return kStateFields; }

bool StateLine(const std::vector<std::string>& names, std::string& line) {
    line = "state";
    if (names.empty()) {
        for (const StateField& f : kStateFields) line += std::string(" ") + f.name + "=" + f.value();
        return true;
    }
    for (const std::string& name : names) {
        const StateField* found = nullptr;
        for (const StateField& f : kStateFields) {
            if (name == f.name) found = &f;
        }
        if (!found) return false;
        line += " " + name + "=" + found->value();
    }
    return true;
}

std::span<const FrameOutput> FrameOutputs() { return kFrameOutputs; }
