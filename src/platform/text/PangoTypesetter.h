#pragma once

#include <memory>

#include "engine/text/Typesetter.h"
#include "platform/Prelude.h"

namespace platform {

/// Sets text with Pango, in Inter with DejaVu Sans for the characters that it lacks.
class PangoTypesetter final : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    Vector2 Measure(const TextBlock& block) override;
    Image Draw(const TextBlock& block, float pixelsPerUnit, int margin) override;
    std::vector<std::string> MissingCharacters(const TextBlock& block) override;

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts;
};

}  // namespace platform
