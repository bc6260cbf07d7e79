/*
 * Registers a listener with the log on construction and stores each line in order of arrival, for
 * later questions by text or level.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/Log.h"

namespace app {

/// Keeps what is logged during its life.
class LogRecorder {
public:
    LogRecorder()
        : listening(Log::Listen([this](LogLevel level, const std::string& text) {
              lines.push_back({level, text});
          })) {}
    // The listener captures this object's address, so the object has to stay where it is; deleting
    // the copy also leaves it without a move.
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// How many lines contain that text.
    [[nodiscard]] long Count(std::string_view text) const {
        // A line that holds the text twice counts once.
        return std::count_if(lines.begin(), lines.end(),
                             [&](const Line& line) { return line.text.find(text) != std::string::npos; });
    }

    [[nodiscard]] std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> texts;
        for (const Line& line : lines) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::vector<Line> lines;
    // Declared after `lines`, so it is created later and destroyed earlier, and the listener does
    // not outlive the vector it fills.
    Subscription listening;
};

}  // namespace app
