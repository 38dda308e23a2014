#pragma once
// An interface text. Rich-text tags (<color=#..>, <b>, <size=..> ...) are kept in text() and
// stripped from what is drawn. Sizes are estimated from the font size (no font metrics here),
// which is enough for layout and the placeholder renderer.
#include <string>

#include "platform/ui/Graphic.h"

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

    // Estimated size of the drawn text in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    void Draw(DrawContext& ctx) override;
    void Deserialize(const nlohmann::json& props) override;

    // Removes the known rich-text tags; other '<' text is kept as written.
    static std::string StripRichText(const std::string& s);

private:
    std::string m_Text;
    std::string m_Display;
};

}  // namespace plat
