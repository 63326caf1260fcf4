// The runner draws the pixels only of the frames whose picture is asked for;
// the pictures it writes are the same as with every frame drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game_main.h"
#include "platform/headless/headless.h"
#include "tools/runner_core.h"

namespace {

std::string MakeFolder(const char* name) {
    std::string pattern = std::string("/tmp/tq2raster_") + name + "_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made != nullptr ? std::string(made) + "/" : std::string();
}

std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ShotName(uint32_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06u.png", frame);
    return name;
}

TEST(RunnerRaster, DrawsThePixelsOfTheAskedFramesOnly) {
    uint32_t base = GetGameMain().m_frameCount;  // frames go on counting between runs of a process
    std::string out = MakeFolder("counts");
    ASSERT_FALSE(out.empty());
    for (const char* raster : {"asked", "all"}) {
        SCOPED_TRACE(raster);
        base = GetGameMain().m_frameCount;
        RunnerOptions options;
        std::string error;
        ASSERT_TRUE(ParseRunnerArgs({"--frames", std::to_string(base + 20), "--shot", std::to_string(base + 10),
                                     "--out", out, "--raster", raster},
                                    options, error))
            << error;
        FILE* sink = std::tmpfile();
        RunResult result = RunHeadless(options, sink);
        std::fclose(sink);
        EXPECT_TRUE(result.outputsOk);
        EXPECT_FALSE(ReadBytes(out + ShotName(base + 10)).empty());
        // The loader's black frames and every frame but the asked one go
        // out without a picture; with --raster all none does.
        uint64_t presents = headless::PresentCount();
        EXPECT_GT(presents, 20u);
        EXPECT_EQ(headless::PresentsWithoutPicture(), std::string(raster) == "all" ? 0u : presents - 1);
    }
}

TEST(RunnerRaster, RefusesAnUnknownMode) {
    RunnerOptions options;
    std::string error;
    EXPECT_FALSE(ParseRunnerArgs({"--raster", "some"}, options, error));
}

// A stage started, paused, the pause menu and a confirmation opened: shots
// on the first frame, on frames right after skipped ones, on consecutive
// frames, and across the fades and screen slides, from two runs of the
// runner's executable, one drawing every frame.
TEST(RunnerRaster, ShotsAreTheSameBytesAsWithEveryFrameDrawn) {
    const std::vector<uint32_t> frames = {1, 2, 13, 31, 32, 75, 96, 140, 241, 251, 252, 300, 347};
    std::string shots;
    for (uint32_t f : frames) {
        if (!shots.empty()) shots += ',';
        shots += std::to_string(f);
    }
    std::string script = MakeFolder("script") + "script.txt";
    {
        std::ofstream s(script);
        for (auto [frame, key] : {std::pair{30, "Z"}, {95, "Z"}, {250, "P"}, {260, "Z"}, {290, "Up"}, {296, "Up"},
                                  {305, "Z"}}) {
            s << frame << " " << key << " down\n" << frame + 2 << " " << key << " up\n";
        }
    }
    std::string dirs[2] = {MakeFolder("asked"), MakeFolder("all")};
    const char* modes[2] = {"asked", "all"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(dirs[i].empty());
        std::string command = std::string("'") + TQ2_RUNNER + "' --frames 347 --folder '" + dirs[i] + "' --out '" +
                              dirs[i] + "' --script '" + script + "' --shot " + shots + " --raster " + modes[i] +
                              " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (uint32_t f : frames) {
        SCOPED_TRACE(f);
        std::vector<char> asked = ReadBytes(dirs[0] + ShotName(f));
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(asked == ReadBytes(dirs[1] + ShotName(f)));
    }
}

}  // namespace
