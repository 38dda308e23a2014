/*
 * Turns a tagged string into positioned glyph runs in three passes that Build calls in order over
 * shared member buffers. Parse strips the tags and fills the characters, styles and links;
 * BreakLines cuts the characters into lines for one font size; PlaceRuns truncates, aligns and
 * groups them into runs. Advances are kept per unit of size, so best fit can repeat BreakLines at
 * several sizes after a single Parse. PlaceRuns may append an ellipsis to the buffers, so it has
 * to follow a fresh Parse.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/font/FontLibrary.h"
#include "platform/ui/JsonProps.h"

namespace plat {
namespace {
// A tag whose name is missing here stays in the text as written. Names must be lower case, because
// EqualsLower folds only its first argument.
constexpr std::string_view kTags[] = {
    "color",  "b",       "i",           "u",    "s",         "size",      "sprite",    "material",
    "quad",   "link",    "align",       "font", "mark",      "sup",       "sub",       "alpha",
    "cspace", "voffset", "line-height", "nobr", "lowercase", "uppercase", "smallcaps", "style",
    "width",  "indent",  "margin",      "pos",  "rotate",    "br",        "space",     "noparse"};
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool EqualsLower(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != lowerB[i]) return false;
    return true;
}

// Accepts '-' for names such as line-height and stops at anything else: "/size" gives "size",
// "color=red" gives "color", and "3" gives an empty name.
std::string_view TagName(std::string_view body) {
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    size_t end = 0;
    while (end < body.size() && (std::isalpha(static_cast<unsigned char>(body[end])) || body[end] == '-'))
        ++end;
    return body.substr(0, end);
}

std::string_view TagValue(std::string_view body) {
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return {};
    std::string_view v = body.substr(eq + 1);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

bool NamedColor(std::string_view name, Color& c) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"red", {1, 0, 0}},           {"green", {0, 0.5f, 0}},      {"blue", {0, 0, 1}},
        {"white", {1, 1, 1}},         {"black", {0, 0, 0}},         {"yellow", {1, 0.92f, 0.016f}},
        {"orange", {1, 0.65f, 0}},    {"purple", {0.5f, 0, 0.5f}},  {"cyan", {0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}}, {"lime", {0, 1, 0}}};
    for (const auto& [n, col] : kNames)
        if (EqualsLower(name, n)) {
            c = col;
            return true;
        }
    return false;
}
}  // namespace

bool TextLayout::IsRichTag(std::string_view body) {
    std::string_view name = TagName(body);
    if (name.empty()) return false;
    // Index just past the slash and the name, so "b2" is refused although its name reads as "b".
    size_t end = name.size() + (!body.empty() && body[0] == '/' ? 1 : 0);
    // The name must end the tag or be followed by its value / attributes.
    if (end < body.size() && body[end] != '=' && body[end] != ' ') return false;
    for (std::string_view t : kTags)
        if (EqualsLower(name, t)) return true;
    return false;
}

// Looks only at the newest style, so text returning to an earlier style gets a new entry. The list
// must not be empty, which Parse ensures by pushing the base style first. At the cap the last
// style is reused, which keeps the index within 16 bits.
uint16_t TextLayout::StyleIndex(const Style& st) {
    const Style& last = m_Styles.back();
    if (last.hasColor == st.hasColor && (!st.hasColor || last.color == st.color) && last.bold == st.bold &&
        last.size == st.size && last.link == st.link)
        return static_cast<uint16_t>(m_Styles.size() - 1);
    if (m_Styles.size() >= 0xFFFF) return static_cast<uint16_t>(m_Styles.size() - 1);
    m_Styles.push_back(st);
    return static_cast<uint16_t>(m_Styles.size() - 1);
}

void TextLayout::Parse(std::string_view src, const TextSettings& s) {
    FontLibrary& fonts = FontLibrary::Get();
    m_Buffer.clear();
    m_Chars.clear();
    m_Styles.clear();
    m_ColorStack.clear();
    m_SizeStack.clear();
    m_Links.clear();
    m_LinkStack.clear();
    m_Styles.push_back({Color::white(), false, s.bold, 0});
    int boldDepth = 0;
    Style cur = m_Styles.front();
    uint16_t styleIndex = 0;
    // Offsets refer to m_Buffer, not to the source, as tags are left out of it. A newline is
    // looked up as a space and given no width.
    auto addChar = [&](char32_t cp, std::string_view bytes) {
        Char c{};
        c.byte = static_cast<uint32_t>(m_Buffer.size());
        c.length = static_cast<uint8_t>(bytes.size());
        c.style = styleIndex;
        c.newline = cp == '\n';
        c.space = cp == ' ' || cp == '\t' || cp == 0x3000;
        c.cjk = FontLibrary::IsCjk(cp);
        const FontLibrary::Glyph& g = fonts.GlyphOf(c.newline ? U' ' : cp, cur.bold);
        c.face = g.face;
        c.em = c.newline ? 0.0f : g.advance;
        m_Buffer.append(bytes);
        m_Chars.push_back(c);
    };
    for (size_t i = 0; i < src.size();) {
        if (s.richText && src[i] == '<') {
            size_t close = src.find('>', i + 1);
            size_t nextOpen = src.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::string_view body = src.substr(i + 1, close - i - 1);
                if (IsRichTag(body)) {
                    const bool closing = body[0] == '/';
                    std::string_view name = TagName(body);
                    if (EqualsLower(name, "br")) {
                        addChar('\n', "\n");
                    } else if (EqualsLower(name, "color")) {
                        if (closing) {
                            if (!m_ColorStack.empty()) m_ColorStack.pop_back();
                        } else {
                            Color c = Color::white();
                            std::string_view v = TagValue(body);
                            // An unreadable colour is pushed as white rather than skipped, so that
                            // its closing tag pops this entry and not the outer one.
                            if (!ParseHexColor(v, c) && !NamedColor(v, c)) c = Color::white();
                            m_ColorStack.push_back(c);
                        }
                    } else if (EqualsLower(name, "b")) {
                        // Bold nests by count, and the floor of 0 keeps a stray closing tag from
                        // cancelling a later opening one.
                        boldDepth = std::max(0, boldDepth + (closing ? -1 : 1));
                    } else if (EqualsLower(name, "link")) {
                        if (closing) {
                            if (!m_LinkStack.empty()) m_LinkStack.pop_back();
                        } else if (m_Links.size() < 0xFFFE) {
                            m_Links.emplace_back(TagValue(body));
                            // Pushed after the link is stored, so numbers start at 1 and 0 stays
                            // free for no link.
                            m_LinkStack.push_back(static_cast<uint16_t>(m_Links.size()));
                        }
                    } else if (EqualsLower(name, "size")) {
                        if (closing) {
                            if (!m_SizeStack.empty()) m_SizeStack.pop_back();
                        } else {
                            std::string v(TagValue(body));
                            float size = std::strtof(v.c_str(), nullptr);
                            // Sizes are held between 1 and 500, so 900 becomes 500. A value that
                            // is not finite is stored as 0, which SizeOf reads as the text's size;
                            // pushing it keeps the closing tag paired.
                            m_SizeStack.push_back(std::isfinite(size) ? std::clamp(size, 1.0f, 500.0f)
                                                                      : 0.0f);
                        }
                    }
                    // Rebuilt from the stacks after each known tag, so closing an inner colour,
                    // size or link brings the outer one back.
                    cur.hasColor = !m_ColorStack.empty();
                    cur.color = cur.hasColor ? m_ColorStack.back() : Color::white();
                    cur.bold = s.bold || boldDepth > 0;
                    cur.size = m_SizeStack.empty() ? 0.0f : m_SizeStack.back();
                    cur.link = m_LinkStack.empty() ? 0 : m_LinkStack.back();
                    styleIndex = StyleIndex(cur);
                    i = close + 1;
                    continue;
                }
            }
        }
        size_t at = i;
        char32_t cp = FontLibrary::DecodeUtf8(src.data(), src.size(), i);
        // Dropping it makes a "\r\n" pair count as one line break.
        if (cp == '\r') continue;
        // A lone byte that decodes to 0xFFFD is replaced by substitute bytes, so the bad byte
        // itself does not reach the buffer. A 0xFFFD spelled out in the source is longer than one
        // byte and is copied.
        addChar(cp, cp == 0xFFFD && i - at == 1 ? std::string_view("\xEF\xBF\xBD") : src.substr(at, i - at));
    }
}

// Works from the placed runs, so links on lines cut by truncation are not found. Edges count as
// inside. The view points into m_Links, which the next Build clears.
std::string_view TextLayout::LinkAt(Vector2 p) const {
    for (const Run& run : m_Runs) {
        const uint16_t link = m_Styles[run.style].link;
        if (link == 0) continue;
        if (p.x >= run.x && p.x <= run.x + run.width && p.y >= run.y && p.y <= run.y + run.height)
            return linkId(link);
    }
    return {};
}

// A size tag is absolute, so best fit does not shrink the characters inside it.
float TextLayout::SizeOf(const Char& c, float base) const {
    float sz = m_Styles[c.style].size;
    return sz > 0 ? sz : base;
}

// With a width of 50, characters 10 wide and no extra spacing, "aaa bbb" overflows at its sixth
// character (60) and goes back to the first b, giving "aaa " and "bbb"; the first line's width is
// 30, without the space. The do loop gives even an empty text one line, on which PlaceRuns relies.
void TextLayout::BreakLines(const TextSettings& s, float size) {
    m_Lines.clear();
    const bool wrap = s.horizontal == HorizontalWrapMode::Wrap;
    const float maxW = wrap ? std::max(0.0f, s.width) : INFINITY;
    const uint32_t n = static_cast<uint32_t>(m_Chars.size());
    uint32_t i = 0;
    do {
        const uint32_t start = i;
        float w = 0;
        uint32_t lastBreak = start;
        uint32_t end = n, next = n;
        for (uint32_t j = start; j < n; ++j) {
            const Char& c = m_Chars[j];
            if (c.newline) {
                end = j;
                next = j + 1;
                break;
            }
            // A break may fall before a non-space that follows a space or touches a CJK character;
            // lastBreak equal to start means none was found.
            if (j > start && (c.cjk || m_Chars[j - 1].cjk || m_Chars[j - 1].space) && !c.space) lastBreak = j;
            float adv = c.em * SizeOf(c, size) + s.characterSpacing;
            // Spaces may hang past the edge instead of wrapping. The j > start test leaves at
            // least one character on a wrapped line, so the loop advances even at width 0.
            if (wrap && j > start && !c.space && w + adv > maxW) {
                end = next = lastBreak > start ? lastBreak : j;
                break;
            }
            w += adv;
        }
        Line line{start, end};
        // Width without the spaces the line ends with; height from its largest character.
        uint32_t last = end;
        while (last > start && m_Chars[last - 1].space) --last;
        line.size = 0;
        for (uint32_t k = start; k < end; ++k) {
            const float sz = SizeOf(m_Chars[k], size);
            if (k < last) line.width += m_Chars[k].em * sz + s.characterSpacing;
            line.size = std::max(line.size, sz);
        }
        // A line with no characters, such as a blank one, takes its height from the text's size.
        if (line.size <= 0) line.size = size;
        line.height = line.size * FontLibrary::Get().Metrics(0).lineSkip * s.lineSpacing;
        m_Lines.push_back(line);
        i = next;
        if (next == n && end < n && m_Chars[end].newline) {
            // A text ending in a line break has an empty last line.
            m_Lines.push_back({n, n, 0, size, size * FontLibrary::Get().Metrics(0).lineSkip * s.lineSpacing});
        }
    } while (i < n);
}

void TextLayout::PlaceRuns(const TextSettings& s, float size) {
    m_Runs.clear();
    m_FullHeight = 0;
    for (const Line& l : m_Lines) m_FullHeight += l.height;
    // Truncation keeps the lines that fit, and always the first.
    size_t shown = m_Lines.size();
    float height = m_FullHeight;
    // Three lines of 40 in a height of 100 leave two shown and a height of 80.
    if (s.vertical != VerticalWrapMode::Overflow && m_FullHeight > s.height) {
        shown = 0;
        height = 0;
        while (shown < m_Lines.size() && (shown == 0 || height + m_Lines[shown].height <= s.height))
            height += m_Lines[shown++].height;
    }
    m_Truncated = shown < m_Lines.size();
    m_ShownLines = static_cast<int>(shown);
    m_ShownHeight = height;
    m_Ellipsis = m_Truncated && s.vertical == VerticalWrapMode::Ellipsis;

    FontLibrary& fonts = FontLibrary::Get();
    uint32_t ellipsisChar = 0;
    if (m_Ellipsis) {
        // The ellipsis is a character of its own at the end of the buffer, styled like the cut one.
        Line& l = m_Lines[shown - 1];
        uint16_t style = l.end > l.begin ? m_Chars[l.end - 1].style : 0;
        const FontLibrary::Glyph& g = fonts.GlyphOf(0x2026, m_Styles[style].bold);
        Char c{static_cast<uint32_t>(m_Buffer.size()), 3, g.face, style, g.advance, false, false, false};
        m_Buffer.append(kEllipsis);
        m_Chars.push_back(c);
        ellipsisChar = static_cast<uint32_t>(m_Chars.size() - 1);
        const float ew = c.em * SizeOf(c, size) + s.characterSpacing;
        const float maxW = s.horizontal == HorizontalWrapMode::Wrap ? s.width : INFINITY;
        // The line is cut back past trailing spaces and until the ellipsis fits. With a width of
        // 50 and 10 for each character and the ellipsis, a full line of five keeps four. It may
        // end up empty, leaving the ellipsis alone.
        auto widthTo = [&](uint32_t end) {
            float w = 0;
            for (uint32_t k = l.begin; k < end; ++k)
                w += m_Chars[k].em * SizeOf(m_Chars[k], size) + s.characterSpacing;
            return w;
        };
        while (l.end > l.begin && (m_Chars[l.end - 1].space || widthTo(l.end) + ew > maxW)) --l.end;
        l.width = widthTo(l.end) + ew;
    }

    // A shown height of 80 in 100, centred, starts at 10. Overflowing text can give a negative
    // start, so centred text spills equally above and below, and bottom-aligned text upwards.
    float y = s.row == 0 ? 0.0f : s.row == 1 ? (s.height - height) * 0.5f : s.height - height;
    const FontLibrary::FaceMetrics& primary = fonts.Metrics(0);
    m_MaxWidth = 0;
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = m_Lines[li];
        m_MaxWidth = std::max(m_MaxWidth, l.width);
        float x = s.column == 0 ? 0.0f : s.column == 1 ? (s.width - l.width) * 0.5f : s.width - l.width;
        // One baseline per line, from its largest size, so mixed sizes and faces line up; emit
        // then subtracts each face's own ascent.
        const float baseline = y + l.size * primary.ascent;
        uint32_t end = l.end;
        while (end > l.begin && m_Chars[end - 1].space) --end;
        // The characters from a up to b must share style and face and be adjacent in the buffer,
        // as a run stores one start and one length. x moves on even for a blank run that is not
        // kept, so the text after it stays in place.
        auto emit = [&](uint32_t a, uint32_t b) {
            const Char& first = m_Chars[a];
            const float sz = SizeOf(first, size);
            Run r;
            r.start = first.byte;
            r.style = first.style;
            r.face = first.face;
            r.bold = m_Styles[first.style].bold;
            r.size = sz;
            r.x = x;
            for (uint32_t k = a; k < b; ++k) {
                r.length += m_Chars[k].length;
                r.width += m_Chars[k].em * sz + s.characterSpacing;
            }
            const FontLibrary::FaceMetrics& fm = fonts.Metrics(first.face);
            r.y = baseline - sz * fm.ascent;
            r.height = sz * fm.height;
            x += r.width;
            // Spaces alone draw nothing.
            bool blank = true;
            for (uint32_t k = a; k < b && blank; ++k) blank = m_Chars[k].space;
            if (!blank) m_Runs.push_back(r);
        };
        uint32_t a = l.begin;
        for (uint32_t k = l.begin; k < end; ++k) {
            const Char& c = m_Chars[k];
            const Char& f = m_Chars[a];
            if (c.style != f.style || c.face != f.face) {
                emit(a, k);
                a = k;
            }
        }
        if (a < end) emit(a, end);
        // The ellipsis needs its own run because its bytes sit at the buffer's end, away from the
        // line it closes.
        if (m_Ellipsis && li + 1 == shown) emit(ellipsisChar, ellipsisChar + 1);
        y += l.height;
    }
}

void TextLayout::Build(std::string_view source, const TextSettings& s) {
    Parse(source, s);
    // Sizes from templates are outside input: keep them to what a screen can show.
    float size = std::isfinite(s.fontSize) ? std::clamp(s.fontSize, 1.0f, 1000.0f) : 36.0f;
    if (s.bestFit && s.maxSize >= s.minSize && s.minSize > 0) {
        // The largest whole size whose lines all fit (the smallest when none does).
        int lo = std::min(s.minSize, 1000), hi = std::min(s.maxSize, 1000), best = lo;
        // From 10 to 40 the first try is 25; if it fits, 33 is next, otherwise 17.
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            BreakLines(s, static_cast<float>(mid));
            float h = 0, w = 0;
            for (const Line& l : m_Lines) {
                h += l.height;
                w = std::max(w, l.width);
            }
            if (h <= s.height && w <= s.width) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    m_UsedSize = size;
    // Broken again because m_Lines holds the last size tried, which need not be the one chosen.
    BreakLines(s, size);
    PlaceRuns(s, size);
}

}  // namespace plat
