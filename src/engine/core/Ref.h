#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// The base of everything that a `Ref` can point to. It has an identity, so it is neither copied nor moved.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { ExpireRefs(); }

    /// From now on every `Ref` to this reads as none.
    void ExpireRefs() { *self = nullptr; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<Referable*> self = std::make_shared<Referable*>(this);
};

/// A pointer that does not own, and reads as none once its target is destroyed.
/// `T` need only be complete where a `Ref` is made from it, so a header can get by on a forward declaration.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Referable> Ref(U* pointer) : target(pointer) {
        if (pointer) life = static_cast<const Referable*>(pointer)->self;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

    [[nodiscard]] T* Get() const { return life && *life ? target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        assert(Get());
        return Get();
    }

    T& operator*() const { return *operator->(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<Referable*> life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
