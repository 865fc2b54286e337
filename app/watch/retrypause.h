// How long to wait before a save that could not be read is read again.
#pragma once

#include <algorithm>
#include <chrono>

namespace tarnholt {

// The pause before the next try after `failedTries` failed reads in a row:
// `first` after the first, doubled after each further one, never more than
// `longest`. A game still writing is read again soon; a save that stays
// broken costs one read every `longest`.
constexpr std::chrono::milliseconds retryPause(int failedTries,
                                               std::chrono::milliseconds first = std::chrono::milliseconds{500},
                                               std::chrono::milliseconds longest = std::chrono::seconds{8}) {
    const std::chrono::milliseconds cap = std::max(longest, std::chrono::milliseconds{1});
    std::chrono::milliseconds pause = std::clamp(first, std::chrono::milliseconds{1}, cap);
    for (int tries = 1; tries < failedTries && pause < cap; ++tries) pause *= 2;
    return std::min(pause, cap);
}

}  // namespace tarnholt
