// Headless display: a desktop of 1024x768 in 32-bit colour whose device can
// be made to fail or to lose its picture on command.
#include "platform/display.h"
#include "platform/headless/headless.h"

namespace {

// The answers the display calls below give. ResetGraphicsControls assigns a fresh value, so a new
// field needs a default that stands for a working display.
struct DisplayControls {
    bool system = true;
    bool displayMode = true;
    bool hardware = true;
    bool software = true;
    bool lost = false;
    int lostQueries = 0;
    int failingResets = 0;
    uint64_t resetsTried = 0;
    bool picturesWanted = true;
};

DisplayControls d;

}  // namespace

namespace headless {

void SetGraphicsSupport(bool system, bool displayMode, bool hardwareDevice, bool softwareDevice) {
    d.system = system;
    d.displayMode = displayMode;
    d.hardware = hardwareDevice;
    d.software = softwareDevice;
}

// With 2 and 1 the status queries answer Lost, Lost and then NeedsReset; the first reset after
// that fails, the second works and the status is Ready again. Negative counts are taken as 0.
void LoseGraphicsDevice(int lostQueries, int failingResets) {
    d.lost = true;
    d.lostQueries = lostQueries < 0 ? 0 : lostQueries;
    d.failingResets = failingResets < 0 ? 0 : failingResets;
}

uint64_t GraphicsResetsTried() { return d.resetsTried; }

void SetPicturesWanted(bool wanted) { d.picturesWanted = wanted; }

void ResetGraphicsControls() { d = DisplayControls{}; }

}  // namespace headless

namespace plat {

bool StartGraphicsSystem() { return d.system; }

bool ReadDisplayMode(DisplayMode& out) {
    if (!d.displayMode) return false;
    out.width = 1024;
    out.height = 768;
    out.refreshRate = 60;
    out.format = PixelFormat::Xrgb8888;
    return true;
}

bool OpenDisplayDevice(VertexProcessing processing) {
    return processing == VertexProcessing::Hardware ? d.hardware : d.software;
}

// Asking changes the answer: a query made while lostQueries is above 0 uses one up, so an extra
// query shortens the time the device stays Lost.
DeviceStatus QueryDisplayStatus() {
    if (!d.lost) return DeviceStatus::Ready;
    if (d.lostQueries > 0) {
        --d.lostQueries;
        return DeviceStatus::Lost;
    }
    return DeviceStatus::NeedsReset;
}

// A reset tried while lostQueries is above 0 fails without using up failingResets, though it still
// counts in resetsTried. On a device that is not lost it simply succeeds.
bool ResetDisplay() {
    ++d.resetsTried;
    if (!d.lost) return true;
    if (d.lostQueries > 0) return false;  // still lost: cannot be reset yet
    if (d.failingResets > 0) {
        --d.failingResets;
        return false;
    }
    d.lost = false;
    return true;
}

bool DisplayWantsPictures() { return d.picturesWanted; }

}  // namespace plat
