#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/LogRecorder.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

struct TestAppOptions {
    std::string ar;  ///< as `--ar` takes it, or the name of one of `files`
    bool phone = false;
    std::string camera;
    bool loopbackSound = false;  ///< the mix can be had from the machine's `audio`
    engine::Vector2Int size{1280, 720};

    /// Written beside a scene that is given as text: name, then content.
    std::map<std::string, std::string> files;
};

/// The whole app, headless and in this process. A logged exception fails the test.
///
///     TestApp app(R"({ "objects": [ { "name": "Box", "primitive": "cube" } ] })", {.phone = true});
///     app.Play(R"(tap "Box"
///                 expect "Box")");
class TestApp {
public:
    /// `scene` is JSON text (it has a brace), a shipped scene's name or a path. The first frame has run on return.
    explicit TestApp(const std::string& scene, const TestAppOptions& options = {});
    ~TestApp();

    void RunFrames(int count);
    void RunSeconds(float seconds);

    /// Lines of a tour. A step that fails throws, and so ends the test with its message.
    void Play(std::string_view tourLines);
    /// Taps where the camera shows that point.
    void TapAt(const engine::Vector3& worldPoint);

    [[nodiscard]] app::Application& Application() { return application; }
    [[nodiscard]] omvira::OmviraManager& Manager() const { return application.Manager(); }
    [[nodiscard]] engine::UIDocument& Hud() const { return application.HudDocument(); }

    /// The newest active object of that name, or whose path ends so. Throws when there is none.
    [[nodiscard]] engine::SceneObject& Object(std::string_view path) const;

    /// The first component of that type, active or not. Throws when there is none.
    template <class T>
    [[nodiscard]] T& Find() const {
        T* component = application.Scene().Find<T>(engine::Lookup::IncludeInactive);
        if (!component) Missing(engine::ComponentName(typeid(T)));
        return *component;
    }

    [[nodiscard]] std::vector<std::string> Texts() const;
    /// A visible HUD text contains it.
    [[nodiscard]] bool Shows(std::string_view text) const;

    [[nodiscard]] const app::LogRecorder& Log() const { return log; }
    [[nodiscard]] bool HasLogged(std::string_view text) const { return log.Count(text) > 0; }

    /// The frame as it stands, HUD included; bottom row first.
    [[nodiscard]] engine::Image Picture() const;

    /// Holds the scene's files, and takes photos, pictures and reports.
    [[nodiscard]] const TempFolder& Folder() const { return folder; }

private:
    [[noreturn]] static void Missing(std::string_view what);

    TempFolder folder;
    app::LogRecorder log;
    app::Application application;
};
