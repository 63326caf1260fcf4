// The real machine's system services: clock, single-instance lock, the
// executable's folder and the message box.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window.h"

namespace plat {

uint32_t TimeMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

InstanceHandle CurrentInstance() { return static_cast<InstanceHandle>(getpid()); }

// The lock file lives in the user's own runtime folder when there is one,
// else in /tmp under a per-user name. A file there that belongs to someone
// else is not used: nobody else can keep the game from starting.
bool AcquireSingleInstance(const char* name) {
    uid_t uid = getuid();
    std::string folder = "/run/user/" + std::to_string(uid);
    struct stat info {};
    bool ownFolder = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
    std::string path = ownFolder ? folder + "/" + name + ".lock" : "/tmp/" + std::string(name) + "-" + std::to_string(uid) + ".lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no lock possible: do not refuse to start
    if (::fstat(fd, &info) != 0 || info.st_uid != uid) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true;  // the descriptor stays open, and the lock held, until exit
}

std::string ExecutableFolder() { return RunningProgramFolder(); }

void ShowMessageBox(WindowHandle owner, const char* text, const char* caption) {
    SDL_Window* window = owner ? SDL_GetWindowFromID(static_cast<Uint32>(owner)) : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window);
}

}  // namespace plat
