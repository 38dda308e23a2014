#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/ui/JsonProps.h"

namespace plat {
namespace {
constexpr std::string_view kTags[] = {
    "color",  "b",       "i",           "u",    "s",         "size",      "sprite",    "material",
    "quad",   "link",    "align",       "font", "mark",      "sup",       "sub",       "alpha",
    "cspace", "voffset", "line-height", "nobr", "lowercase", "uppercase", "smallcaps", "style",
    "width",  "indent",  "margin",      "pos",  "rotate",    "br",        "space",     "noparse"};

bool IsRichTag(std::string_view body) {
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    size_t end = 0;
    while (end < body.size() && (std::isalpha(static_cast<unsigned char>(body[end])) || body[end] == '-'))
        ++end;
    std::string_view name = body.substr(0, end);
    if (name.empty()) return false;
    // The name must end the tag or be followed by its value / attributes.
    if (end < body.size() && body[end] != '=' && body[end] != ' ') return false;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    return std::find(std::begin(kTags), std::end(kTags), lower) != std::end(kTags);
}

// Code points, for the width estimate (CJK glyphs count wider).
float EstimateLineWidth(std::string_view line, float size, float spacing) {
    float w = 0;
    for (size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        w += (len >= 3 ? 1.0f : 0.55f) * size + spacing;
        i += static_cast<size_t>(len);
    }
    return w;
}
}  // namespace

std::string Text::StripRichText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            size_t nextOpen = s.find('<', i + 1);
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen) &&
                IsRichTag(std::string_view(s).substr(i + 1, close - i - 1))) {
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
    m_Text = std::move(t);
    m_Display = richText ? StripRichText(m_Text) : m_Text;
}

float Text::preferredWidth() const {
    float best = 0;
    std::string_view all(m_Display);
    size_t start = 0;
    while (start <= all.size()) {
        size_t nl = all.find('\n', start);
        std::string_view line =
            all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        best = std::max(best, EstimateLineWidth(line, fontSize, characterSpacing));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return best;
}

float Text::preferredHeight() const {
    if (m_Display.empty()) return 0;
    float lines = 1 + static_cast<float>(std::count(m_Display.begin(), m_Display.end(), '\n'));
    return lines * fontSize * 1.2f * lineSpacing;
}

void Text::Draw(DrawContext& ctx) {
    if (m_Display.empty()) return;
    Placement p;
    if (!ComputePlacement(p)) return;
    Color c = DrawColor();
    if (c.a <= 0) return;
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;
    float scale = std::fabs(p.scale.y);
    Rect r = p.local;
    float blockHalf = preferredHeight() * 0.5f;
    // The anchor is the vertical centre of the text block at the aligned edge.
    float x = col == 0 ? r.x : col == 1 ? r.x + r.width * 0.5f : r.x + r.width;
    float y = row == 0 ? r.y + r.height - blockHalf : row == 1 ? r.y + r.height * 0.5f : r.y + blockHalf;
    Vector2 offset =
        Rotate(Vector2{(x - (r.x + r.width * 0.5f)) * p.scale.x, (y - (r.y + r.height * 0.5f)) * p.scale.y},
               p.rotation);
    TextAlign align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
    ctx.Text(m_Display, p.center + offset, fontSize * scale, c, align);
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
    SetText(ReadString(j, "text", m_Text));
}

}  // namespace plat
