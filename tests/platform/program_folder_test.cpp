/*
 * Runs a helper program that prints its own folder, once from a path of at least 400 characters
 * and once with that deep folder as working directory, expecting the program's folder plus a
 * slash.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Runs a program from another working directory and returns what it printed.
std::string Output(const fs::path& program, const fs::path& workFolder) {
    std::string command = "cd '" + workFolder.string() + "' && '" + program.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // pclose waits for the shell and returns its status, so a failed cd, which skips the program,
    // is caught here too.
    EXPECT_EQ(pclose(pipe), 0);
    return out;
}

TEST(ProgramFolder, IsTheExecutablesFolderOfAnyLengthWhateverTheWorkingDirectory) {
    std::string pattern = (fs::temp_directory_path() / "tq2-folder-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs the string's own writable
    // buffer.
    fs::path base(mkdtemp(pattern.data()));
    // Well past 260 characters, in folders of ordinary length.
    fs::path deep = base;
    for (int i = 0; deep.string().size() < 400; ++i) deep /= "folder-of-the-game-" + std::to_string(i);
    fs::create_directories(deep);
    fs::copy_file(TQ2_PRINT_PROGRAM_FOLDER, deep / "program");
    fs::permissions(deep / "program", fs::perms::owner_all);

    EXPECT_EQ(Output(deep / "program", base), deep.string() + "/");
    EXPECT_EQ(Output(TQ2_PRINT_PROGRAM_FOLDER, deep), fs::path(TQ2_PRINT_PROGRAM_FOLDER).parent_path().string() + "/");
    fs::remove_all(base);
}

}  // namespace
