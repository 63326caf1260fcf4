#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <vector>

namespace plat {
namespace {

// Opens read-write and takes an exclusive lock, so a file held open by one
// handle cannot be opened by another at the same time.
// Only a regular file is taken: a FIFO, a device or a socket of that name is
// opened without blocking, seen for what it is and closed, as if missing.
FileHandle OpenUnshared(const std::string& path, int extraFlags) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | extraFlags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return kNoFile;
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0 ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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

namespace {

// A name beside `path` that no other file has: the pid, a counter and the
// clock mixed into six letters, tried again on a clash. O_EXCL never follows
// or reuses what is there, so a leftover file, folder or link of any name
// cannot stand in the way.
int CreateUniqueBeside(const std::string& path, std::string& name) {
    static uint32_t counter = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        uint64_t bits = (static_cast<uint64_t>(::getpid()) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
                        (static_cast<uint64_t>(++counter) * 0x9E3779B97F4A7C15ull);
        bits ^= bits >> 29;
        bits *= 0xBF58476D1CE4E5B9ull;
        bits ^= bits >> 32;
        std::string candidate = path + ".new-";
        for (int i = 0; i < 6; ++i, bits /= 26) candidate += static_cast<char>('a' + bits % 26);
        int fd;
        do {
            fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

std::string WriteReplacement(const std::string& path, const void* data, size_t size) {
    struct stat old{};
    bool exists = ::stat(path.c_str(), &old) == 0;
    // A file its owner made read-only stays as it is. The mode bits count,
    // not only access(): the superuser may write anything.
    if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)) return {};
    std::string temp;
    int fd = CreateUniqueBeside(path, temp);
    if (fd < 0) return {};
    // The new file keeps the old one's permissions.
    bool ok = !exists || !S_ISREG(old.st_mode) || ::fchmod(fd, old.st_mode & 07777) == 0;
    size_t done = 0;
    ok = ok && WriteToFile(fd, data, size, done) && done == size;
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
