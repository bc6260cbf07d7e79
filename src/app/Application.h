#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/core/Subscription.h"

namespace engine {
class Scene;
class UIDocument;
}  // namespace engine

namespace omvira {
class OmviraManager;
}

namespace app {

class AssetLibrary;
class SceneFile;
struct Machine;

/// The whole app with one scene. The program, the tests and the benchmarks all run this; one exists at a time.
class Application {
public:
    static constexpr double FixedFrameSeconds = 1.0 / 30.0;

    /// Loads and wakes the scene; no frame has run yet. Throws a `FileError` for a bad file.
    explicit Application(app::Options runOptions);
    ~Application();

    /// One frame of `FixedFrameSeconds`, for a script. In a window it also takes that long, and ignores the user.
    void RunFixedFrame();

    /// Frames on the real clock, for a user.
    void RunUntilClosed();

    [[nodiscard]] bool IsClosed() const;

    [[nodiscard]] const app::Options& Options() const { return options; }
    [[nodiscard]] app::Machine& Machine() const { return *machine; }
    [[nodiscard]] engine::Scene& Scene() const { return *scene; }
    [[nodiscard]] omvira::OmviraManager& Manager() const;
    [[nodiscard]] UIDocument& HudDocument() const;
    /// The errors of the scene file that have been logged, each at its place, as the scene loaded.
    [[nodiscard]] int LessonMistakes() const;

private:
    void TakeWindowEvents();
    void ShowFrame();

    // In the order of their need: each may use those above it for all its life.
    app::Options options;
    std::unique_ptr<app::Machine> machine;
    std::unique_ptr<AssetLibrary> assets;
    std::unique_ptr<SceneFile> file;
    std::unique_ptr<engine::Scene> scene;
    Subscription drawing;
    bool isPaused = false;
};

}  // namespace app
