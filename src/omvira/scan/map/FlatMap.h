#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace omvira {

/// Fibonacci hashing: the top `bits` bits of the key times 2⁶⁴ over the golden ratio.
constexpr std::size_t HashSlot(std::uint64_t key, int bits) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> (64 - bits));
}

/// A hash map for the scan's inner loops. The values lie in one array, in the order they were added, behind an
/// open-addressing table whose slots expire with a stamp. So clearing touches no slot, and nothing is allocated
/// once the map has been as full before. Adding a value may move the others.
template <class Value>
class FlatMap {
public:
    [[nodiscard]] const Value* Find(std::uint64_t key) const {
        const Slot& slot = slots[SlotOf(key)];
        return slot.stamp == stamp ? &values[slot.index] : nullptr;
    }

    /// Adds a default value when the key is new.
    Value& operator[](std::uint64_t key) {
        const std::size_t at = SlotOf(key);
        return slots[at].stamp == stamp ? values[slots[at].index] : Add(key, at);
    }

    void Clear() {
        values.clear();
        if (++stamp != 0) return;
        std::fill(slots.begin(), slots.end(), Slot{});
        stamp = 1;
    }

    /// Keeps the order of what stays. `keyOf` gives a value's key again.
    template <class Predicate, class KeyOf>
    void EraseIf(Predicate shouldErase, KeyOf keyOf) {
        if (std::erase_if(values, shouldErase) == 0) return;
        std::fill(slots.begin(), slots.end(), Slot{});
        for (std::uint32_t index = 0; index < values.size(); ++index) {
            const std::uint64_t key = keyOf(values[index]);
            slots[SlotOf(key)] = {key, stamp, index};
        }
    }

    [[nodiscard]] const std::vector<Value>& Values() const { return values; }

private:
    static constexpr int InitialBits = 4;
    static constexpr std::size_t SlotsPerValue = 4;  ///< at least; so sparse that a probe rarely takes a second step

    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t stamp = 0;
        std::uint32_t index = 0;
    };

    /// The key's slot, or the free one where it belongs.
    [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const {
        std::size_t at = HashSlot(key, bits);
        while (slots[at].stamp == stamp && slots[at].key != key) at = (at + 1) & (slots.size() - 1);
        return at;
    }

    Value& Add(std::uint64_t key, std::size_t at) {
        slots[at] = {key, stamp, static_cast<std::uint32_t>(values.size())};
        values.emplace_back();
        if (values.size() * SlotsPerValue > slots.size()) Grow();
        return values.back();
    }

    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        ++bits;
        for (const Slot& slot : old) {
            if (slot.stamp == stamp) slots[SlotOf(slot.key)] = slot;
        }
    }

    std::vector<Value> values;
    std::vector<Slot> slots = std::vector<Slot>(std::size_t{1} << InitialBits);
    int bits = InitialBits;
    std::uint32_t stamp = 1;
};

}  // namespace omvira
