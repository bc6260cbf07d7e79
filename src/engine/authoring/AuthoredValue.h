#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/Forward.h"
#include "engine/math/Color.h"

namespace engine {

/// The numbers that a field accepts, both ends included. The default only keeps out what no scene can mean.
struct Limits {
    float min = -100000.0f;
    float max = 100000.0f;
    bool excludesMin = false;  ///< "above min", as for a width that must not be 0

    [[nodiscard]] constexpr bool Admits(float value) const { return !FallsShort(value) && value <= max; }
    /// Below the lower end, which is all that some rules set.
    [[nodiscard]] constexpr bool FallsShort(float value) const { return excludesMin ? value <= min : value < min; }
};

/// How a text that the lesson shows is drawn: as it is written, or with the tags that `ParseRichText` reads.
enum class TextMarkup { None, Rich };

/// One value in an author's file. Asking it for what it is not throws a `FileError` that names its place.
class AuthoredValue {
public:
    virtual ~AuthoredValue() = default;

    [[nodiscard]] virtual bool IsNull() const = 0;
    virtual bool AsBool() = 0;
    virtual int AsInt(Limits limits) = 0;
    virtual float AsFloat(Limits limits) = 0;
    virtual std::string AsText() = 0;
    /// A text that the lesson shows. A file's reader may warn of what would not show as it is written.
    virtual std::string AsShownText(TextMarkup /*markup*/) { return AsText(); }
    virtual Color AsColor() = 0;

    /// The index of the word that it is.
    virtual std::size_t AsChoice(std::span<const std::string_view> words) = 0;

    /// A list of exactly `numbers.size()` numbers.
    virtual void AsNumbers(std::span<float> numbers, Limits limits) = 0;

    virtual void AsList(const std::function<void(AuthoredValue&)>& readEntry) = 0;

    /// A key that `listFields` does not name is refused.
    virtual void AsRecord(const std::function<void(Fields&)>& listFields) = 0;

    /// The scene object that it names by path. Every object and component stands before any field is read.
    virtual SceneObject& AsObject() = 0;

    /// The asset of that type (texture, material, prefab, clip and so on) that it names or describes.
    virtual std::shared_ptr<void> AsAsset(std::type_index type) = 0;

    /// `expected` completes the sentence "expected ...".
    [[noreturn]] virtual void Refuse(std::string_view expected) = 0;
};

}  // namespace engine
