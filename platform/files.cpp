#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace plat {
namespace {

// Opens read-write and takes an exclusive lock, so a file held open by one
// handle cannot be opened by another at the same time.
FileHandle OpenUnshared(const std::string& path, int extraFlags) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | extraFlags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return kNoFile;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kNoFile;
    }
    return fd;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace

std::string RunningProgramFolder() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(n));
            return FolderOf(path);
        }
        buffer.resize(buffer.size() * 2);  // cut short: try again with more room
    }
}

FileHandle OpenExistingFile(const std::string& path) { return OpenUnshared(path, 0); }

FileHandle OpenOrCreateFile(const std::string& path) { return OpenUnshared(path, O_CREAT); }

bool ReadFromFile(FileHandle file, void* buffer, size_t size, size_t& done) {
    done = 0;
    if (file == kNoFile) return false;
    ssize_t n;
    do {
        n = ::read(file, buffer, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return false;
    done = static_cast<size_t>(n);
    return true;
}

bool WriteToFile(FileHandle file, const void* data, size_t size, size_t& done) {
    done = 0;
    if (file == kNoFile) return false;
    const char* p = static_cast<const char*>(data);
    while (done < size) {
        ssize_t n = ::write(file, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void CloseFile(FileHandle file) {
    if (file != kNoFile) ::close(file);
}

std::string WriteReplacement(const std::string& path, const void* data, size_t size) {
    std::string temp = path + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return {};
    size_t done = 0;
    bool ok = WriteToFile(fd, data, size, done) && done == size;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

bool CommitReplacement(const std::string& replacement, const std::string& path) {
    if (replacement.empty()) return false;
    if (::rename(replacement.c_str(), path.c_str()) != 0) {
        ::unlink(replacement.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool ReplaceFileContents(const std::string& path, const void* data, size_t size) {
    return CommitReplacement(WriteReplacement(path, data, size), path);
}

}  // namespace plat
