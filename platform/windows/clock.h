// The layer's clock in milliseconds: the real monotonic clock, or a manual
// clock that only moves when told to (tests, headless runs).
#pragma once

#include <cstdint>

namespace platform {

std::uint64_t ClockNowMs();
void ClockUseManual(bool manual);
bool ClockIsManual();
void ClockAdvance(std::uint64_t ms);

}  // namespace platform
