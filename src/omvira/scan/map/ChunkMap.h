#pragma once

#include <memory>
#include <optional>

#include "omvira/scan/map/FlatMap.h"
#include "omvira/scan/map/SurfaceChunk.h"

namespace omvira {

/// A sparse layer of the map: chunks that exist only where something was written, by `SurfaceChunk::ChunkOf`.
/// A chunk stays at its address until it is erased.
template <class Chunk>
class ChunkMap {
public:
    struct Entry {
        Vector2Int key;
        std::unique_ptr<Chunk> chunk;
    };

    [[nodiscard]] Chunk* Find(const Vector2Int& key) const {
        const Entry* entry = entries.Find(MapCells::KeyOf(key));
        return entry ? entry->chunk.get() : nullptr;
    }

    [[nodiscard]] Chunk* FindAround(const Vector2Int& cell) const { return Find(SurfaceChunk::ChunkOf(cell)); }

    Chunk& GetOrCreateChunk(const Vector2Int& key) {
        Entry& entry = entries[MapCells::KeyOf(key)];
        if (!entry.chunk) entry = {key, std::make_unique<Chunk>()};
        return *entry.chunk;
    }

    template <class Predicate>
    void EraseIf(Predicate shouldErase) {
        entries.EraseIf([&](const Entry& entry) { return shouldErase(*entry.chunk); },
                        [](const Entry& entry) { return MapCells::KeyOf(entry.key); });
    }

    void Clear() { entries.Clear(); }

    /// The cells that the chunks span; none without chunks.
    [[nodiscard]] std::optional<CellBounds> TryGetCellBounds() const {
        std::optional<CellBounds> all;
        for (const Entry& entry : *this) {
            const CellBounds one{SurfaceChunk::CellAt(entry.key, 0),
                                 SurfaceChunk::CellAt(entry.key, SurfaceChunk::CellCount - 1)};
            if (!all) all = one;
            all->Encapsulate(one);
        }
        return all;
    }

    [[nodiscard]] bool IsEmpty() const { return entries.Values().empty(); }
    [[nodiscard]] auto begin() const { return entries.Values().begin(); }
    [[nodiscard]] auto end() const { return entries.Values().end(); }

private:
    FlatMap<Entry> entries;
};

}  // namespace omvira
