#pragma once

// How much of a file is read at a time.

#include <cstddef>

namespace tarnholt {

// How much of a save tree is read at a time. Memory stays bounded by this
// whatever the file's size; tests shrink it to put names across block edges.
struct ReadOptions {
    std::size_t blockSize = std::size_t{1} << 18;
    // Only the plain code, as on machines without vector instructions; the
    // tests run both.
    bool portableOnly = false;
};

}  // namespace tarnholt
