/*
 * A linear congruential generator over one shared state, wrapping at 32 bits.
 */
#include "platform/random.h"

namespace plat {
namespace {
uint32_t g_randomState = 1;
}

void SeedRandom(uint32_t seed) { g_randomState = seed; }

int Random() {
    g_randomState = g_randomState * 214013u + 2531011u;
    // Keeps bits 16..30: seed 1 steps to 2745024, giving 41.
    return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

}  // namespace plat
