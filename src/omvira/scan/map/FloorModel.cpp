/*
 * Picks the floor among the map's levels and takes it from unknown through candidate to trusted.
 * Each update first ages the statistics and judges ghosts again, because a ghost cannot be picked.
 * The pick then either confirms the current level, which counts toward trust, or replaces it and
 * starts over as a candidate. Enough samples below a trusted floor send it back to candidate, but
 * a forced floor skips both the pick and that test. Merges and removals redirect or drop the
 * references held here.
 */
#include "omvira/scan/map/FloorModel.h"

namespace omvira {

namespace {

void JudgeGhosts(const SurfaceLevels& levels) {
    for (const auto& level : levels) {
        level->DecaySeen(FloorModel::StatisticsDecay);
        if (level->SeenCells() < FloorModel::GhostCells) continue;
        const float share = level->ThroughCells() / level->SeenCells();
        // Shares from 0.3 up to 0.5 keep the earlier verdict, so a level near one limit does not
        // flicker: of 40 rays, 20 that went through make a ghost, and only fewer than 12 clear it.
        if (share >= FloorModel::GhostShare) level->SetGhost(true);
        if (share < FloorModel::GhostClearShare) level->SetGhost(false);
    }
}

void Restore(const SurfaceLevels& levels) {
    for (const auto& level : levels) level->SetSuppressed(false);
}

bool LiesBelow(float height, const SurfaceLevel& floor) {
    return height < floor.Height() - FloorModel::SuppressBelow;
}

}  // namespace

std::optional<float> FloorModel::Update(const SurfaceLevels& levels) {
    below.Decay(StatisticsDecay);
    JudgeGhosts(levels);
    if (forced && Level()) {
        Suppress(levels);
        return std::nullopt;
    }

    SurfaceLevel* pick = Pick(levels);
    if (pick && pick == Level()) return Keep(levels);
    ChangeTo(pick, levels);
    return std::nullopt;
}

void FloorModel::NoteCamera(float y, double time) {
    cameraRing[cameraNext] = {y, time};
    cameraNext = (cameraNext + 1) % CameraSamples;
    cameraCount = std::min(cameraCount + 1, CameraSamples);

    std::array<float, CameraSamples> recent{};
    int count = 0;
    for (int i = 0; i < cameraCount; ++i) {
        const CameraSample& sample = cameraRing[i];
        if (sample.time <= time && time - sample.time <= CameraWindowSeconds) recent[count++] = sample.height;
    }
    if (count == 0) return;
    // With 10 recent samples the rank is 8, the second highest, so a single peak is ignored and
    // moments with the phone held low hardly count.
    const int rank = std::min(count - 1, FloorToInt(static_cast<float>(count) * CameraPercentile));
    std::nth_element(recent.begin(), recent.begin() + rank, recent.begin() + count);
    cameraHeight = recent[rank];
}

void FloorModel::ForceTrust(SurfaceLevel* chosen) {
    if (!chosen) return;
    forced = true;
    former = nullptr;
    SetLevel(chosen);
    stableFrames = TrustFrames;
    chosen->SetGhost(false);
    chosen->SetSuppressed(false);
    Trust();
}

void FloorModel::OnMerged(SurfaceLevel& from, SurfaceLevel& into) {
    if (Level() == &from) SetLevel(&into);
    if (lastTrusted == &from) lastTrusted = &into;
    if (Former() == &from) former = &into;
    if (Former() == Level()) former = nullptr;

    // A layer of noise under the floor was seen through it. That must not make the floor its own mirror image.
    if (Reference() == &into) {
        into.DecaySeen(0.0f);
        into.SetGhost(false);
    }
}

void FloorModel::OnRemoved(const SurfaceLevel& removed) {
    if (lastTrusted == &removed) lastTrusted = nullptr;
    if (Former() == &removed) former = nullptr;
    if (Level() != &removed) return;
    forced = false;
    // SetLevel writes to the outgoing level, which is why it must still exist here.
    SetLevel(nullptr);
    SetState(FloorState::Unknown);
}

void FloorModel::Reset() {
    below.Clear();
    cameraNext = 0;
    cameraCount = 0;
    cameraHeight = NotANumber;
    stableFrames = 0;
    forced = false;
    former = nullptr;
    lastTrusted = nullptr;
    SetLevel(nullptr);
    SetState(FloorState::Unknown);
}

bool FloorModel::IsEligible(const SurfaceLevel& candidate) const {
    const float cameraAbove = CameraAbove(candidate.Height());
    // The range test is negated so that a not-a-number camera height, as before the first sample,
    // rejects the candidate.
    if (candidate.IsGhost() || !(cameraAbove >= MinCameraAbove && cameraAbove <= MaxCameraAbove)) return false;
    if (candidate.ConfirmedArea() >= MinArea) return true;
    const bool needsDepth = planesNeedDepth && lastTrusted && LiesBelow(candidate.Height(), *lastTrusted);
    return !needsDepth && candidate.PlaneArea() >= MinArea;
}

float FloorModel::Support(const SurfaceLevel& candidate) {
    return candidate.ConfirmedArea() + PlaneSupport * candidate.PlaneArea();
}

/// The lowest eligible level, unless that is only a thin layer of noise under a much stronger one.
SurfaceLevel* FloorModel::Pick(const SurfaceLevels& levels) const {
    SurfaceLevel* lowest = nullptr;
    for (const auto& candidate : levels) {
        if (IsEligible(*candidate) && (!lowest || candidate->Height() < lowest->Height())) lowest = candidate.get();
    }
    if (!lowest) return nullptr;

    SurfaceLevel* result = lowest;
    for (const auto& candidate : levels) {
        const float above = candidate->Height() - lowest->Height();
        if (above <= 0.0f || above > PromoteWithin || !IsEligible(*candidate)) continue;
        const float support = Support(*candidate);
        // Support of 1.5 at the lowest level asks for at least 3.0 from one up to 0.2 m higher;
        // among several that qualify, the strongest wins.
        if (support >= PromoteSupport * Support(*lowest) && support > Support(*result)) result = candidate.get();
    }
    return result;
}

std::optional<float> FloorModel::Keep(const SurfaceLevels& levels) {
    ++stableFrames;
    if (state != FloorState::Trusted) {
        // The count is 0 when the pick changes, so trust comes no earlier than the twelfth update
        // in a row that keeps it, and later while the area is short of 2 m².
        if (stableFrames >= TrustFrames && std::max(level->PlaneArea(), level->ConfirmedArea()) >= TrustArea) Trust();
    } else if (const auto contradiction = FindContradiction()) {
        // The level stays chosen but has to earn its trust again from zero, unless another pick
        // replaces it first.
        stableFrames = 0;
        below.Clear();
        SetState(FloorState::Candidate);
        Restore(levels);
        return contradiction;
    }
    if (IsTrusted()) Suppress(levels);
    return std::nullopt;
}

void FloorModel::ChangeTo(SurfaceLevel* pick, const SurfaceLevels& levels) {
    // With a trusted floor at 0 m and a new pick at -0.15 m, the old floor becomes the former one,
    // which Reference then prefers; a move up leaves no former level.
    const bool movesDown = pick && lastTrusted && lastTrusted->Height() > pick->Height();
    former = movesDown ? lastTrusted : nullptr;
    SetLevel(pick);
    stableFrames = 0;
    SetState(pick ? FloorState::Candidate : FloorState::Unknown);
    Restore(levels);
}

void FloorModel::Trust() {
    lastTrusted = level;
    // Set ahead of SetState, so listeners to the change already read the new value.
    fromPlane = level->ConfirmedArea() < ConfirmedAreaOfADepthFloor;
    level->ForgiveCarvedPriors();
    // Samples noted before this moment must not count as evidence against the newly trusted floor.
    below.Clear();
    SetState(FloorState::Trusted);
}

std::optional<float> FloorModel::FindContradiction() const {
    const auto mode = below.TryStrongestMode(BelowCells);
    return mode && LiesBelow(*mode, *level) ? mode : std::nullopt;
}

void FloorModel::Suppress(const SurfaceLevels& levels) const {
    for (const auto& other : levels) other->SetSuppressed(LiesBelow(other->Height(), *level));
}

void FloorModel::SetLevel(SurfaceLevel* next) {
    if (next == Level()) return;
    if (Level()) {
        level->SetFloor(false);
        level->MarkDirty();
    }
    level = next;
    if (next) {
        next->SetFloor(true);
        next->MarkDirty();
    }
}

void FloorModel::SetState(FloorState next) {
    if (next == state) return;
    // Stored before the event is raised, so a listener that asks for the state gets the new one.
    state = next;
    if (next != FloorState::Trusted) fromPlane = false;
    StateChanged.Raise(next);
}

}  // namespace omvira
