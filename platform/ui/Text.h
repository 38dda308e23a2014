#pragma once
// An interface text, laid out in its rectangle with the font's real metrics (see TextLayout):
// wrapping or overflowing sideways, truncated (optionally with an ellipsis) or overflowing
// downwards, best fit between two sizes, alignment, line spacing, and rich-text tags
// (<color=#..>, <b>, <size=..>, <br>) drawn as styled runs. Other known tags are dropped.
// The layout is rebuilt only when the text, its settings or its rectangle change.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace plat {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text final : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

    const std::string& text() const { return m_Text; }
    void SetText(std::string t);
    // What is drawn: the text without rich-text tags.
    const std::string& displayText() const { return m_Display; }

    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    float characterSpacing = 0;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // A vertical colour gradient over every line (multiplied by the text's colour), as a colour
    // gradient preset gives it; runs with a colour tag of their own keep that colour.
    bool enableVertexGradient = false;
    Color gradientTop{1, 1, 1, 1}, gradientBottom{1, 1, 1, 1};
    void SetColorGradient(Color top, Color bottom) {
        enableVertexGradient = true;
        gradientTop = top;
        gradientBottom = bottom;
    }

    // Size of the drawn text in canvas units: the widest line without wrapping, and the height
    // of every line wrapped to the rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The current layout (rebuilt first when out of date).
    const TextLayout& layout() const;
    // The id of the <link> under a screen point (pixels, origin bottom-left), or "" when the
    // point lies on no link.
    std::string FindIntersectingLink(Vector2 screenPoint) const;

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

    // Removes the known rich-text tags; other '<' text is kept as written.
    static std::string StripRichText(const std::string& s);

private:
    TextSettings CurrentSettings() const;
    TextSettings SettingsFor(float width, float height) const;
    const TextLayout& LayoutWith(const TextSettings& s) const;

    std::string m_Text;
    std::string m_Display;
    mutable TextLayout m_Layout, m_Measure;
    mutable TextSettings m_LayoutFor, m_MeasureFor;
    mutable bool m_LayoutDirty = true, m_MeasureDirty = true;
    bool m_DisplayRich = true;
};

}  // namespace plat
