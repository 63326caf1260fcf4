#pragma once
// Controls of the headless backend, for tests and the headless runner: a
// virtual millisecond clock, scripted input, frames and audio kept in memory,
// no window on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/joystick.h"
#include "platform/window.h"

namespace headless {

// Back to a fresh backend: clock 0, no window, empty queues, nothing kept.
void ResetAll();

// The folder that stands for the executable's folder (ends in '/').
void SetFolder(const std::string& folder);

// Virtual time. WaitForInput advances it by its full timeout, whatever is
// pending, so a loop can never spin in place.
uint32_t Now();
void SetNow(uint32_t ms);
void Advance(uint32_t ms);

// Input that arrives at a virtual time: the message is queued and the key's
// physical state changes when the clock reaches atMs. Keys follow the same
// system-key rule as the real window (Alt, F10 and keys while Alt is held).
void ScheduleKey(uint32_t atMs, int keyCode, bool down);
void ScheduleMessage(uint32_t atMs, plat::MessageKind kind, int32_t param = 0);
// Called at every wait of the loop, before the wait moves the clock on, so a
// runner can watch the game between passes (Now() is the pass's time).
using TickHook = void (*)();
void SetTickHook(TickHook hook);

// Messages scheduled and not yet queued, plus the queue itself.
size_t PendingMessages();

void SetForeground(bool foreground);

// Start-up failures: another instance holds the single-instance lock; the
// window cannot be created.
void SetOtherInstanceRunning(bool running);
void SetWindowCreationFails(bool fails);

// The controller the game finds: attached or not, and its state.
void SetJoystick(bool attached, const plat::JoystickState& state = {});

// The window as the game left it.
bool WindowExists();
bool IsFullScreen();
plat::Rect WindowBounds();
// Whether full-screen switches succeed.
void SetFullScreenWorks(bool works);

// Presented frames: how many, and the last one (ARGB, 640x480). With
// SetKeepFrames(false) frames are counted but not copied. A frame the device
// presents without a picture (its pixel work skipped, see
// SetPicturesWanted) leaves LastFrame empty.
void SetKeepFrames(bool keep);
uint64_t PresentCount();
uint64_t PresentsWithoutPicture();
const std::vector<uint32_t>& LastFrame();
int LastFrameWidth();
int LastFrameHeight();

// Audio output: consumed at the virtual clock's pace; kept when asked.
void SetKeepAudio(bool keep);
const std::vector<int16_t>& KeptAudio();

// The graphics system the device finds: whether it starts, whether the
// desktop mode can be read, which kinds of device exist. All true after
// ResetAll (and ResetGraphicsControls).
void SetGraphicsSupport(bool system, bool displayMode, bool hardwareDevice, bool softwareDevice);
// Loses the graphics device's picture. The device then reports Lost for the
// next `lostQueries` status queries (TestStatus and Present each ask once),
// then NeedsReset; the next `failingResets` resets fail, the one after works.
void LoseGraphicsDevice(int lostQueries = 0, int failingResets = 0);
// Display resets tried so far (failed ones included).
uint64_t GraphicsResetsTried();
// Whether the pictures of the coming frames are wanted (true after
// ResetGraphicsControls). The device reads it at every clear of its whole
// back buffer and, when false, skips the pixel work until the next such
// clear: the game's drawing still runs, and a frame that starts with a full
// clear is drawn exactly when wanted again. A frame whose picture is not
// whole is presented without a picture.
void SetPicturesWanted(bool wanted);
// Back to a display that works and was never lost (part of ResetAll).
void ResetGraphicsControls();

// Message boxes shown so far ("caption|text").
const std::vector<std::string>& MessageBoxes();

}  // namespace headless
