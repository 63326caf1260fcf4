// The headless runner's screenshots: the presented picture as a PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/image.h"
#include "tools/runner_core.h"

namespace {

// Goes through the same argument parsing and run as the tool, and asks for the picture of frame 12
// in a run of 12 frames, so the last frame must still be written.
TEST(RunnerShot, WritesThePresentedPictureAtTheAskedFrame) {
    std::string dir = testing::TempDir();
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(ParseRunnerArgs({"--frames", "12", "--shot", "12", "--out", dir}, options, error)) << error;
    FILE* out = std::tmpfile();
    RunResult result = RunHeadless(options, out);
    std::fclose(out);
    EXPECT_TRUE(result.outputsOk);
    // The frame number in the file name is padded to six digits.
    std::ifstream file(dir + "/frame-000012.png", std::ios::binary);
    ASSERT_TRUE(file);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    plat::Image image;
    ASSERT_TRUE(plat::DecodePng(bytes.data(), bytes.size(), image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
    // The saved picture must be opaque throughout, whatever alpha the blending left behind.
    for (uint32_t p : image.pixels) ASSERT_EQ(p >> 24, 0xFFu);
}

}  // namespace
