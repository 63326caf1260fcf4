// The game executable's entry. It reads no command line and no environment.
#include "engine/win_main.h"

int main() { return WinMain(plat::CurrentInstance(), 0, "", 1); }
