#pragma once
// Files beside the executable.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

// The executable's folder, ending in '/'. Found without a length limit. The
// headless backend answers the folder the test or runner names.
std::string ExecutableFolder();
// The running program's own folder from /proc/self/exe, ending in '/', of any
// length; empty when it cannot be read. The SDL backend's ExecutableFolder.
std::string RunningProgramFolder();

using FileHandle = int;
constexpr FileHandle kNoFile = -1;

// Opens an existing file for reading and writing; kNoFile when it does not
// exist, is not a regular file (a FIFO, a folder, a device) or cannot be
// opened read-write. Opening never blocks. The file is not shared: while one
// handle has it open, every other open of it fails.
FileHandle OpenExistingFile(const std::string& path);
// Opens a file for reading and writing, creating it empty when missing;
// never truncates. Not shared either.
FileHandle OpenOrCreateFile(const std::string& path);
// One read or write at the current position; true when the call succeeded
// (the count may be short).
bool ReadFromFile(FileHandle file, void* buffer, size_t size, size_t& done);
bool WriteToFile(FileHandle file, const void* data, size_t size, size_t& done);
void CloseFile(FileHandle file);

// Replaces a file's whole contents safely: writes a temporary file of a
// unique name beside it, flushes it to disk and renames it over the old one.
// The old file is never opened: it stays whole when anything fails, and
// whichever moment the process dies at, the file is the old or the new one.
// False, and nothing changed, when the old file is read-only (its owner's
// choice), the folder cannot take a new file, or a write fails.
bool ReplaceFileContents(const std::string& path, const void* data, size_t size);
// Its two steps: the temporary file beside `path` with the new contents,
// flushed to disk (its path; empty on failure, when nothing is left behind),
// and the rename of that file over `path` (the temporary is removed when it
// fails).
std::string WriteReplacement(const std::string& path, const void* data, size_t size);
bool CommitReplacement(const std::string& replacement, const std::string& path);

}  // namespace plat
