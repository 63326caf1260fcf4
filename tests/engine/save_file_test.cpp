/*
 * Runs CSaveFile against real files, covering opening, creating, reading, writing in place,
 * closing and replacing as a whole. The fixture makes two new folders for each test, gives one to
 * the headless platform and works in the other, so the tests can check both where a file lands and
 * what else appears. Most tests prepare a file with WriteAll, act through CSaveFile, and then look
 * at the disk with ReadAll or std::filesystem rather than trusting the return value alone. One
 * test uses a child process to stop a replacement halfway.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/save_file.h"
#include "platform/files.h"
#include "platform/headless/headless.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tq2-save-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so it needs a mutable string.
    return fs::path(mkdtemp(pattern.data()));
}

// "The executable's folder" is one temporary folder; the working directory
// is another, so a file that lands in the wrong one shows.
class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        headless::ResetAll();
        exeFolder_ = MakeTempFolder();
        workFolder_ = MakeTempFolder();
        // Remembered before the change, because TearDown has to leave workFolder_ before deleting
        // it.
        oldWork_ = fs::current_path();
        fs::current_path(workFolder_);
        headless::SetFolder(exeFolder_.string());
    }
    void TearDown() override {
        // Leave first: if the current directory were deleted, fs::current_path() in the next SetUp
        // would fail.
        fs::current_path(oldWork_);
        fs::remove_all(exeFolder_);
        fs::remove_all(workFolder_);
    }
    bool WorkFolderEmpty() const { return fs::is_empty(workFolder_); }

    fs::path exeFolder_, workFolder_, oldWork_;
};

TEST_F(SaveFile, OpenFailsOnAMissingFileAndCreatesNothing) {
    CSaveFile file;
    EXPECT_FALSE(file.OpenSave());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(fs::is_empty(exeFolder_));
    EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(SaveFile, CreateMakesAnEmptyFileBesideTheExecutable) {
    CSaveFile file;
    EXPECT_TRUE(file.CreateSave());
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(fs::exists(exeFolder_ / "save"));
    EXPECT_EQ(fs::file_size(exeFolder_ / "save"), 0u);
    EXPECT_TRUE(WorkFolderEmpty());
    // Also shows that one object can open again after a Close.
    EXPECT_TRUE(file.OpenSave());  // now it exists
}

TEST_F(SaveFile, FixedNamesAreBareNamesWithoutExtension) {
    struct Case {
        // Member pointers let one loop body run each create and open pair; the names differ, so
        // the first open in each round finds no file.
        bool (CSaveFile::*create)();
        bool (CSaveFile::*open)();
        const char* name;
    };
    for (const Case& c : {Case{&CSaveFile::CreateSave, &CSaveFile::OpenSave, "save"},
                          Case{&CSaveFile::CreateScore, &CSaveFile::OpenScore, "score"},
                          Case{&CSaveFile::CreateIdentify, &CSaveFile::OpenIdentify, "identify"}}) {
        CSaveFile file;
        EXPECT_FALSE((file.*c.open)()) << c.name;
        EXPECT_TRUE((file.*c.create)()) << c.name;
        // Needed before the open below, since a file still held cannot be opened again.
        file.Close();
        EXPECT_TRUE(fs::exists(exeFolder_ / c.name)) << c.name;
        EXPECT_TRUE((file.*c.open)()) << c.name;
    }
}

TEST_F(SaveFile, WriteOverwritesFromTheStartAndKeepsTheTail) {
    WriteAll(exeFolder_ / "keyconfig", "abcdefgh");
    CSaveFile file;
    // Create on an existing file keeps its bytes and starts at offset 0: three bytes over
    // "abcdefgh" leave "defgh" in place.
    ASSERT_TRUE(file.Create("keyconfig"));
    uint32_t done = 0;
    EXPECT_TRUE(file.Write("XYZ", 3, &done));
    EXPECT_EQ(done, 3u);
    file.Close();
    EXPECT_EQ(ReadAll(exeFolder_ / "keyconfig"), "XYZdefgh");
}

TEST_F(SaveFile, ShortReadIsASuccessWithTheCountRead) {
    WriteAll(exeFolder_ / "save", "abc");
    CSaveFile file;
    ASSERT_TRUE(file.OpenSave());
    char buffer[16] = {};
    // Starts at a value the read cannot give, so a call that never sets the count fails the check.
    uint32_t done = 99;
    // Asks for 16 bytes where the file has 3; reaching the end early is not an error, and only the
    // count tells.
    EXPECT_TRUE(file.Read(buffer, sizeof buffer, &done));
    EXPECT_EQ(done, 3u);
    EXPECT_EQ(std::string(buffer, done), "abc");
}

TEST_F(SaveFile, ReadAndWriteFailWithoutAnOpenFile) {
    CSaveFile file;
    char buffer[4] = {};
    uint32_t done = 99;
    EXPECT_FALSE(file.Read(buffer, sizeof buffer, &done));
    // The count goes from 99 to 0 although the call fails.
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(file.Write(buffer, sizeof buffer, &done));
    EXPECT_FALSE(file.Open("save"));  // a failed open leaves it closed too
    EXPECT_FALSE(file.Read(buffer, sizeof buffer, &done));
}

TEST_F(SaveFile, AFileHeldOpenCannotBeOpenedAgain) {
    CSaveFile first, second;
    ASSERT_TRUE(first.CreateSave());
    // The hold works between two objects of the same process, against Create as well as Open, and
    // ends with Close.
    EXPECT_FALSE(second.OpenSave());
    EXPECT_FALSE(second.CreateSave());
    first.Close();
    EXPECT_TRUE(second.OpenSave());
}

TEST_F(SaveFile, AReadOnlyFileBehavesAsMissing) {
    if (geteuid() == 0) GTEST_SKIP() << "root opens read-only files for writing";
    WriteAll(exeFolder_ / "save", "abc");
    // Opening asks for write access too, so read permission alone is not enough.
    fs::permissions(exeFolder_ / "save", fs::perms::owner_read);
    CSaveFile file;
    EXPECT_FALSE(file.OpenSave());
}

TEST_F(SaveFile, ClosingTwiceNeverClosesSomeoneElsesDescriptor) {
    CSaveFile file;
    ASSERT_TRUE(file.CreateSave());
    EXPECT_TRUE(file.Close());
    // The next descriptor the process opens likely reuses the old number.
    int fds[2];
    // POSIX hands out the lowest free numbers, so a stale descriptor kept by the object would
    // probably name one of these pipe ends.
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_TRUE(file.Close());
    // F_GETFD gives -1 for a closed descriptor and changes nothing on an open one.
    EXPECT_NE(fcntl(fds[0], F_GETFD), -1);
    EXPECT_NE(fcntl(fds[1], F_GETFD), -1);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(SaveFile, ReplaceWritesTheWholeNewContents) {
    // Longer than the new text, so a tail left over, as Write leaves one, would show.
    WriteAll(exeFolder_ / "save", std::string(100, 'o'));
    CSaveFile file;
    EXPECT_TRUE(file.Replace("save", "new", 3));
    EXPECT_EQ(ReadAll(exeFolder_ / "save"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(exeFolder_), fs::directory_iterator()), 1);  // no temporary left
    EXPECT_TRUE(file.Replace("keyconfig", "k", 1));  // a missing file is created
    EXPECT_EQ(ReadAll(exeFolder_ / "keyconfig"), "k");
    EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(SaveFile, ReplaceKeepsTheOldFileWholeWhenTheProcessDiesBeforeTheRename) {
    const std::string old(65536, 'o');
    WriteAll(exeFolder_ / "save", old);
    const std::string path = (exeFolder_ / "save").string();
    // The unfinished replacement runs in a child, so the kill does not take the test runner with
    // it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string fresh(65536, 'n');
        // Only the first step of a replacement: the new bytes are written, but "save" is not yet
        // renamed over.
        plat::WriteReplacement(path, fresh.data(), fresh.size());
        raise(SIGKILL);  // dies between the two steps
        // Reached only if the signal does not kill; the parent then sees a normal exit and
        // WIFSIGNALED fails.
        _exit(0);
    }
    int status = 0;
    // Waits for the child to end, so the file is read only after its write is over.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadAll(path), old);
    // The next replace goes through beside the leftover temporary.
    CSaveFile file;
    EXPECT_TRUE(file.Replace("save", "n", 1));
    EXPECT_EQ(ReadAll(path), "n");
}

TEST_F(SaveFile, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
    fs::create_directory(exeFolder_ / "save");  // the rename over it fails
    // Gives the directory some content, so the check below can tell that it survived whole.
    fs::create_directory(exeFolder_ / "save" / "inside");
    CSaveFile file;
    EXPECT_FALSE(file.Replace("save", "new", 3));
    EXPECT_TRUE(fs::is_directory(exeFolder_ / "save" / "inside"));
    // The iterator does not descend, so "inside" is not counted and the single entry is "save"
    // itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(exeFolder_), fs::directory_iterator()), 1);
}

TEST_F(SaveFile, ReplaceKeepsTheOldFilesPermissions) {
    WriteAll(exeFolder_ / "save", "old");
    // Mode 0600 is narrower than the 0644 a new file commonly gets, so a replacement with default
    // permissions would show.
    fs::permissions(exeFolder_ / "save", fs::perms::owner_read | fs::perms::owner_write);
    CSaveFile file;
    ASSERT_TRUE(file.Replace("save", "new", 3));
    EXPECT_EQ(fs::status(exeFolder_ / "save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
