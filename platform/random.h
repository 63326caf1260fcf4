#pragma once
// The game's random generator: 0..kRandomMax, seeded by the game, the same
// sequence on every machine.
#include <cstdint>

namespace plat {

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);
int Random();

}  // namespace plat
