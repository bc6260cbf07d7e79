#include "platform/text/PangoTypesetter.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "platform/text/CairoCanvas.h"

namespace platform {
namespace {

constexpr std::string_view OwnFamilies = "Inter,DejaVu Sans";
constexpr float WidestWrap = 100000.0f;  ///< Pango counts in 32 bits

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

int ToPango(float length) {
    return RoundToInt(length * PANGO_SCALE);
}

guint16 ToChannel(float value) {
    return static_cast<guint16>(RoundToInt(Clamp01(value) * 65535.0f));
}

void SetFont(PangoLayout* layout, const TextBlock& block) {
    const std::string families = (block.font.empty() ? "" : block.font + ",") + std::string(OwnFamilies);
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_absolute_size(font.get(), ToPango(block.size));
    pango_layout_set_font_description(layout, font.get());
}

/// Pango counts the characters from the start of the text again for each paragraph that it itemises, so a text of many
/// short paragraphs costs the square of its length. A line separator breaks the line just as well, within one
/// paragraph, but only a paragraph's end leaves an empty line after it at the end of the text.
std::string WithLineSeparators(std::string_view text, bool endsTheText) {
    constexpr std::string_view LineSeparator = "\u2028";
    constexpr std::string_view ParagraphSeparator = "\u2029";
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isBreak = text[at] == '\n' || text[at] == '\r';
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
        if (isBreak && endsTheText && at + 1 == text.size()) {
            lines += '\n';
        } else if (isBreak) {
            lines += LineSeparator;
        } else if (text.substr(at).starts_with(ParagraphSeparator)) {
            at += ParagraphSeparator.size() - 1;
            lines += endsTheText && at + 1 == text.size() ? ParagraphSeparator : LineSeparator;
        } else {
            lines += text[at];
        }
    }
    return lines;
}

/// Pango lays a colour or an underline onto each stretch of text by walking its attributes from the first, so those
/// cost the square of their number. Far more than any card or label holds; the runs after them keep their words, bold,
/// italic and size, drawn in the block's colour.
constexpr std::size_t MaxPaintedRuns = 1000;

void SetRuns(PangoLayout* layout, const TextBlock& block) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    std::size_t paintedRuns = 0;
    for (const TextRun& run : block.runs) {
        const bool isPainted = (run.underlined || run.color) && paintedRuns++ < MaxPaintedRuns;
        const auto start = static_cast<guint>(text.size());
        const bool isLast = &run == &block.runs.back();
        text += WithLineSeparators(Owned<char, g_free>(g_utf8_make_valid(run.text.c_str(), -1)).get(), isLast);
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = start;
            attribute->end_index = static_cast<guint>(text.size());
            pango_attr_list_insert(attributes.get(), attribute);
        };

        if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (run.underlined && isPainted) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (run.scale != 1.0f) add(pango_attr_scale_new(run.scale));
        if (block.letterSpacing != 0.0f) add(pango_attr_letter_spacing_new(ToPango(block.letterSpacing)));
        if (const auto& color = run.color; color && isPainted) {
            add(pango_attr_foreground_new(ToChannel(color->r), ToChannel(color->g), ToChannel(color->b)));
            // Pango takes an alpha of 0 to mean none given.
            add(pango_attr_foreground_alpha_new(std::max<guint16>(1, ToChannel(color->a))));
        }
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes.get());
}

PangoAlignment ToPango(TextAlign align) {
    if (align == TextAlign::Center) return PANGO_ALIGN_CENTER;
    return align == TextAlign::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

PangoRectangle ExtentsOf(PangoLayout* layout) {
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical;
}

Vector2 SizeOf(const PangoRectangle& extents) {
    return {PANGO_PIXELS_CEIL(extents.width), PANGO_PIXELS_CEIL(extents.height)};
}

}  // namespace

struct PangoTypesetter::Fonts {
    /// Without hinting a text has the same shape at every scale, so it is drawn just as it was measured.
    Fonts() : map(pango_cairo_font_map_new()), context(pango_font_map_create_context(map.get())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    [[nodiscard]] Owned<PangoLayout, g_object_unref> LayOut(const TextBlock& block) const {
        Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
        SetFont(layout.get(), block);
        SetRuns(layout.get(), block);
        pango_layout_set_alignment(layout.get(), ToPango(block.align));
        pango_layout_set_spacing(layout.get(), ToPango(block.lineSpacing));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        // Pango breaks lines with the spacing at their ends counted, but measures them without it.
        const float wrapWidth = block.wrapWidth + std::max(0.0f, block.letterSpacing);
        if (wrapWidth < WidestWrap) pango_layout_set_width(layout.get(), std::max(1, ToPango(wrapWidth)));
        return layout;
    }

    Owned<PangoFontMap, g_object_unref> map;
    Owned<PangoContext, g_object_unref> context;
};

PangoTypesetter::PangoTypesetter() : fonts(std::make_unique<Fonts>()) {}

PangoTypesetter::~PangoTypesetter() = default;

Vector2 PangoTypesetter::Measure(const TextBlock& block) {
    return SizeOf(ExtentsOf(fonts->LayOut(block).get()));
}

Image PangoTypesetter::Draw(const TextBlock& block, float pixelsPerUnit, int margin) {
    const auto layout = fonts->LayOut(block);
    const PangoRectangle extents = ExtentsOf(layout.get());
    const CairoCanvas canvas(SizeOf(extents), pixelsPerUnit, margin);
    cairo_t* context = canvas.Context();

    // A baseline between two rows of pixels would blur the letters.
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
    cairo_translate(context, -pango_units_to_double(extents.x),
                    std::round(baseline * pixelsPerUnit) / pixelsPerUnit - baseline);

    if (block.outlineWidth > 0.0f) {
        pango_cairo_layout_path(context, layout.get());
        canvas.SetColor(block.outlineColor);
        cairo_set_line_width(context, 2.0 * block.outlineWidth);
        cairo_stroke(context);
    }
    canvas.SetColor(block.color);
    pango_cairo_show_layout(context, layout.get());
    return canvas.ToImage(block.outlineWidth > 0.0f ? block.outlineColor : block.color);
}

std::vector<std::string> PangoTypesetter::MissingCharacters(const TextBlock& block) {
    const auto layout = fonts->LayOut(block);
    std::vector<std::string> missing;
    if (pango_layout_get_unknown_glyphs_count(layout.get()) == 0) return missing;
    // Pango gives a character that no font has a glyph of its own, which holds the character's code.
    const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout.get()));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        for (int i = 0; run && i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) continue;
            std::string character(6, '\0');
            character.resize(
                static_cast<std::size_t>(g_unichar_to_utf8(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG, character.data())));
            if (std::ranges::find(missing, character) != missing.end()) continue;
            missing.push_back(character);
            if (missing.size() == MaxMissingCharacters) return missing;
        }
    } while (pango_layout_iter_next_run(runs.get()));
    return missing;
}

}  // namespace platform
