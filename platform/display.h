#pragma once
// The display the graphics device presents to (implemented by each backend):
// whether there is one, its mode, and whether the device's picture survives.
#include <cstdint>

namespace plat {

enum class PixelFormat : uint8_t { Unknown, Xrgb8888, Argb8888, Rgb565, Xrgb1555 };

struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;
    PixelFormat format = PixelFormat::Unknown;
};

enum class DeviceStatus : uint8_t {
    Ready,       // drawing and presenting work
    Lost,        // the picture is lost and cannot be reset yet: try again later
    NeedsReset,  // the picture is lost and a reset can bring it back now
};

enum class VertexProcessing : uint8_t { Hardware, Software };

// False when the machine has no display to draw on.
bool StartGraphicsSystem();
// The desktop's current mode on the default display.
bool ReadDisplayMode(DisplayMode& out);
// Whether the display offers a device with this kind of vertex processing.
bool OpenDisplayDevice(VertexProcessing processing);
// The state of the device's picture; asked once per TestStatus and Present.
DeviceStatus QueryDisplayStatus();
// Resets the display after a loss; false when it cannot be reset yet.
bool ResetDisplay();
// Whether anyone will look at the pictures of the frames about to be drawn.
// False lets the device skip the pixel work of those frames (every draw
// call is still made); asked at every clear of the whole back buffer.
bool DisplayWantsPictures();

}  // namespace plat
