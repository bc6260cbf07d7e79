// A program of its own, since it replaces `operator new`: elsewhere the sanitizers keep theirs.

#include "CountedNew.h"

#include <algorithm>
#include <cstdlib>
#include <new>

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++counted_new::allocations;
    if (size > counted_new::ceiling) return nullptr;
    return std::malloc(std::max(size, std::size_t{1}));
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
