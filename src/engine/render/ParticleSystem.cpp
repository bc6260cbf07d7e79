/*
 * Works out from the frame clock alone which particles are in the air and where, and submits them
 * as instances of one cube. `Play` and `Stop` only note times; `Submit` derives the rest, so no
 * particle is stored between frames.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/authoring/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Time.h"

namespace engine {

void ParticleSystem::ListFields(Fields& fields) {
    fields("material", material);
    fields("size", size, {0.0f, 100.0f});
    fields("streak", streak, {0.001f, 1.0f});
    fields("count", count, {1.0f, 1000.0f});
    fields("fallSeconds", fallSeconds, {0.05f, 60.0f});
}

void ParticleSystem::Submit(DrawList& list) {
    if (forceOff || !material) return;

    // The particles leave the top at even steps, and each one's number decides where.
    const float step = fallSeconds / static_cast<float>(count);
    const float played = Time::Now() - playTime;
    // With 4 particles and a fall of 1 second, the step is 0.25; after 2 seconds, numbers 4 to 8
    // are drawn. Before the first has landed, the range starts at 0.
    const int oldest = std::max(0, CeilToInt((played - fallSeconds) / step));
    // After a stop no higher numbers appear, while `oldest` goes on rising until none are left.
    const int newest = FloorToInt(std::min(played, stopTime - playTime) / step);

    DrawItem item{PrimitiveMesh(Primitive::Cube).get(), material.get(), &overrides, Object().LocalToWorld()};
    for (int number = oldest; number <= newest; ++number) {
        // Seeding with the number gives a particle the same x and z in every frame.
        Random random(static_cast<std::uint64_t>(number));
        const float fallen = (played - static_cast<float>(number) * step) / fallSeconds;
        const Vector3 share{random.Range(-0.5f, 0.5f), 1.0f - fallen, random.Range(-0.5f, 0.5f)};
        item.instances.push_back(ComposeMatrix(share * size, Quaternion(), streak));
    }
    if (!item.instances.empty()) list.items.push_back(std::move(item));
}

Bounds ParticleSystem::WorldBounds() const {
    // The cubes are centred on their positions, so half a streak may stick out on each side.
    return Bounds::FromCenterAndSize(Axis::Up * (size.y / 2.0f), size + streak).Transformed(Object().LocalToWorld());
}

void ParticleSystem::Play() {
    if (IsPlaying()) return;
    playTime = Time::Now();
    stopTime = Infinity;
}

void ParticleSystem::Stop() {
    // A second call keeps the earlier time.
    stopTime = std::min(stopTime, Time::Now());
}

}  // namespace engine
