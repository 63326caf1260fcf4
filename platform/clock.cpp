/*
 * Satisfies paired timer calls with empty bodies, so their order is irrelevant.
 */
#include "platform/clock.h"

namespace plat {

void BeginTimerPeriod(uint32_t) {}
void EndTimerPeriod(uint32_t) {}

}  // namespace plat
