// Headless backend: the virtual clock, scripted messages, the window kept in
// memory, frames and audio kept for the tests.
#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/message_queue.h"
#include "platform/window.h"

namespace {

// One scripted event. For a key, param is the key code and Pump picks the final message kind from
// down; for other messages down is not read.
struct Scheduled {
    uint32_t at;
    // Breaks ties between events due at the same millisecond, so they are queued in the order they
    // were scheduled.
    uint64_t order;
    plat::MessageKind kind;
    int32_t param;
    bool isKey;
    bool down;
};

// Everything this backend remembers apart from the message queue and the display controls.
// ResetAll replaces it whole, so a field added here needs an initializer that means a fresh start.
struct HeadlessState {
    uint32_t now = 0;
    std::string folder = "./";
    std::vector<Scheduled> scheduled;
    uint64_t scheduleOrder = 0;
    bool keyDown[256] = {};
    bool foreground = true;
    bool otherInstance = false;
    bool windowFails = false;

    std::unordered_map<std::string, plat::WindowProcedure> classes;
    plat::WindowHandle window = 0;
    // Handles start at 1 because 0 means no window. The number goes up with each window, so until
    // ResetAll a handle to a destroyed window does not match a later one.
    plat::WindowHandle nextHandle = 1;
    plat::WindowProcedure procedure = nullptr;
    plat::Rect bounds{100, 100, 740, 580};
    bool fullScreen = false;
    bool fullScreenWorks = true;

    bool joystickAttached = false;
    bool joystickOpen = false;
    plat::JoystickState joystick{};

    bool keepFrames = true;
    uint64_t presents = 0;
    uint64_t presentsWithoutPicture = 0;
    std::vector<uint32_t> lastFrame;
    int lastWidth = 0, lastHeight = 0;

    bool audioOpen = false;
    plat::AudioFormat audioFormat{};
    uint64_t audioQueued = 0;    // frames handed over since opening
    uint32_t audioOpenedAt = 0;  // virtual ms
    bool keepAudio = false;
    std::vector<int16_t> keptAudio;

    std::vector<std::string> boxes;
    headless::TickHook tickHook = nullptr;
};

HeadlessState g;

// Moves scheduled input whose time has come into the queue.
void Pump() {
    if (g.scheduled.empty()) return;
    std::stable_sort(g.scheduled.begin(), g.scheduled.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    // The signed difference tells past from future: at 100 ms an event for 120 gives -20 and
    // stays, one for 100 gives 0 and is due. The list is sorted, so counting stops at the first
    // event still to come.
    size_t due = 0;
    while (due < g.scheduled.size() && static_cast<int32_t>(g.now - g.scheduled[due].at) >= 0) ++due;
    for (size_t i = 0; i < due; ++i) {
        const Scheduled& s = g.scheduled[i];
        plat::Message m;
        // The message goes to the window that exists when Pump runs, not the one at scheduling
        // time; with no window yet it carries 0.
        m.window = g.window;
        m.kind = s.kind;
        m.param = s.param;
        if (s.isKey) {
            // The key's state changes before the system-key test, which reads Alt's state. Alt
            // down, X down, Alt up, X up gives three system messages and then a plain KeyUp,
            // because Alt is already up by the last one. Codes outside 0 to 255 are queued but
            // have no state to change.
            if (s.param >= 0 && s.param < 256) g.keyDown[s.param] = s.down;
            bool system = s.param == key::Alt || s.param == key::F10 || g.keyDown[key::Alt];
            if (system) m.kind = s.down ? plat::MessageKind::SystemKeyDown : plat::MessageKind::SystemKeyUp;
            else m.kind = s.down ? plat::MessageKind::KeyDown : plat::MessageKind::KeyUp;
        }
        // The focus changes as the message is queued, so IsForeground can already answer
        // differently before the game has taken the message.
        if (m.kind == plat::MessageKind::FocusLost) g.foreground = false;
        if (m.kind == plat::MessageKind::FocusGained) g.foreground = true;
        plat::QueueMessage(m);
    }
    g.scheduled.erase(g.scheduled.begin(), g.scheduled.begin() + static_cast<long>(due));
}

// Frames played since the output was opened, worked out from the clock alone: 250 ms at a rate of
// 44100 gives 11025. The product is taken in 64 bits so that long runs do not overflow it.
uint64_t AudioConsumed() {
    uint64_t elapsed = static_cast<uint32_t>(g.now - g.audioOpenedAt);
    return elapsed * static_cast<uint64_t>(g.audioFormat.rate) / 1000u;
}

}  // namespace

namespace headless {

// The message queue and the display controls live outside g, so each needs its own reset here.
void ResetAll() {
    g = HeadlessState{};
    plat::ClearQueuedMessages();
    ResetGraphicsControls();
}
void SetFolder(const std::string& folder) {
    // An empty folder becomes "./" first, so back() below has a character to look at. "data/run"
    // ends up as "data/run/".
    g.folder = folder.empty() ? "./" : folder;
    if (g.folder.back() != '/') g.folder += '/';
}
uint32_t Now() { return g.now; }
void SetNow(uint32_t ms) { g.now = ms; }
void Advance(uint32_t ms) { g.now += ms; }

void ScheduleKey(uint32_t atMs, int keyCode, bool down) {
    g.scheduled.push_back({atMs, g.scheduleOrder++, plat::MessageKind::KeyDown, keyCode, true, down});
}
void ScheduleMessage(uint32_t atMs, plat::MessageKind kind, int32_t param) {
    g.scheduled.push_back({atMs, g.scheduleOrder++, kind, param, false, false});
}
void SetTickHook(TickHook hook) { g.tickHook = hook; }
// Pump moves a due event from the first place to the second, so both are counted.
size_t PendingMessages() { return g.scheduled.size() + plat::QueuedMessageCount(); }
void SetForeground(bool foreground) { g.foreground = foreground; }
void SetOtherInstanceRunning(bool running) { g.otherInstance = running; }
void SetWindowCreationFails(bool fails) { g.windowFails = fails; }
void SetJoystick(bool attached, const plat::JoystickState& state) {
    g.joystickAttached = attached;
    g.joystick = state;
}
bool WindowExists() { return g.window != 0; }
bool IsFullScreen() { return g.fullScreen; }
plat::Rect WindowBounds() { return g.bounds; }
void SetFullScreenWorks(bool works) { g.fullScreenWorks = works; }
void SetKeepFrames(bool keep) { g.keepFrames = keep; }
uint64_t PresentCount() { return g.presents; }
uint64_t PresentsWithoutPicture() { return g.presentsWithoutPicture; }
const std::vector<uint32_t>& LastFrame() { return g.lastFrame; }
int LastFrameWidth() { return g.lastWidth; }
int LastFrameHeight() { return g.lastHeight; }
void SetKeepAudio(bool keep) { g.keepAudio = keep; }
const std::vector<int16_t>& KeptAudio() { return g.keptAudio; }
const std::vector<std::string>& MessageBoxes() { return g.boxes; }

}  // namespace headless

namespace plat {

uint32_t TimeMs() { return g.now; }
InstanceHandle CurrentInstance() { return 1; }
bool AcquireSingleInstance(const char*) { return !g.otherInstance; }
std::string ExecutableFolder() { return g.folder; }

// Returns at once without waiting for an answer. A null caption or text is recorded as an empty
// string.
void ShowMessageBox(WindowHandle, const char* text, const char* caption) {
    g.boxes.push_back(std::string(caption ? caption : "") + "|" + (text ? text : ""));
}

// Registering a name again replaces its procedure for windows created later; an open window keeps
// the one it was created with.
bool RegisterWindowClass(const WindowClass& windowClass) {
    if (!windowClass.name || !windowClass.procedure) return false;
    g.classes[windowClass.name] = windowClass.procedure;
    return true;
}

// Only one window can exist at a time. A class that was not registered, a second window or a
// scripted failure gives 0.
WindowHandle CreateMainWindow(const char* className, const char*, int outerWidth, int outerHeight) {
    auto found = g.classes.find(className ? className : "");
    if (found == g.classes.end() || g.window != 0 || g.windowFails) return 0;
    g.window = g.nextHandle++;
    g.procedure = found->second;
    // A frame of 3 pixels at the sides and the bottom and 22 at the top.
    g.bounds = {100, 100, 100 + outerWidth, 100 + outerHeight};
    return g.window;
}

void ShowMainWindow(WindowHandle, int) {}
void UpdateMainWindow(WindowHandle) {}

// The procedure gets Destroy while the handle is still valid, so calls it makes about the window
// still work. Only afterwards are the handle and the procedure forgotten; a stale handle does
// nothing.
void DestroyMainWindow(WindowHandle window) {
    if (window == 0 || window != g.window) return;
    WindowProcedure procedure = g.procedure;
    if (procedure) procedure(window, MessageKind::Destroy, 0);
    g.window = 0;
    g.procedure = nullptr;
}

// Pump comes first, so input due at the current time can be taken in this very call.
bool TakeMessage(Message& out) {
    Pump();
    return TakeQueuedMessage(out);
}

WindowProcedure ProcedureOf(WindowHandle window) {
    return window != 0 && window == g.window ? g.procedure : nullptr;
}

void WaitForInput(uint32_t maxMs) {
    if (g.tickHook) g.tickHook();
    g.now += maxMs;
}

bool IsForeground(WindowHandle window) { return window != 0 && window == g.window && g.foreground; }

// Pumping here lets code that only polls keys see scheduled changes. The matching messages land in
// the queue and stay there for TakeMessage.
bool IsKeyDownNow(int keyCode) {
    Pump();
    return keyCode >= 0 && keyCode < 256 && g.keyDown[keyCode];
}

bool GetWindowBounds(WindowHandle window, Rect& out) {
    if (window == 0 || window != g.window) return false;
    out = g.bounds;
    return true;
}

// An outer size of 646 by 505 gives a client area of 640 by 480. The result starts at 0,0, not at
// the window's place on the desktop.
bool GetClientBounds(WindowHandle window, Rect& out) {
    if (window == 0 || window != g.window) return false;
    // The simulated frame: 3 pixels left, right and bottom, 22 on top.
    out = {0, 0, g.bounds.Width() - 6, g.bounds.Height() - 25};
    return true;
}

void PlaceWindow(WindowHandle window, int left, int top, int outerWidth, int outerHeight) {
    if (window == 0 || window != g.window) return;
    g.bounds = {left, top, left + outerWidth, top + outerHeight};
}

bool SetFullScreen(WindowHandle window, bool fullScreen) {
    if (window == 0 || window != g.window || !g.fullScreenWorks) return false;
    g.fullScreen = fullScreen;
    return true;
}

// The count goes up before any early return, so it covers frames without a picture and frames that
// are not kept. A kept frame is copied, which leaves the caller free to reuse its buffer.
void PresentFrame(const uint32_t* argb, int width, int height) {
    ++g.presents;
    if (!argb) {
        ++g.presentsWithoutPicture;
        g.lastFrame.clear();  // no stale picture stands in for this frame
        return;
    }
    if (!g.keepFrames) return;
    g.lastFrame.assign(argb, argb + static_cast<size_t>(width) * static_cast<size_t>(height));
    g.lastWidth = width;
    g.lastHeight = height;
}

bool OpenFirstJoystick() {
    g.joystickOpen = g.joystickAttached;
    return g.joystickOpen;
}

// The state is cleared first, so a failed read leaves neutral input. A controller detached after
// opening fails here, and reads work again once it is attached, without reopening.
bool ReadJoystick(JoystickState& out) {
    out = JoystickState{};
    if (!g.joystickOpen || !g.joystickAttached) return false;
    out = g.joystick;
    return true;
}

bool OpenAudioOut(const AudioFormat& format) {
    g.audioOpen = true;
    g.audioFormat = format;
    g.audioQueued = 0;
    g.audioOpenedAt = g.now;
    return true;
}

// Frames handed over but not yet played. The comparison keeps the unsigned subtraction from
// wrapping when the clock has run past the last queued frame.
size_t QueuedAudioFrames() {
    if (!g.audioOpen) return 0;
    uint64_t consumed = AudioConsumed();
    return g.audioQueued > consumed ? static_cast<size_t>(g.audioQueued - consumed) : 0;
}

void QueueAudio(const int16_t* samples, size_t frames) {
    if (!g.audioOpen) return;
    // An underrun plays silence: the stream's position never lags the clock.
    uint64_t consumed = AudioConsumed();
    // At 100 ms and a rate of 22050 the clock has used 2205 frames. If only 1000 were queued, the
    // count jumps to 2205, and 500 new frames then leave exactly 500 waiting.
    if (g.audioQueued < consumed) g.audioQueued = consumed;
    g.audioQueued += frames;
    // Frames hold one sample per channel, so 500 stereo frames keep 1000 samples. The silence of
    // an underrun is not added, and null samples still move the count.
    if (g.keepAudio && samples) {
        g.keptAudio.insert(g.keptAudio.end(), samples,
                           samples + frames * static_cast<size_t>(g.audioFormat.channels));
    }
}

// Nobody listens to this output unless its samples are kept.
bool AudioOutHeard() { return g.audioOpen && g.keepAudio; }

void CloseAudioOut() { g.audioOpen = false; }

}  // namespace plat
