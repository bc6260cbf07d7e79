#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class TestApp;

namespace app {

/// Something that the app holds, and of which it would hold ever more if it leaked.
struct Holding {
    std::string_view name;
    long amount = 0;
    long leeway = 0;  ///< by how much it may rise for what is made on first use, or is in use just now
};

std::vector<Holding> CountHoldings(TestApp& app);

/// What the heap holds now, as the C library or the sanitizer counts it.
std::size_t HeapBytes();

}  // namespace app
