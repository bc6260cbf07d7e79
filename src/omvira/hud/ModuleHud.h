#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Forward.h"
#include "omvira/Prelude.h"

namespace omvira {

/// What the learning modules have put on the HUD. It collects their items before the document is bound, and keeps
/// them when the document has no place to show them.
class ModuleHud {
public:
    static constexpr std::string_view StripName = "module-buttons";
    static constexpr std::string_view InfoLineName = "info-line";
    static constexpr std::string_view SubtitleName = "subtitle";
    static constexpr std::string_view ButtonClass = "module-button";

    /// One in the strip's look that is not added anywhere.
    static ButtonPtr CreateButton(std::string_view text, std::function<void()> onClick);

    void Bind(const UIElementPtr& root);

    ButtonPtr AddButton(std::string_view text, std::function<void()> onClick);
    void Add(const UIElementPtr& element);
    void Remove(const UIElementPtr& element);

    /// An owner has one line of each kind, which a blank text clears. It is only compared, and may be none.
    void SetInfoLine(const void* owner, std::string_view text);
    void SetSubtitle(const void* owner, std::string_view text);

    [[nodiscard]] bool HasParts() const { return strip != nullptr; }
    [[nodiscard]] bool IsBound() const { return bound; }
    [[nodiscard]] const std::vector<UIElementPtr>& Items() const { return items; }

    /// Every owner's line, in the order set.
    [[nodiscard]] std::string InfoText() const;
    /// The one that was set last.
    [[nodiscard]] std::string SubtitleText() const;

private:
    struct Line {
        const void* owner;
        std::string text;
    };

    void SetLine(std::vector<Line>& lines, const void* owner, std::string_view text);
    void PutInStrip(const UIElementPtr& element);
    void RefreshStrip();
    void RefreshTexts();

    std::vector<UIElementPtr> items;
    std::vector<Line> infoLines;
    std::vector<Line> subtitles;
    UIElementPtr strip;
    LabelPtr infoLine;
    LabelPtr subtitle;
    bool bound = false;
    bool warned = false;
};

}  // namespace omvira
