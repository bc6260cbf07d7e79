/*
 * Checks a configuration and gathers its mistakes in one list, without changing it or stopping at
 * the first. Validate runs the checks of placeables, image targets, route and limits in turn, and
 * each appends to that list, so issues come out in this order. Errors about a list entry carry the
 * field's name and an index from 0, while their messages count from 1; warnings carry only their
 * text.
 */
#include "omvira/core/config/ConfigValidator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "omvira/core/config/OmviraConfig.h"

namespace omvira {
namespace {

using enum IssueSeverity;
using Issues = std::vector<ConfigIssue>;

/// Each value that occurs more than once, in the order of first appearance. Empty names take no part.
template <class T>
std::vector<T> FindDuplicates(const std::vector<T>& values) {
    std::vector<T> duplicates;
    for (auto value = values.begin(); value != values.end(); ++value) {
        // A value counts only at its first position, so A, B, A, A gives A once.
        const bool isFirst = std::find(values.begin(), value, *value) == value;
        // T{} is the empty string for names and 0 for route numbers; no stop has the number 0, so
        // none is lost.
        if (*value != T{} && isFirst && std::count(value, values.end(), *value) > 1) duplicates.push_back(*value);
    }
    return duplicates;
}

/// The index of the second entry that fits, the one that a duplicate is told at; -1 for none.
template <class Fits>
int SecondIndex(const ImageTargetList& targets, Fits fits) {
    bool isSecond = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Empty entries are passed over but keep their index, so the result is a place in the
        // author's list: A, none, A gives 2.
        if (!targets[i] || !fits(*targets[i])) continue;
        if (isSecond) return static_cast<int>(i);
        isSecond = true;
    }
    return -1;
}

void ValidatePlaceables(const PlaceableList& placeables, Issues& issues) {
    if (placeables.empty()) {
        issues.push_back({Warning, "No placeable objects. Add at least one in the Content tab to use tap-to-place."});
    }

    std::vector<std::string> names;
    int number = 0;
    for (const auto& item : placeables) {
        // Raised before use, so the third item is "Placeable #3" at entry 2.
        const std::string label = fmt::format("Placeable #{0}", ++number);
        // An item without a prefab still takes part in the search for duplicate names.
        if (item) names.push_back(item->ResolvedName());
        if (!item || !item->prefab) {
            // `field` is a string_view, so it has to point at text that outlives the issue, as a
            // literal does.
            issues.push_back({Error, label + " has no prefab.", "placeables", number - 1});
        } else if (ConfigValidator::Scales.FallsShort(item->defaultScale)) {
            issues.push_back({Error, label + " '" + item->ResolvedName() + "' must have a scale above 0.", "placeables",
                              number - 1});
        }
    }
    for (const std::string& name : FindDuplicates(names)) {
        issues.push_back(
            {Warning, "More than one placeable is called '" + name + "'. HUD buttons will look the same."});
    }
}

void ValidateImageTarget(const ImageTargetItem& target, int number, Issues& issues) {
    const std::string subject = fmt::format("Image target #{0} '{1}'", number, target.ResolvedName());
    // The two width checks exclude each other. An A4 width typed as 21 passes the first and gets
    // the warning, being at least 1.
    if (ConfigValidator::PrintedWidths.FallsShort(target.widthMeters)) {
        issues.push_back({Error, subject + " must have a printed width above 0 meters.", "imageTargets", number - 1});
    } else if (target.widthMeters >= ConfigValidator::LargeImageWidthMeters) {
        issues.push_back({Warning, subject + " is set to " + FormatUpTo(target.widthMeters, 2) + " m wide. " +
                                       "Enter the real printed width (A4 is about 0.21 m)."});
    }
    // Independent of the width, so one target can get two issues.
    if (!target.prefab && !target.info.HasContent() && !target.media.HasAny()) {
        issues.push_back(
            {Error, subject + " needs a prefab, an info label, a video or a sound.", "imageTargets", number - 1});
    }
}

void ValidateImageTargets(const ImageTargetList& targets, Issues& issues) {
    std::vector<std::string> names;
    int number = 0;
    for (const auto& target : targets) {
        // The number rises for empty entries too, which keeps it in step with the list. Only
        // targets with an image are checked further and give their names.
        if (++number; target && target->texture) {
            ValidateImageTarget(*target, number, issues);
            names.push_back(target->ResolvedName());
        } else {
            issues.push_back(
                {Error, fmt::format("Image target #{0} has no image.", number), "imageTargets", number - 1});
        }
    }
    for (const std::string& name : FindDuplicates(names)) {
        // Repeats the condition under which names were gathered. Without the texture test, the
        // index could land on an entry that was left out of the comparison.
        const int second = SecondIndex(
            targets, [&](const ImageTargetItem& target) { return target.texture && target.ResolvedName() == name; });
        // One error for each repeated name, told at its second holder even when there are three.
        issues.push_back({Error, "More than one image target is called '" + name + "'. Names must be unique.",
                          "imageTargets", second});
    }
}

void ValidateRoute(const ImageTargetList& targets, Issues& issues) {
    const std::vector<const ImageTargetItem*> stops = RouteStopsInOrder(targets);

    std::vector<int> orders;
    for (const ImageTargetItem* stop : stops) orders.push_back(stop->routeStop.order);
    for (const int order : FindDuplicates(orders)) {
        // Searches the list as authored, not the sorted stops: the numbers 2, 1, 2 give entry 2.
        const int second = SecondIndex(targets, [&](const ImageTargetItem& target) {
            return target.routeStop.IsStop() && target.routeStop.order == order;
        });
        issues.push_back(
            {Error, fmt::format("More than one route stop has the number {0}. Give every stop its own number.", order),
             "imageTargets", second});
    }

    for (const ImageTargetItem* stop : stops) {
        // The last stop leads nowhere, so it needs no directions. It is told by its address, since
        // two stops may share a number.
        if (stop == stops.back() || stop->routeStop.HasDirections()) continue;
        issues.push_back({Warning, fmt::format("Route stop {0} '{1}' does not say "
                                               "how to get to the next stop (Next Hint or Arrow).",
                                               stop->routeStop.order, stop->ResolvedName())});
    }
}

void ValidateLimits(int maxPlacedObjects, const Vector2& scaleLimits, Issues& issues) {
    if (ConfigValidator::PlacedObjectCounts.FallsShort(static_cast<float>(maxPlacedObjects))) {
        issues.push_back({Error, "Max placed objects must be at least 1."});
    }
    const Limits& scales = ConfigValidator::Scales;
    // Equal ends pass, so 2 and 2 fix the scale, while 5 and 0.2 fail. However many of the three
    // conditions hold, there is one error.
    if (scales.FallsShort(scaleLimits.x) || scales.FallsShort(scaleLimits.y) || scaleLimits.x > scaleLimits.y) {
        issues.push_back({Error, "Scale limits must be positive and min must not be larger than max.", "scaleLimits"});
    }
}

}  // namespace

std::string ConfigIssue::ToString() const {
    return fmt::format("{0}: {1}", NameOf(severity), message);
}

std::vector<ConfigIssue> ConfigValidator::Validate(const OmviraConfig* config) {
    // Ends here because the checks below read through the pointer.
    if (!config) return {{Error, "No omvira config is assigned."}};

    Issues issues;
    ValidatePlaceables(config->placeables, issues);
    ValidateImageTargets(config->imageTargets, issues);
    ValidateRoute(config->imageTargets, issues);
    ValidateLimits(config->maxPlacedObjects, config->scaleLimits, issues);
    return issues;
}

bool ConfigValidator::HasErrors(const std::vector<ConfigIssue>& issues) {
    // Warnings alone, or an empty list, give false.
    return std::any_of(issues.begin(), issues.end(), [](const ConfigIssue& issue) { return issue.severity == Error; });
}

}  // namespace omvira
