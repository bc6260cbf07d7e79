#pragma once

#include <string>

/// Tour lines that scan the shipped classroom with the HUD's buttons: `app.Play(ClassroomScan::Whole)`.
namespace ClassroomScan {

/// Waits for tracking, and starts the scan with the phone pointing at the floor.
inline const std::string Start = R"(
    move 0 1.4 0 20 45 1
    press "Scan Room"
)";

/// Four seconds: the floor ahead, and the large table (0.74 m high, around x 1.25, z 1.67).
inline const std::string LookAhead = R"(
    move 0 1.4 0 -20 40 1.5
    move 0.4 1.4 0.3 50 35 2.5
)";

/// Sixteen seconds: all the floor, furniture and walls. The phone ends where it began, facing the large table.
inline const std::string LookRound = R"(
    move 0.5 1.4 0.5 40 35 1.5
    move 1 1.4 0.2 110 35 2
    move 0.2 1.4 -0.9 200 30 2.5
    move -0.8 1.4 -0.2 290 35 2.5
    move -0.3 1.4 0.9 370 30 2.5
    move 0.7 1.4 0.7 400 35 2
    move 0 1.4 0 397 25 3
    move 0 1.4 0 37 25 0
)";

inline const std::string Finish = R"(
    press "Finish Scan"
    expect "Scan finished: "
)";

inline const std::string Ahead = Start + LookAhead + Finish;
inline const std::string Whole = Start + LookRound + Finish;

}  // namespace ClassroomScan
