#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace plat {

FileHandle OpenExistingFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    return fd < 0 ? kNoFile : fd;
}

FileHandle OpenOrCreateFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd < 0 ? kNoFile : fd;
}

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

bool ReplaceFileContents(const std::string& path, const void* data, size_t size) {
    std::string temp = path + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = WriteToFile(fd, data, size, done) && done == size;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace plat
