#pragma once
// Lays a text out in its rectangle with the font chain's real metrics: rich-text tags
// (<color=#RRGGBB(AA)>, <b>, <size=N>, <br>, <link="id"> marking the runs a tap can name;
// other known tags are dropped), wrapping at spaces
// and between CJK characters (a word wider than the line breaks anywhere), alignment, line
// spacing, vertical truncation (the first line always shows) with an optional ellipsis, and
// best fit. The result is a list of runs, each one face, style and colour, placed from the
// rectangle's top-left corner (y down). Buffers are reused: laying out again allocates nothing
// once they have grown.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1, Ellipsis = 2 };

struct TextSettings {
    float fontSize = 36;
    bool bold = false;
    float lineSpacing = 1;
    float characterSpacing = 0;
    float width = 0, height = 0;
    int column = 1, row = 1;  // 0 left/top, 1 centre, 2 right/bottom
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool richText = true;
    int fontGeneration = 0;  // the font chain's generation the layout was made with
    bool operator==(const TextSettings&) const = default;
};

class TextLayout {
public:
    struct Run {
        uint32_t start = 0, length = 0;  // bytes of buffer()
        uint16_t style = 0;
        uint8_t face = 0;
        bool bold = false;
        float size = 0;
        float x = 0, y = 0, width = 0, height = 0;  // top-left from the rectangle's top-left, y down
    };
    struct Style {
        Color color;
        bool hasColor = false;  // false: the text's own colour
        bool bold = false;
        float size = 0;  // 0: the text's size
        uint16_t link = 0;  // 0: no link, else linkId(link)
    };

    void Build(std::string_view source, const TextSettings& settings);
    // A known rich-text tag (the text between '<' and '>', closing ones included).
    static bool IsRichTag(std::string_view body);

    const std::string& buffer() const { return m_Buffer; }
    const std::vector<Run>& runs() const { return m_Runs; }
    const Style& style(uint16_t i) const { return m_Styles[i]; }
    // The id of a <link> tag (index from Style::link; "" for 0 or out of range).
    std::string_view linkId(uint16_t link) const {
        return link > 0 && link <= m_Links.size() ? std::string_view(m_Links[link - 1]) : std::string_view{};
    }
    // The link id of the run at a point of the rectangle (top-left origin, y down), or "".
    std::string_view LinkAt(Vector2 topLeftPoint) const;
    int lineCount() const { return m_ShownLines; }
    float maxLineWidth() const { return m_MaxWidth; }
    float shownHeight() const { return m_ShownHeight; }
    float fullHeight() const { return m_FullHeight; }  // every line, before truncation
    float usedFontSize() const { return m_UsedSize; }
    bool truncated() const { return m_Truncated; }

private:
    struct Char {
        uint32_t byte;
        uint8_t length;
        uint8_t face;
        uint16_t style;
        float em;  // advance per unit of size
        bool space, newline, cjk;
    };
    struct Line {
        uint32_t begin, end;  // chars
        float width = 0, size = 0, height = 0;
    };
    void Parse(std::string_view source, const TextSettings& s);
    float SizeOf(const Char& c, float base) const;
    void BreakLines(const TextSettings& s, float size);
    void PlaceRuns(const TextSettings& s, float size);
    uint16_t StyleIndex(const Style& st);

    std::string m_Buffer;
    std::vector<Char> m_Chars;
    std::vector<Style> m_Styles;
    std::vector<Color> m_ColorStack;
    std::vector<float> m_SizeStack;
    std::vector<std::string> m_Links;
    std::vector<uint16_t> m_LinkStack;
    std::vector<Line> m_Lines;
    std::vector<Run> m_Runs;
    int m_ShownLines = 0;
    float m_MaxWidth = 0, m_ShownHeight = 0, m_FullHeight = 0, m_UsedSize = 0;
    bool m_Truncated = false, m_Ellipsis = false;
};

}  // namespace plat
