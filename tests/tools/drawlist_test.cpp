// The runner's draw list output: a recorded frame holds everything the frame
// draws, exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/win_main.h"
#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "tools/runner_drawlist.h"

namespace {

// Item a holds values that a text format loses easily: negative integers, floats without a short
// decimal form, a negative zero and a colour with leading zeros.
TEST(DrawList, ReadsBackEveryFieldExactly) {
    DrawListItem a;
    a.x = -12, a.y = 700, a.slot = 581, a.srcX = -3, a.srcY = 1000, a.w = 64, a.h = 1;
    a.state.flip = -1.0f;
    a.state.angle = 0.1f;  // no short decimal form
    a.state.pivotX = 1.0e-30f, a.state.pivotY = -0.0f;
    a.state.scaleX = 3.0e7f, a.state.scaleY = -2.5f;
    a.state.z = 0.25f, a.state.zWrite = 1;
    a.state.color = 0x80FF0001u, a.state.textureFactor = 0x00ABCDEFu;
    a.state.blendMode = 2, a.state.colorMode = 3;
    a.applyOffset = 0, a.offsetX = 3, a.offsetY = -2;
    DrawListItem b;  // all defaults
    std::istringstream in(FormatDrawList(17, {a, b}));
    uint32_t frame = 0;
    std::vector<DrawListItem> items;
    ASSERT_TRUE(ParseDrawList(in, frame, items));
    EXPECT_EQ(frame, 17u);
    ASSERT_EQ(items.size(), 2u);
    const DrawListItem& r = items[0];
    // The tuples compare field by field, so both must list the fields in the same order.
    EXPECT_EQ(std::tie(r.x, r.y, r.slot, r.srcX, r.srcY, r.w, r.h), std::tie(a.x, a.y, a.slot, a.srcX, a.srcY, a.w, a.h));
    const float got[] = {r.state.flip, r.state.angle, r.state.pivotX, r.state.pivotY, r.state.scaleX, r.state.scaleY, r.state.z};
    const float want[] = {a.state.flip, a.state.angle, a.state.pivotX, a.state.pivotY, a.state.scaleX, a.state.scaleY, a.state.z};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(got[i], want[i]) << i;
        // Negative zero equals zero under EXPECT_EQ, so the sign is compared on its own; without
        // this a pivotY read back as plain 0 would pass.
        EXPECT_EQ(std::signbit(got[i]), std::signbit(want[i])) << i;
    }
    EXPECT_EQ(r.state.zWrite, 1);
    EXPECT_EQ(r.state.color, a.state.color);
    EXPECT_EQ(r.state.textureFactor, a.state.textureFactor);
    EXPECT_EQ(r.state.blendMode, 2);
    EXPECT_EQ(r.state.colorMode, 3);
    EXPECT_EQ(std::tie(r.applyOffset, r.offsetX, r.offsetY), std::tie(a.applyOffset, a.offsetX, a.offsetY));
    EXPECT_EQ(items[1].state.color, 0xFFFFFFFFu);
    EXPECT_EQ(items[1].applyOffset, 1);
}

// Each text is broken in one way: no header, one sprite line too few, a colour with seven digits,
// and a sprite line that stops after three numbers.
TEST(DrawList, RefusesWhatIsNotAWholeList) {
    std::string whole = FormatDrawList(5, {DrawListItem{}, DrawListItem{}});
    std::string noHeader = whole.substr(whole.find('\n') + 1);
    // The search starts before the final line break, so it finds the end of the line before the
    // last one, and the cut drops exactly the last sprite.
    std::string shortList = whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1);
    std::string badColour = whole;
    // A default item's colour is FFFFFFFF, so find lands on a colour field of the first sprite.
    badColour.replace(badColour.find("FFFFFFFF"), 8, "FFFFFFF");
    for (const std::string& text : {noHeader, shortList, badColour, std::string("drawlist frame=1 sprites=1\n1 2 3\n")}) {
        std::istringstream in(text);
        uint32_t frame = 0;
        std::vector<DrawListItem> items;
        EXPECT_FALSE(ParseDrawList(in, frame, items)) << text;
    }
}

// The runner records the title's frame and takes its picture; drawn again
// from the recording with the game's textures, the picture is the same.
TEST(DrawList, ARecordedFrameDrawnAgainGivesTheFramesPicture) {
    // A folder of this run's own: other test runs may run the same test.
    std::string pattern = testing::TempDir() + "tq2-drawlist-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so dir can be built from pattern only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string dir = pattern + "/";
    std::string command = std::string(TQ2_RUNNER) + " --frames 31 --folder " + dir + " --out " + dir +
                          " --drawlist 30 --shot 30 > /dev/null";
    // The recording is made by a separate process, so nothing left in this process's memory can
    // help the replay.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream list(dir + "drawlist-000030.txt");
    uint32_t frame = 0;
    std::vector<DrawListItem> items;
    ASSERT_TRUE(ParseDrawList(list, frame, items));
    EXPECT_EQ(frame, 30u);
    EXPECT_GT(items.size(), 3u);

    std::ifstream png(dir + "frame-000030.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    plat::Image shot;
    ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), shot));

    // The replay needs a platform, a window and a graphics device of its own before the game can
    // load its textures.
    headless::ResetAll();
    headless::SetFolder(dir);
    ASSERT_TRUE(CreateGameWindow(plat::CurrentInstance(), 1));
    ASSERT_TRUE(InitGraphics());
    GetGameMain().Init();  // every texture, as the game loads them
    plat::GraphicsDevice& device = *g_pD3DDevice;
    // The replay starts from opaque black and depth 1, so that pixels no sprite covers can be
    // compared as well.
    device.Clear(plat::kClearTarget | plat::kClearDepth, 0xFF000000u, 1.0f);
    std::vector<uint8_t> drawn;
    ReplayDrawList(items, &drawn);
    EXPECT_EQ(drawn.size(), items.size());
    // The loop below uses one index for both pixel arrays, so their sizes must agree first.
    ASSERT_EQ(shot.pixels.size(), static_cast<size_t>(device.Width() * device.Height()));
    // Differing pixels are counted rather than checked one by one, so a wrong picture gives one
    // failure with its extent.
    size_t differing = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i) differing += shot.pixels[i] != device.BackBuffer()[i];
    EXPECT_EQ(differing, 0u);
    std::filesystem::remove_all(pattern);
}

}  // namespace
