/*
 * Slows a scan at the first sign of strain and speeds it up only after RecoverySeconds of running
 * well. The gap between the slow and fast limits stops it flipping back and forth: a cost of 4 ms
 * neither slows a scan nor lets a slow one recover.
 */
#include "omvira/scanner/ScanPacing.h"

#include <utility>

#include "omvira/scan/ScanTiming.h"

namespace omvira {

void ScanPacing::NoteFrame(float deltaSeconds, float scanCostMs, float now) {
    frameMs = ScanTiming::Smoothed(frameMs, ScanTiming::Milliseconds(deltaSeconds), Smoothing);

    if (!isSlow) {
        isSlow = frameMs > SlowAboveFrameMs || scanCostMs > SlowAboveCostMs;
    } else if (scanCostMs >= FastBelowCostMs || frameMs > FastBelowFrameMs) {
        wellSince.reset();
    } else if (!wellSince) {
        wellSince = now;
    } else if (now - *wellSince >= RecoverySeconds) {
        isSlow = false;
        wellSince.reset();
    }
}

void ScanPacing::NoteThermalStatus(int status) {
    isWarm = status >= WarmStatus;
    isHot = status >= HotStatus;
}

bool ScanPacing::LooksComplete(float checkedArea, float now) {
    // With 10 m² noted, 10.2 continues the stall, while 10.25 or anything below 10 starts the wait
    // afresh.
    const bool isStalled = areaSeenAt && checkedArea >= areaSeen && checkedArea < areaSeen + NewArea;
    if (!isStalled) {
        areaSeen = checkedArea;
        areaSeenAt = now;
        saidComplete = false;
        return false;
    }
    // A scan that has checked almost nothing is never called complete.
    if (now - *areaSeenAt < CompleteAfterSeconds || checkedArea < NewArea) return false;
    return !std::exchange(saidComplete, true);
}

}  // namespace omvira
