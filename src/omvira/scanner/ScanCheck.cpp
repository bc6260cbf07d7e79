/*
 * Times one check of a kept model and feeds it frames moved into the map's space. Begin sets the
 * clock, TakeFrame is called repeatedly, and TryGetResult is polled for the verdict. A verdict
 * does not stop the check: the caller must call End, which also closes the check's own source.
 */
#include "omvira/scanner/ScanCheck.h"

#include "engine/scene/Time.h"
#include "omvira/scan/sources/IScanFrameSource.h"
#include "omvira/scanner/ScannedRoom.h"

namespace omvira {

void ScanCheck::Begin(IScanFrameSource* ownSource) {
    verifySource = ownSource;
    if (verifySource) verifySource->Begin();
    verifying = true;
    // Begun at 10 s, the check reads from 11 s and gives up at 14 s.
    nextVerifyFrame = Time::Now() + VerifyPauseSeconds;
    verifyUntil = nextVerifyFrame + VerifySeconds;
    verifier.Begin(room.Map());
}

void ScanCheck::End() {
    verifying = false;
    if (verifySource) verifySource->End();
    verifySource = nullptr;
}

void ScanCheck::TakeFrame(IScanFrameSource* scanSource) {
    IScanFrameSource* source = scanSource ? scanSource : verifySource;
    if (!source || Time::Now() < nextVerifyFrame || !source->TryReadFrame(verifyFrame)) return;

    nextVerifyFrame = Time::Now() + IntegrateInterval;
    verifyFrame.Transform(room.Frame().WorldToMap());
    verifier.Add(verifyFrame);
}

std::optional<ScanVerifier::Result> ScanCheck::TryGetResult() const {
    // Once the time is up, the verifier must judge by however few frames it has.
    if (verifier.Frames() < VerifyFrames && Time::Now() < verifyUntil) return std::nullopt;
    return verifier.Finish();
}

}  // namespace omvira
