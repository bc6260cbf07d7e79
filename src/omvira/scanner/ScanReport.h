#pragma once

#include "engine/Forward.h"
#include "omvira/Prelude.h"
#include "omvira/scanner/ScanDiagnostics.h"

namespace omvira {

class DepthResiduals;
class IScanSourceDiagnostics;
class ScannedRoom;

/// Fills a diagnostics record from the parts of a scan, and writes it to the log. What is a pointer may be missing.
namespace ScanReport {

void ReadDepth(ScanDiagnostics& diagnostics, const IScanSourceDiagnostics* depth);
void ReadCamera(ScanDiagnostics& diagnostics, const Camera* camera);
void ReadRoom(ScanDiagnostics& diagnostics, const ScannedRoom& room);

/// Three lines: the record, the room's levels, and the depth error on the floor.
void Log(const ScanDiagnostics& diagnostics, const ScannedRoom& room, const DepthResiduals& residuals);

}  // namespace ScanReport
}  // namespace omvira
