/*
 * Runs the application frame by frame for a test. Options are turned into files in the temporary
 * folder and application settings before the application is built; after that, steps go through a
 * short-lived tour player or straight to the application. What is logged meanwhile decides in the
 * destructor whether the test passes.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include "app/tour/ObjectAim.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UIDocument.h"
#include "support/WorldPixels.h"

namespace {

app::Options Prepare(const TempFolder& folder, const std::string& scene, const TestAppOptions& test) {
    for (const auto& [name, content] : test.files) folder.Write(name, content);

    app::Options options;
    // Text such as `{ "objects": [] }` is written to scene.json and its path is passed on; a
    // string without a brace is passed unchanged.
    options.scene = scene.find('{') == std::string::npos ? scene : folder.Write("scene.json", scene);
    // A name found in `files` becomes its path in the folder, and any other value goes through as
    // given.
    options.arRoom = test.files.contains(test.ar) ? folder.PathOf(test.ar) : test.ar;
    options.phone = test.phone;
    options.cameraClip = test.camera;
    options.size = test.size;
    options.headless = true;
    options.loopbackSound = test.loopbackSound;
    options.outFolder = folder.Path();
    return options;
}

}  // namespace

// `folder` and `log` are declared before `application`, so the folder exists when `Prepare` writes
// to it, and both outlive the application.
TestApp::TestApp(const std::string& scene, const TestAppOptions& options)
    : application(Prepare(folder, scene, options)) {
    RunFrames(1);
}

TestApp::~TestApp() {
    EXPECT_EQ(log.Count(engine::Log::ExceptionPrefix), 0) << testing::PrintToString(log.Lines(engine::LogLevel::Error));
}

void TestApp::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) application.RunFixedFrame();
}

void TestApp::RunSeconds(float seconds) {
    app::TourPlayer(application, log).Wait(seconds);
}

void TestApp::Play(std::string_view tourLines) {
    app::TourPlayer player(application, log);
    app::Tour(tourLines, "tour").Play(player);
}

void TestApp::TapAt(const engine::Vector3& worldPoint) {
    app::TourPlayer(application, log).Tap(engine::FractionOf(worldPoint));
}

engine::SceneObject& TestApp::Object(std::string_view path) const {
    engine::SceneObject* object = app::FindObject(path);
    // `Missing` doesn't return, so the dereference below never sees null.
    if (!object) Missing(path);
    return *object;
}

std::vector<std::string> TestApp::Texts() const {
    return Hud().VisibleTexts();
}

bool TestApp::Shows(std::string_view text) const {
    const std::vector<std::string> texts = Texts();
    // A part of a text is enough: "Box" is found in "Boxes: 3".
    return std::any_of(texts.begin(), texts.end(), [&](auto& shown) { return shown.find(text) != std::string::npos; });
}

engine::Image TestApp::Picture() const {
    return engine::CaptureScreen();
}

void TestApp::Missing(std::string_view what) {
    throw std::runtime_error("the scene has no " + std::string(what));
}
