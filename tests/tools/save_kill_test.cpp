// The runner's executable, saving again and again (the options left over and
// over), killed at random moments: "save" and "keyconfig" are each always a
// whole file the game wrote, never a cut or empty one.
// TQ2_KILL_RUNS sets the number of kills (default 25).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "game/save_data.h"

namespace {

namespace fs = std::filesystem;

std::string Press(uint32_t frame, const char* key) {
    return std::to_string(frame) + " " + key + " down\n" + std::to_string(frame + 2) + " " + key + " up\n";
}

// From the title into the options, then every 110 frames: the difficulty one
// step left, out with X (a save), back in with Z. The script lasts far longer
// than the kill window, so that no run ends before its kill on a busy machine
// (the start-up measured at the beginning may be slower than a later one).
constexpr int kCycles = 2000;
constexpr uint32_t kFrames = 40 + 110 * kCycles;
std::string SavingScript() {
    std::string s = Press(24, "Down") + Press(30, "Down") + Press(40, "Z");
    for (uint32_t i = 0, t = 40; i < kCycles; ++i, t += 110) {
        s += Press(t + 50, "Left") + Press(t + 60, "X") + Press(t + 110, "Z");
    }
    return s;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t StartRunner(const std::string& folder, const std::string& script, uint32_t frames) {
    pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        std::string count = std::to_string(frames);
        execl(TQ2_RUNNER, TQ2_RUNNER, "--frames", count.c_str(), "--folder", folder.c_str(), "--script",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

double SecondsOf(const std::string& folder, const std::string& script, uint32_t frames) {
    auto start = std::chrono::steady_clock::now();
    Wait(StartRunner(folder, script, frames));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A "save" the game wrote: the record defaults but for a difficulty of 0-2.
bool IsWholeSave(const std::string& bytes) {
    CSaveData expected;
    if (bytes.size() != CSaveData::kSize) return false;
    int difficulty = static_cast<uint8_t>(bytes[save_record::kDifficulty]);
    if (difficulty > 2) return false;
    expected.SetInt(save_record::kDifficulty, difficulty);
    return bytes == std::string(reinterpret_cast<const char*>(expected.m_buffer), CSaveData::kSize);
}

TEST(SaveKill, TheFilesAreAlwaysTheOldOrTheNewWholeFile) {
    int runs = 25;
    if (const char* env = std::getenv("TQ2_KILL_RUNS")) runs = std::max(1, std::atoi(env));
    char pattern[] = "/tmp/tq2_kill_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    const std::string script = folder + "script.txt";
    std::ofstream(script) << SavingScript();

    // One whole run makes both files; its keyconfig never changes after.
    const double startUp = SecondsOf(folder, script, 45);
    SecondsOf(folder, script, 200);
    ASSERT_TRUE(IsWholeSave(ReadAll(folder + "save")));
    const std::string keyconfig = ReadAll(folder + "keyconfig");
    ASSERT_EQ(keyconfig.size(), CSaveData::kSize);

    std::mt19937 random(1234);
    // A save takes a few milliseconds of disk flushes, the frames between two
    // saves a fraction of that: kills land in saves more often than not.
    std::uniform_real_distribution<double> moment(startUp, startUp + 0.4);
    int wholeFiles = 0, midSave = 0;
    for (int run = 0; run < runs; ++run) {
        size_t leftoversBefore = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            leftoversBefore += entry.path().string().find(".new-") != std::string::npos;
        }
        pid_t child = StartRunner(folder, script, kFrames);
        double delay = moment(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        kill(child, SIGKILL);
        int status = Wait(child);
        EXPECT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended before its kill";
        bool ok = IsWholeSave(ReadAll(folder + "save")) && ReadAll(folder + "keyconfig") == keyconfig;
        EXPECT_TRUE(ok) << "run " << run << ": a damaged settings file after a kill at " << delay << " s";
        wholeFiles += ok;
        size_t leftovers = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            leftovers += entry.path().string().find(".new-") != std::string::npos;
        }
        midSave += leftovers > leftoversBefore;
    }
    std::printf("kill test: %d of %d kills left both files whole; %d killed while a new file was being written\n",
                wholeFiles, runs, midSave);
    fs::remove_all(pattern);
}

}  // namespace
