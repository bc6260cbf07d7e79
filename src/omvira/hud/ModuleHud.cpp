/*
 * Keeps the buttons, elements and text lines that modules register, whether or not there is a
 * document to show them. The lists are the record, and the strip and the two labels are a view of
 * them that Bind fills and later calls keep in step. Elements go into the strip one at a time,
 * while the texts are rebuilt in full after a change.
 */
#include "omvira/hud/ModuleHud.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "omvira/core/utility/OmviraLog.h"
#include "omvira/hud/HudView.h"

namespace omvira {
namespace {

void ShowText(Label& label, std::string_view text) {
    label.SetText(text);
    HudView::SetShown(label, !text.empty());
}

}  // namespace

void ModuleHud::Bind(const UIElementPtr& root) {
    // Set even when the root or the strip is absent. From here on Add passes its element to
    // PutInStrip, which warns once if there is no strip; with no items, nothing is reported.
    bound = true;
    strip = root ? root->Find(StripName) : nullptr;
    infoLine = root ? root->Find<Label>(InfoLineName) : nullptr;
    subtitle = root ? root->Find<Label>(SubtitleName) : nullptr;
    for (const UIElementPtr& item : items) PutInStrip(item);
    RefreshStrip();
    RefreshTexts();
}

ButtonPtr ModuleHud::CreateButton(std::string_view text, std::function<void()> onClick) {
    auto button = std::make_shared<Button>(text, std::move(onClick));
    button->AddClass(ButtonClass);
    return button;
}

ButtonPtr ModuleHud::AddButton(std::string_view text, std::function<void()> onClick) {
    ButtonPtr button = CreateButton(text, std::move(onClick));
    Add(button);
    return button;
}

void ModuleHud::Add(const UIElementPtr& element) {
    if (!element || std::find(items.begin(), items.end(), element) != items.end()) return;
    items.push_back(element);
    if (bound) PutInStrip(element);
    RefreshStrip();
}

void ModuleHud::Remove(const UIElementPtr& element) {
    if (!element) return;
    std::erase(items, element);
    element->RemoveFromParent();
    RefreshStrip();
}

void ModuleHud::SetInfoLine(const void* owner, std::string_view text) {
    SetLine(infoLines, owner, text);
}

void ModuleHud::SetSubtitle(const void* owner, std::string_view text) {
    SetLine(subtitles, owner, text);
}

std::string ModuleHud::InfoText() const {
    std::string joined;
    // The line break goes before a line only when something precedes it, so "a" and "b" give
    // "a\nb" with none at the end.
    for (const Line& line : infoLines) joined += (joined.empty() ? "" : "\n") + line.text;
    return joined;
}

std::string ModuleHud::SubtitleText() const {
    return subtitles.empty() ? std::string() : subtitles.back().text;
}

void ModuleHud::SetLine(std::vector<Line>& lines, const void* owner, std::string_view text) {
    // Erasing and appending moves an owner to the end. With lines from A and then B, a new text
    // from A gives B, A, so A's subtitle now shows. A blank text only erases, which brings back
    // the subtitle set before it. Callers that pass a null owner share one line.
    std::erase_if(lines, [&](const Line& line) { return line.owner == owner; });
    if (!IsBlank(text)) lines.push_back({owner, Trimmed(text)});
    RefreshTexts();
}

void ModuleHud::PutInStrip(const UIElementPtr& element) {
    if (strip) {
        strip->Add(element);
    } else if (!warned) {
        warned = true;
        OmviraLog::Warning(
            "OmviraHUD has no module parts (module-buttons, info-line, subtitle), so project modules run without their "
            "HUD buttons. Re-import the omvira package.");
    }
}

void ModuleHud::RefreshStrip() {
    if (strip) HudView::SetShown(*strip, !items.empty());
}

void ModuleHud::RefreshTexts() {
    if (infoLine) ShowText(*infoLine, InfoText());
    if (subtitle) ShowText(*subtitle, SubtitleText());
}

}  // namespace omvira
