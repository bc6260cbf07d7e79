/*
 * Looks up what each vision filter is called, how it is described and which numbers it draws with,
 * all from one constant table. Settings, Name and Description go through FilterOf, so a kind needs
 * a single entry there. Next works on the caller's list instead and steps through the kinds on
 * offer.
 */
#include "omvira/modules/vision/VisionFilter.h"

#include <algorithm>

namespace omvira::VisionFilter {
namespace {

using enum VisionFilterKind;

/// The weights of BT.709.
const Vector3 Luminance{0.2126f, 0.7152f, 0.0722f};

// In the colour matrices each row sums to about 1, so white and greys keep their look:
// Protanopia's first row is 0.152286 + 1.052583 - 0.204868. Three equal rows, as in Achromatopsia,
// give all channels the same value and so a grey.
struct Filter {
    VisionFilterKind kind;
    std::string_view name;
    std::string_view description;
    VisionFilterSettings settings;
};

/// The three colour blindnesses are those of Machado, Oliveira and Fernandes (2009), at severity 1.
const Filter Filters[] = {
    {Normal, "Normal", "", {}},
    {Protanopia,
     "Red-blind",
     "Protanopia: red looks dark and like green. About 1 in 100 men.",
     {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}},
    {Deuteranopia,
     "Green-blind",
     "Deuteranopia: red and green look alike. The most common colour blindness.",
     {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}},
    {Tritanopia,
     "Blue-blind",
     "Tritanopia: blue and green, yellow and pink look alike. Rare.",
     {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}},
    {Achromatopsia, "No colour", "Achromatopsia: no colours at all, only grey.", {Luminance, Luminance, Luminance}},
    {LowVision, "Low vision", "Low vision: everything is blurred, small text cannot be read.", {.blur = 0.012f}},
    {TunnelVision,
     "Tunnel vision",
     "Tunnel vision (glaucoma, retinitis pigmentosa): only the middle is seen.",
     {.tunnel = 0.18f}},
    {Cataract, "Cataract", "Cataract: the view is hazy, pale and a little blurred.", {.blur = 0.004f, .haze = 0.45f}},
};

const Filter& FilterOf(VisionFilterKind kind) {
    for (const Filter& filter : Filters) {
        if (filter.kind == kind) return filter;
    }
    // A kind without an entry is treated as Normal, which must therefore stay first in the table.
    return Filters[0];
}

}  // namespace

VisionFilterSettings Settings(VisionFilterKind kind) {
    return FilterOf(kind).settings;
}

std::string_view Name(VisionFilterKind kind) {
    return FilterOf(kind).name;
}

std::string_view Description(VisionFilterKind kind) {
    return FilterOf(kind).description;
}

// The list must hold each kind once and leave out Normal. A repeated kind is found at its first
// place, so the cycle would jump back, and Normal in front would hold it there.
VisionFilterKind Next(std::span<const VisionFilterKind> offered, VisionFilterKind current) {
    if (offered.empty()) return Normal;
    if (current == Normal) return offered.front();

    const auto place = std::find(offered.begin(), offered.end(), current);
    // With Protanopia and Cataract offered, Protanopia leads to Cataract and Cataract to Normal. A
    // kind that is not offered is found at the end and leads to Normal too.
    return offered.end() - place > 1 ? place[1] : Normal;
}

}  // namespace omvira::VisionFilter
