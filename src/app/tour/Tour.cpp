#include "app/tour/Tour.h"

#include <fmt/core.h>

#include "app/tour/TourLine.h"

namespace app {

Tour::Tour(std::string_view text, const std::string& fileName) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view lineText = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(lineText.size() + 1, text.size()));

        TourLine line(lineText, fileName, number);
        if (!line.IsAtEnd()) steps.push_back({fmt::format("{}: line {}", fileName, number), ParseStep(line)});
    }
}

void Tour::Play(TourPlayer& player) const {
    for (const Step& step : steps) {
        try {
            step.action(player);
        } catch (const std::runtime_error& error) {
            throw TourFailure(fmt::format("{}: {}", step.place, error.what()));
        }
    }
}

}  // namespace app
