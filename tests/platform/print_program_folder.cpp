// Helper of the platform tests: prints the folder the running program finds
// for itself.
#include <cstdio>

#include "platform/files.h"

int main() {
    std::printf("%s", plat::RunningProgramFolder().c_str());
    return 0;
}
