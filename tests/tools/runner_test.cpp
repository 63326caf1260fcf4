/*
 * Tests the headless runner at three depths: its script and argument parsers alone, whole runs
 * inside this process, and its executable started through a shell. RunRunner parses arguments,
 * runs the game into a memory stream and returns the printed text. RunExecutable collects the text
 * through a pipe and returns the exit code. Tests that compare whole state lines pin down both the
 * frame numbers and the frame at which a key or a stage takes effect.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tools/runner_core.h"
#include "tools/runner_script.h"

namespace {

// A time is a frame number, or milliseconds with the suffix ms. A key is a name, a single digit or
// a key code: 7 means the digit key, key::Digit0 + 7, while 90 is taken as the code itself. The
// comment and the empty line give no event, so ten lines make eight events.
TEST(RunnerScript, ReadsEveryKindOfLine) {
    std::istringstream in(
        "# a comment\n"
        "\n"
        "12 Z down\n"
        "250ms left up   # trailing comment\n"
        "3 F12 down\n"
        "4 90 up\n"
        "5 7 down\n"
        "600ms close\n"
        "7 focus-lost\n"
        "8 FOCUS-GAINED\n");
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseScript(in, events, error)) << error;
    ASSERT_EQ(events.size(), 8u);
    struct Expect {
        bool inMs;
        uint32_t at;
        ScriptEvent::Kind kind;
        int code;
        bool down;
    };
    const Expect expected[] = {
        {false, 12, ScriptEvent::Kind::Key, key::Z, true},
        {true, 250, ScriptEvent::Kind::Key, key::Left, false},
        {false, 3, ScriptEvent::Kind::Key, key::F12, true},
        {false, 4, ScriptEvent::Kind::Key, 90, false},
        {false, 5, ScriptEvent::Kind::Key, key::Digit0 + 7, true},
        {true, 600, ScriptEvent::Kind::Close, 0, false},
        {false, 7, ScriptEvent::Kind::FocusLost, 0, false},
        {false, 8, ScriptEvent::Kind::FocusGained, 0, false},
    };
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].inMs, expected[i].inMs);
        EXPECT_EQ(events[i].at, expected[i].at);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        // Close and focus events carry no key, so keyCode and down are compared for key events
        // alone.
        if (events[i].kind == ScriptEvent::Kind::Key) {
            EXPECT_EQ(events[i].keyCode, expected[i].code);
            EXPECT_EQ(events[i].down, expected[i].down);
        }
    }
}

TEST(RunnerScript, RefusesBadLinesByNumber) {
    for (const char* bad : {"Z down", "12 Z", "12 Z pressed", "12 nokey down", "12 256 down", "12ms", "x12 Z down",
                            "-3 Z down", "12 close now", "12 F13 down"}) {
        std::istringstream in(std::string("1 Z down\n") + bad + "\n");
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseScript(in, events, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// Runs the runner in-process and returns what it printed.
std::string RunRunner(const std::vector<std::string>& args, RunResult* result = nullptr) {
    RunnerOptions options;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns a string.
    EXPECT_TRUE(ParseRunnerArgs(args, options, error)) << error;
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    RunResult r = RunHeadless(options, out);
    // open_memstream sets buffer and size when the stream is flushed or closed, so the stream is
    // closed before the copy. The buffer then belongs to the caller, who frees it.
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    if (result) *result = r;
    return text;
}

TEST(Runner, RunsTheGameForTheAskedTimeAndEndsThroughTheWindowClose) {
    RunResult result;
    std::string text = RunRunner({"--ms", "10000"}, &result);
    EXPECT_EQ(text, "");  // nothing asked, nothing printed
    EXPECT_EQ(result.exitCode, 1);
    // The clock may pass the asked 10000 ms by at most 9 ms.
    EXPECT_GE(result.timeMs, 10000u);
    EXPECT_LT(result.timeMs, 10010u);
}

TEST(Runner, DeliversFrameTimedKeysRightAfterTheirFrame) {
    // Written to a file: the runner reads scripts from files.
    std::string path = testing::TempDir() + "runner_script_" + std::to_string(getpid()) + ".txt";
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("2 Z down\n4 Z up\n", f);
    std::fclose(f);
    // The press timed at frame 2 arrives after that frame, so code 90 first shows at frame 3; the
    // release timed at 4 shows at 5.
    std::string text = RunRunner({"--script", path, "--state", "1-5", "--fields", "frame,keys", "--frames", "5"});
    EXPECT_EQ(text,
              "state frame=1 keys=-\n"
              "state frame=2 keys=-\n"
              "state frame=3 keys=90\n"
              "state frame=4 keys=90\n"
              "state frame=5 keys=-\n");
}

TEST(Runner, EndsAfterTheAskedFrameAndPrintsEveryNthFrame) {
    RunResult result;
    std::string text = RunRunner({"--frames", "30", "--state-every", "10", "--fields", "frame"}, &result);
    EXPECT_EQ(text, "state frame=10\nstate frame=20\nstate frame=30\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_LE(result.frames, 31u);  // the closing pass may still run one frame
}

// The list covers missing and malformed values, zeros, a reversed range, unknown names and paths,
// and a directory given as the script. 24999975 is one frame above the limit accepted below.
TEST(Runner, RefusesWhatItCannotRead) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--ms"}, {"--ms", "ten"}, {"--frames", "0"}, {"--state", "3-1"}, {"--state-every", "0"},
             {"--fields", "nosuchfield"}, {"--folder", "/no/such/folder"}, {"--script", "/no/such/script"},
             {"--unknown", "1"}, {"--stage", "6"}, {"--stage", "0"}, {"--heroine", "4"}, {"--frames", "24999975"}, {"--frames", "999999999"}, {"--script", "/tmp"}}) {
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(ParseRunnerArgs(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    // The most frames a run takes: its time limit still fits.
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(ParseRunnerArgs({"--frames", "24999974"}, options, error)) << error;
    // This makes 999999960 ms; one more frame would make exactly 1000000000.
    EXPECT_EQ(options.runMs, 1000u + 40u * 24999974u);
}

TEST(Runner, StartsTheAskedStageWithTheAskedHeroine) {
    // The first state line still shows the game before the asked start; stage, heroine and room
    // have changed from frame 2 on.
    std::string out = RunRunner({"--frames", "3", "--stage", "22", "--heroine", "2", "--state", "1-3", "--fields",
                                 "frame,gamestate,stage,heroine,room"});
    // Text from the first "end " on is left out of the comparison. Without one, find gives npos
    // and substr keeps the whole text.
    EXPECT_EQ(out.substr(0, out.find("end ")),
              "state frame=1 gamestate=2 stage=0 heroine=1 room=0\n"
              "state frame=2 gamestate=6 stage=19 heroine=2 room=22\n"  // the house is entered from 19
              "state frame=3 gamestate=6 stage=19 heroine=2 room=22\n");
}

TEST(RunnerScript, ABadLongLineIsShownCut) {
    // The surplus word has 5000 letters, yet the message must stay below 120 characters and still
    // name its line.
    std::istringstream in("1 Z down " + std::string(5000, 'x') + "\n");
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseScript(in, events, error));
    EXPECT_NE(error.find("line 1"), std::string::npos);
    EXPECT_LT(error.size(), 120u) << error;
}

// The runner's executable, with what it printed on both streams (or on its
// standard error alone when standard output goes to `stdoutTo`).
int RunExecutable(const std::string& args, std::string& output, const std::string& stdoutTo = "") {
    // The shell applies redirections from left to right: standard error is tied to the pipe first,
    // so the later > moves standard output alone.
    std::string command = std::string(TQ2_RUNNER) + " " + args + " 2>&1";
    if (!stdoutTo.empty()) command += " >" + stdoutTo;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // Reading to the end before pclose keeps the child from blocking on a full pipe. The text is
    // appended, so callers clear output between runs.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    int status = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1, which matches neither 1 nor 2
    // below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunnerExecutable, AFailedOutputEndsWithCodeOneAndSaysWhy) {
    char folder[] = "/tmp/tq2_runner_out_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string output;
    // /proc takes no new file, not even from the superuser.
    EXPECT_EQ(RunExecutable(std::string("--frames 5 --folder ") + folder + " --out /proc --shot 3", output), 1);
    EXPECT_NE(output.find("the shot after frame 3 failed: No such file or directory"), std::string::npos) << output;
    output.clear();
    // Every write to /dev/full fails for lack of space, so standard output opens but cannot be
    // written.
    EXPECT_EQ(RunExecutable(std::string("--frames 5 --folder ") + folder + " --state 3", output, "/dev/full"), 1);
    EXPECT_NE(output.find("standard output could not be written"), std::string::npos) << output;
    output.clear();
    // Refused arguments give code 2, which tells them apart from the 1 of a failed output.
    EXPECT_EQ(RunExecutable(std::string("--frames 99999999 --folder ") + folder, output), 2);
    EXPECT_NE(output.find("at most 24999974"), std::string::npos) << output;
    rmdir(folder);
}

}  // namespace
