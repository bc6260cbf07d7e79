#pragma once

#include <cstddef>
#include <limits>

/// The program replaces `operator new`, so that a test can count what a piece of code allocates, or refuse it memory.
namespace counted_new {

/// Each `operator new` so far.
inline long allocations = 0;

/// A larger allocation throws `std::bad_alloc`, as it would where the memory has run out.
inline std::size_t ceiling = std::numeric_limits<std::size_t>::max();

}  // namespace counted_new
