#pragma once

#include <utility>
#include <vector>

#include "omvira/geometry/Loop.h"

namespace omvira {

/// Keeps the storage of loops that are done with, so that building outlines again and again allocates nothing.
class LoopPool {
public:
    /// Appends an empty loop to `loops`.
    Loop& AddTo(std::vector<Loop>& loops) {
        if (free.empty()) return loops.emplace_back();
        loops.push_back(std::move(free.back()));
        free.pop_back();
        return loops.back();
    }

    void Remove(std::vector<Loop>& loops, size_t index) {
        loops[index].clear();
        free.push_back(std::move(loops[index]));
        loops.erase(loops.begin() + index);
    }

    /// Empties `loops`. The first loop is the first to be handed out again: it will likely need the same room.
    void Recycle(std::vector<Loop>& loops) {
        while (!loops.empty()) Remove(loops, loops.size() - 1);
    }

    /// Makes `target` a copy of `source`.
    void Copy(LoopsView source, std::vector<Loop>& target) {
        Recycle(target);
        for (const Loop& loop : source) AddTo(target) = loop;
    }

private:
    std::vector<Loop> free;
};

}  // namespace omvira
