#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// An object of the Android run time, released with this handle. Every call throws a `std::exception` when it fails.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual int CallInt(std::string_view method) = 0;

    /// None when the method returns null.
    virtual std::unique_ptr<AndroidObject> CallObject(std::string_view method, std::string_view argument) = 0;
};

/// The port to the Android run time. Every call throws a `std::exception` when it fails.
class AndroidBridge {
public:
    /// The class whose static field "currentActivity" is the app's activity.
    static constexpr std::string_view PlayerClass = "engine.Player";

    virtual ~AndroidBridge() = default;

    virtual int StaticInt(std::string_view className, std::string_view field) = 0;

    /// None when the field is null.
    virtual std::unique_ptr<AndroidObject> StaticObject(std::string_view className, std::string_view field) = 0;
};

}  // namespace engine
