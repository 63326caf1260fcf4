#pragma once
// Millisecond clock. The counter is 32 bits and wraps; readers compare times
// by unsigned difference.
#include <cstdint>

namespace plat {

uint32_t TimeMs();

// Timer-resolution periods. Linux timers are fine-grained already, so these
// are accepted and do nothing; they stay so that the start-up reads as the
// game's own sequence.
void BeginTimerPeriod(uint32_t ms);
void EndTimerPeriod(uint32_t ms);

}  // namespace plat
