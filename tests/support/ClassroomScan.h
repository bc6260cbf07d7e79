#pragma once

#include <string>

/// Tour lines that scan the shipped classroom with the HUD's buttons: `app.Play(ClassroomScan::Whole)`.
/// Both scans end where the phone began, facing the large table. They go close to the tables: on a landscape screen
/// the sample grid is coarse, and a top counts only where it is seen from about 30° above.
namespace ClassroomScan {

/// Waits for tracking, and starts the scan with the phone pointing at the floor.
inline const std::string Start = R"(
    move 0 1.4 0 20 45 1
    press "Scan Room"
)";

/// Five seconds: the floor ahead, and the large table (0.74 m high, around x 1.25, z 1.67).
inline const std::string LookAhead = R"(
    move 0 1.4 0 -20 35 1
    move 1 1.4 1 0 48 1.3
    move 1 1.4 1 50 48 1.2
    move 0 1.4 0 37 25 1.5
)";

/// Two turns: one along the furniture, and one for the walls.
inline const std::string LookRound = R"(
    move 1 1.4 1 0 48 1.5
    move 1 1.4 1 60 48 1.5
    move 1.1 1.4 0.2 120 38 1.5
    move 0.2 1.4 -0.9 200 30 2
    move -1.3 1.4 -0.15 270 48 2
    move -1.3 1.4 -0.15 325 48 1.5
    move 0.1 1.4 0.4 400 15 2
    move 0 1.4 0 757 20 7
    move 0 1.4 0 37 25 0
)";

inline const std::string Finish = R"(
    press "Finish Scan"
    expect "Scan finished: "
)";

inline const std::string Ahead = Start + LookAhead + Finish;
inline const std::string Whole = Start + LookRound + Finish;

}  // namespace ClassroomScan
