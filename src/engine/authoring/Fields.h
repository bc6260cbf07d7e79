#pragma once

#include <optional>
#include <vector>

#include "engine/authoring/AuthoredValue.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a component or record names its authored fields to, once. Reading a file is driven by that list:
///
///     void ListFields(Fields& fields) override {
///         fields("doorWidth", doorWidth, {0.5f, 10.0f});
///         fields("insideWorld", insideWorld);
///     }
///
/// A field is a flag, number, text, vector, colour, enumeration (see `Names`), record (it has `ListFields`), shared
/// asset, `Ref` to an object or component, or a list or optional of those. One that the file leaves out keeps its
/// value.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& field, Limits limits = {}) {
        if (AuthoredValue* value = Find(name)) Read(*value, field, limits);
    }

    /// A field that the file must give.
    template <class T>
    void Require(std::string_view name, T& field, Limits limits = {}) {
        Read(Get(name), field, limits);
    }

    /// A text that the lesson shows, drawn with that markup.
    void ShownText(std::string_view name, std::string& field, TextMarkup markup) {
        if (AuthoredValue* value = Find(name)) field = value->AsShownText(markup);
    }

    /// None when the file leaves the field out. The value is valid until the next call.
    virtual AuthoredValue* Find(std::string_view name) = 0;

    /// Like `Find`, but refuses a record that leaves the field out.
    virtual AuthoredValue& Get(std::string_view name) = 0;

    static void Read(AuthoredValue& value, bool& field, Limits) { field = value.AsBool(); }
    static void Read(AuthoredValue& value, int& field, Limits limits) { field = value.AsInt(limits); }
    static void Read(AuthoredValue& value, float& field, Limits limits) { field = value.AsFloat(limits); }
    static void Read(AuthoredValue& value, std::string& field, Limits) { field = value.AsText(); }

    template <int N>
    static void Read(AuthoredValue& value, VectorN<N>& field, Limits limits) {
        std::array<float, N> numbers{};
        value.AsNumbers(numbers, limits);
        for (int i = 0; i < N; ++i) field[i] = numbers[i];
    }

    static void Read(AuthoredValue& value, Color& field, Limits) { field = value.AsColor(); }

    template <class T>
    static void Read(AuthoredValue& value, T& field, Limits) {
        if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(value.AsChoice(NamesOf(field)));
        } else {
            value.AsRecord([&](Fields& fields) { field.ListFields(fields); });
        }
    }

    template <class T>
    static void Read(AuthoredValue& value, std::vector<T>& field, Limits limits) {
        field.clear();
        value.AsList([&](AuthoredValue& entry) { Read(entry, field.emplace_back(), limits); });
    }

    template <class T>
    static void Read(AuthoredValue& value, std::optional<T>& field, Limits limits) {
        field.reset();
        if (!value.IsNull()) Read(value, field.emplace(T{}), limits);
    }

    template <class T>
    static void Read(AuthoredValue& value, std::shared_ptr<T>& field, Limits) {
        field = value.IsNull() ? nullptr : std::static_pointer_cast<T>(value.AsAsset(typeid(T)));
    }

    static void Read(AuthoredValue& value, Ref<SceneObject>& field, Limits) {
        field = value.IsNull() ? nullptr : &value.AsObject();
    }

    template <class T>
    static void Read(AuthoredValue& value, Ref<T>& field, Limits) {
        field = nullptr;
        if (value.IsNull()) return;
        field = value.AsObject().GetComponent<T>();
        if (!field) value.Refuse("an object that has a " + ComponentName(typeid(T)));
    }
};

}  // namespace engine
