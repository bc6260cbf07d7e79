/*
 * Plays a text as a scene file and sorts the outcome into played, refused or faulty. The
 * constructor links the shipped scenes and the assets into a temporary folder; each trial then
 * overwrites the same file there and starts the application on it headless. A refusal that names a
 * place comes back as a message, while other exceptions, thrown or only logged, leave as
 * exceptions. Trials on one object share that file, so they must run one after another.
 */
#include "fuzz/SceneTrial.h"

#include <filesystem>

#include "app/Application.h"
#include "app/Locations.h"
#include "app/LogRecorder.h"
#include "app/tour/Tour.h"
#include "app/tour/TourPlayer.h"
#include "engine/core/FileError.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIDocument.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace app;

constexpr std::string_view TrialFolder = "scenes/trial";
constexpr std::string_view TrialFile = "scenes/trial/trial.json";
constexpr Vector2Int ScreenPixels{480, 270};

/// Each places a thing, takes hold of it and moves the view.
constexpr std::string_view DesktopTour = R"(wait 0.1
                                            tap 0.5 0.4
                                            drag 0.5 0.4 0.6 0.5 0.1
                                            drag 0.5 0.5 0.6 0.5 0.1 right
                                            scroll 1
                                            key W 0.1)";
constexpr std::string_view ClassroomTour = R"(move 0 1.4 0 0 30 1.1
                                              tap 0.5 0.4
                                              drag 0.5 0.4 0.6 0.5 0.1
                                              pinch 1.5 20 0.1)";
constexpr float SecondsAfterButtons = 0.3f;

void PressModuleButtons(TourPlayer& player) {
    UIDocument& hud = player.App().HudDocument();
    const UIElementPtr strip = hud.FindVisible("module-buttons");
    if (!strip) return;
    // Loops over a copy, because a tap can change the strip's children. The centre in pixels
    // becomes a share of the screen: (240, 135) of 480 by 270 gives (0.5, 0.5).
    for (const UIElementPtr& button : std::vector(strip->Children())) {
        if (hud.IsReachable(*button)) player.Tap(hud.ScreenRect(*button).Center() / Vector2(ScreenPixels));
    }
}

void VisitBriefly(TourPlayer& player) {
    player.RunFrame();
    player.Tap({0.5f, 0.4f});
}

void VisitWhole(TourPlayer& player) {
    Tour(player.App().Options().IsMobile() ? ClassroomTour : DesktopTour, "visit").Play(player);
    PressModuleButtons(player);
    player.Wait(SecondsAfterButtons);

    // All of drawing but GL itself, which is too slow for thousands of trials.
    DrawList::Collect();
}

void Play(const Options& options, Visit visit) {
    // The log outlives the application, which ends with the inner block, so that exceptions logged
    // during its shutdown are counted too.
    const LogRecorder log;
    {
        Application application(options);
        TourPlayer player(application, log);
        visit == Visit::Brief ? VisitBriefly(player) : VisitWhole(player);
    }
    if (log.Count(Log::ExceptionPrefix) > 0) throw std::runtime_error(Joined(log.Lines(LogLevel::Error), "\n"));
}

bool NamesAPlace(std::string_view message) {
    // "file: place: reason" has its first and last separator at different positions and passes.
    // "file: reason" does not, nor does a message without a separator, where both searches give
    // npos.
    return message.find(": ") != message.rfind(": ");
}

}  // namespace

SceneTrial::SceneTrial() {
    const fs::path trialFolder = folder.PathOf(TrialFolder);
    fs::create_directories(trialFolder);
    fs::create_symlink(Locations::Asset(""), folder.PathOf("assets"));
    for (const std::string& scene : Locations::ShippedScenes()) {
        fs::create_symlink(Locations::InScenes(scene), trialFolder.parent_path() / scene);
        for (const fs::path& file : fs::directory_iterator(Locations::InScenes(scene))) {
            // The first scene with a file name keeps it, since creating a second link of that name
            // would throw.
            if (!fs::exists(trialFolder / file.filename())) fs::create_symlink(file, trialFolder / file.filename());
        }
    }
}

std::optional<std::string> SceneTrial::Try(std::string_view text, Visit visit) const {
    Options options{
        .scene = folder.Write(TrialFile, text), .size = ScreenPixels, .headless = true, .outFolder = folder.Path()};
    try {
        Play(options, visit);
    } catch (const FileError& refusal) {
        if (!NamesAPlace(refusal.what())) throw;
        return refusal.what();
    }
    options.arRoom = "classroom";
    // This run stands outside the try block: once the text has loaded on the desktop, even a
    // refusal that names a place is a fault.
    if (visit == Visit::Whole) Play(options, visit);
    return std::nullopt;
}

}  // namespace fuzz
