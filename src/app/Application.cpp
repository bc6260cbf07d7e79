/*
 * Builds the running app from its options and drives its frames. The constructor loads the scene
 * file and wakes the scene; after that a script steps it with fixed frames, or a user runs it on
 * the real clock. In a window the scene's `Drawing` event leads to `ShowFrame`, so running a frame
 * also shows it.
 */
#include "app/Application.h"

#include <chrono>
#include <thread>

#include "app/ArProviders.h"
#include "app/Composition.h"
#include "app/Locations.h"
#include "app/Machine.h"
#include "app/files/AssetLibrary.h"
#include "app/files/EngineAssets.h"
#include "app/files/SceneFile.h"
#include "engine/core/Files.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIDocument.h"
#include "omvira/core/OmviraManager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Keeps the loop from spinning where the display does not pace it.
constexpr Seconds ShortestFrame{1.0 / 120.0};

}  // namespace

Application::Application(app::Options runOptions) : options(std::move(runOptions)) {
    const std::string scenePath = Locations::SceneFile(options.scene);
    machine = std::make_unique<app::Machine>(options);
    assets = std::make_unique<AssetLibrary>();
    DefineEngineAssets(*assets, machine->videoPacing);
    file = std::make_unique<SceneFile>(scenePath, *assets, machine->Ports());
    // Comes before the scene is made, so that the ports it is given are taken with the provider in
    // place.
    if (!options.arRoom.empty()) {
        machine->arProvider = CreateArProvider(options.arRoom, scenePath, *file->config, *assets);
    }

    scene = std::make_unique<engine::Scene>(machine->Ports());
    Compose(*file, *machine);
    // Headless runs never subscribe, so their frames collect no draw list here.
    if (!options.headless) drawing = scene->Drawing.Subscribe([this] { ShowFrame(); });
    scene->Wake();
}

/// What this run read, a file that it must not replace, may be a file of the next run's own.
Application::~Application() {
    ForgetFilesRead();
}

void Application::RunFixedFrame() {
    if (options.headless) return scene->RunFrame(FixedFrameSeconds);

    const auto start = Clock::now();
    // The events are polled but dropped, so input cannot disturb the script.
    machine->window.PollEvents();
    scene->RunFrame(FixedFrameSeconds);
    std::this_thread::sleep_until(start + Seconds(FixedFrameSeconds));
}

void Application::RunUntilClosed() {
    for (auto last = Clock::now(); !IsClosed();) {
        std::this_thread::sleep_until(last + ShortestFrame);
        const auto now = Clock::now();
        TakeWindowEvents();
        if (!isPaused) scene->RunFrame(Seconds(now - last).count());
        // Moves on while paused too, so the first frame after a minimised window is restored does
        // not get all the time spent away.
        last = now;
    }
}

bool Application::IsClosed() const {
    return machine->window.WantsToClose();
}

omvira::OmviraManager& Application::Manager() const {
    return *scene->Find<omvira::OmviraManager>(Lookup::IncludeInactive);
}

UIDocument& Application::HudDocument() const {
    return *scene->Find<UIDocument>(Lookup::IncludeInactive);
}

int Application::LessonMistakes() const {
    return file->MistakesTold();
}

void Application::TakeWindowEvents() {
    for (const InputEvent& event : machine->window.PollEvents()) scene->Input().Push(event);
    // Goes on only when the window's state has changed, so the scene is told once for each change.
    if (isPaused == machine->window.IsMinimized()) return;
    isPaused = !isPaused;
    scene->SetPaused(isPaused);
}

void Application::ShowFrame() {
    machine->graphics.Draw(DrawList::Collect());
    machine->graphics.Present();
}

}  // namespace app
