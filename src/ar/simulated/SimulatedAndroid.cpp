/*
 * Plays the few Android objects through which an app reads the API level and the thermal status.
 * The current activity hands out the power service, which reads the status. Bridge and handles
 * share one integer, so a new status shows at once in handles given out earlier. Unknown members
 * throw.
 */
#include "ar/simulated/SimulatedAndroid.h"

#include <stdexcept>
#include <string>

namespace ar {
namespace {

// Being marked as not returning lets methods that do nothing but refuse end without a return
// value.
[[noreturn]] void NoSuch(std::string_view member) {
    throw std::runtime_error("no such member: " + std::string(member));
}

class PowerService final : public AndroidObject {
public:
    explicit PowerService(std::shared_ptr<int> status) : thermalStatus(std::move(status)) {}

    int CallInt(std::string_view method) override {
        if (method != "getCurrentThermalStatus") NoSuch(method);
        return *thermalStatus;
    }

    std::unique_ptr<AndroidObject> CallObject(std::string_view method, std::string_view) override { NoSuch(method); }

private:
    std::shared_ptr<int> thermalStatus;
};

class Activity final : public AndroidObject {
public:
    explicit Activity(std::shared_ptr<int> status) : thermalStatus(std::move(status)) {}

    int CallInt(std::string_view method) override { NoSuch(method); }

    std::unique_ptr<AndroidObject> CallObject(std::string_view method, std::string_view argument) override {
        if (method != "getSystemService") NoSuch(method);
        // An unknown service gives null, whereas an unknown method throws.
        return argument == "power" ? std::make_unique<PowerService>(thermalStatus) : nullptr;
    }

private:
    std::shared_ptr<int> thermalStatus;
};

}  // namespace

int SimulatedAndroid::StaticInt(std::string_view className, std::string_view field) {
    // The message names the field even when it is the class that did not match.
    if (className != "android.os.Build$VERSION" || field != "SDK_INT") NoSuch(field);
    return apiLevel;
}

std::unique_ptr<AndroidObject> SimulatedAndroid::StaticObject(std::string_view className, std::string_view field) {
    if (className != PlayerClass || field != "currentActivity") NoSuch(field);
    return std::make_unique<Activity>(thermalStatus);
}

}  // namespace ar
