/*
 * Keeps a string with its display settings and turns them into glyph runs for drawing, measuring
 * and link lookup. SetText stores the raw string and a tag-free copy, and marks two cached layouts
 * stale. The settings are plain public fields, so a change to one is noticed by gathering them
 * into a TextSettings and comparing it with the one the cache was built for. Drawing, height and
 * link lookup share one cache; preferredWidth has its own.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/font/FontLibrary.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
// The order of names must match the enum's values, since the index found is cast straight to E:
// "Ellipsis" as the third name gives 2. An integer outside the list, an unknown name or another
// JSON type gives def.
template <typename E>
E ReadMode(const nlohmann::json& j, const char* key, E def, std::initializer_list<const char*> names) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    if (it->is_number_integer()) {
        int v = it->get<int>();
        return v >= 0 && v < static_cast<int>(names.size()) ? static_cast<E>(v) : def;
    }
    if (it->is_string()) {
        int i = 0;
        for (const char* n : names) {
            if (it->get<std::string>() == n) return static_cast<E>(i);
            ++i;
        }
    }
    return def;
}
}  // namespace

// Uses the same tag test as TextLayout::Parse, so the copy and the layout agree on what is a tag.
// A '<' that meets another '<' or the end before a '>' is plain text, so "1 < 2" is kept.
std::string Text::StripRichText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            size_t nextOpen = s.find('<', i + 1);
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen) &&
                TextLayout::IsRichTag(std::string_view(s).substr(i + 1, close - i - 1))) {
                std::string_view tag = std::string_view(s).substr(i + 1, close - i - 1);
                if (tag == "br") out.push_back('\n');
                i = close + 1;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
    return out;
}

void Text::SetText(std::string t) {
    // Labels set every frame to the same text cost nothing.
    if (t == m_Text && m_DisplayRich == richText && !m_LayoutDirty) return;
    m_Text = std::move(t);
    m_Display = richText ? StripRichText(m_Text) : m_Text;
    m_DisplayRich = richText;
    // The string is not part of TextSettings, so only these flags tell the caches that it changed.
    m_LayoutDirty = m_MeasureDirty = true;
}

TextSettings Text::CurrentSettings() const {
    Rect r;
    if (const RectTransform* rt = rectTransform()) r = rt->rect();
    return SettingsFor(r.width, r.height);
}

// Whatever affects the layout has to be copied here, as LayoutWith compares nothing else besides
// the dirty flag. The font generation is included so that a changed font chain forces a rebuild.
TextSettings Text::SettingsFor(float width, float height) const {
    TextSettings s;
    s.fontGeneration = FontLibrary::Get().generation();
    s.fontSize = fontSize;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.lineSpacing = lineSpacing;
    s.characterSpacing = characterSpacing;
    s.width = width;
    s.height = height;
    // Anchors run row by row, three to a row: MiddleRight is 5, so column 2 and row 1.
    int a = static_cast<int>(alignment);
    s.column = a % 3;
    s.row = a / 3;
    s.horizontal = horizontalOverflow;
    s.vertical = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    s.richText = richText;
    return s;
}

const TextLayout& Text::layout() const {
    return LayoutWith(CurrentSettings());
}

std::string Text::FindIntersectingLink(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, local)) return {};
    const Rect r = rt->rect();
    const TextLayout& l = LayoutWith(SettingsFor(r.width, r.height));
    // The layout's runs are placed from the rectangle's top-left corner, y down.
    return std::string(l.LinkAt({local.x - r.x, r.y + r.height - local.y}));
}

const TextLayout& Text::LayoutWith(const TextSettings& s) const {
    if (m_LayoutDirty || !(s == m_LayoutFor)) {
        m_LayoutFor = s;
        m_LayoutDirty = false;
        m_Layout.Build(m_Text, s);
    }
    return m_Layout;
}

// Measured in m_Measure so that the unwrapped layout does not push out the one being drawn.
// Vertical overflow matters too: maxLineWidth counts shown lines only, and truncation could leave
// out a wider line below. Best fit is off, so the width is the one at fontSize.
float Text::preferredWidth() const {
    TextSettings s = CurrentSettings();
    s.horizontal = HorizontalWrapMode::Overflow;
    s.vertical = VerticalWrapMode::Overflow;
    s.bestFit = false;
    if (m_MeasureDirty || !(s == m_MeasureFor)) {
        m_MeasureFor = s;
        m_MeasureDirty = false;
        m_Measure.Build(m_Text, s);
    }
    return m_Measure.maxLineWidth();
}

float Text::preferredHeight() const {
    // An empty text still gets one line in the layout, whose height would otherwise be returned.
    if (m_Text.empty()) return 0;
    return layout().fullHeight();
}

void Text::Draw(DrawContext& ctx) {
    if (m_Display.empty()) return;
    Placement p;
    if (!ComputePlacement(p)) return;
    Color base = DrawColor();
    if (base.a <= 0) return;
    const Rect r = p.local;
    const TextLayout& l = LayoutWith(SettingsFor(r.width, r.height));
    const Vector2 mid{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Sizes take the scale without its sign while positions below keep it, so a negative scale
    // mirrors where runs go without turning their sizes negative.
    const float sx = std::fabs(p.scale.x), sy = std::fabs(p.scale.y);
    std::string_view buf = l.buffer();
    for (const TextLayout::Run& run : l.runs()) {
        // Rectangle-local (top-left origin, y down) to canvas units.
        Vector2 local{r.x + run.x, r.y + r.height - run.y};
        Vector2 at = p.center + Rotate(Vector2{(local.x - mid.x) * p.scale.x, (local.y - mid.y) * p.scale.y},
                                       p.rotation);
        const TextLayout::Style& st = l.style(run.style);
        // A tag's colour replaces the text's but is still faded by its alpha: 0.5 in the tag and
        // 0.5 in the text draw at 0.25.
        Color c = st.hasColor ? Color{st.color.r, st.color.g, st.color.b, st.color.a * base.a} : base;
        if (enableVertexGradient && !st.hasColor) {
            auto mul = [&c](Color g) { return Color{g.r * c.r, g.g * c.g, g.b * c.b, g.a * c.a}; };
            ctx.GlyphRunGradient(buf.substr(run.start, run.length), run.face, run.bold, run.size * sy, at,
                                 run.width * sx, run.height * sy, mul(gradientTop), mul(gradientBottom));
            continue;
        }
        ctx.GlyphRun(buf.substr(run.start, run.length), run.face, run.bold, run.size * sy, at, run.width * sx,
                     run.height * sy, c);
    }
}

void Text::Deserialize(const nlohmann::json& j) {
    Graphic::Deserialize(j);
    fontSize = ReadFloat(j, "fontSize", fontSize);
    alignment =
        static_cast<TextAnchor>(std::clamp(ReadInt(j, "alignment", static_cast<int>(alignment)), 0, 8));
    fontStyle =
        static_cast<FontStyle>(std::clamp(ReadInt(j, "fontStyle", static_cast<int>(fontStyle)), 0, 3));
    characterSpacing = ReadFloat(j, "characterSpacing", characterSpacing);
    lineSpacing = ReadFloat(j, "lineSpacing", lineSpacing);
    richText = ReadBool(j, "richText", richText);
    horizontalOverflow = ReadMode(j, "horizontalOverflow", horizontalOverflow, {"Wrap", "Overflow"});
    verticalOverflow =
        ReadMode(j, "verticalOverflow", verticalOverflow, {"Truncate", "Overflow", "Ellipsis"});
    resizeTextForBestFit = ReadBool(j, "resizeTextForBestFit", resizeTextForBestFit);
    resizeTextMinSize = std::clamp(ReadInt(j, "resizeTextMinSize", resizeTextMinSize), 1, 500);
    resizeTextMaxSize = std::clamp(ReadInt(j, "resizeTextMaxSize", resizeTextMaxSize), 1, 500);
    if (j.contains("gradientTop") || j.contains("gradientBottom"))
        SetColorGradient(ReadColor(j, "gradientTop", gradientTop),
                         ReadColor(j, "gradientBottom", gradientBottom));
    // SetText comes after richText is read because it strips tags by it. The flags are raised
    // first to get past its early return when the text is unchanged.
    m_LayoutDirty = m_MeasureDirty = true;
    SetText(ReadString(j, "text", m_Text));
}

}  // namespace plat
