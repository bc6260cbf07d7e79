#pragma once

#include <optional>

#include "omvira/scan/ScanFrame.h"
#include "omvira/scanner/ScanVerifier.h"

namespace omvira {

class IScanFrameSource;
class ScannedRoom;

/// The few seconds in which a kept model is verified: it lets tracking settle, then feeds the verifier.
class ScanCheck {
public:
    static constexpr float VerifyPauseSeconds = 1.0f;   ///< before the first frame
    static constexpr float VerifySeconds = 3.0f;        ///< after that, at most
    static constexpr float IntegrateInterval = 0.125f;  ///< seconds between frames
    static constexpr int VerifyFrames = 12;             ///< which are enough for a verdict

    explicit ScanCheck(const ScannedRoom& scannedRoom) : room(scannedRoom) {}

    /// `ownSource` is opened for this check alone. It is none while a scan runs, whose source is open already.
    void Begin(IScanFrameSource* ownSource);
    void End();
    [[nodiscard]] bool IsRunning() const { return verifying; }

    /// Reads a frame when one is due, from the scan's source or else its own.
    void TakeFrame(IScanFrameSource* scanSource);

    /// None until there are enough frames or the time is up.
    [[nodiscard]] std::optional<ScanVerifier::Result> TryGetResult() const;

private:
    const ScannedRoom& room;
    ScanVerifier verifier;
    ScanFrame verifyFrame;
    IScanFrameSource* verifySource = nullptr;
    bool verifying = false;
    float nextVerifyFrame = 0.0f;
    float verifyUntil = 0.0f;
};

}  // namespace omvira
