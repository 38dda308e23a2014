#pragma once
// Dresses an event's start popup in one of three colour schemes: the popup background, the title
// background and the title's font material are taken from three lists by the chosen colour. A
// template names its three targets by child path.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

enum class BGColor : int { Blue = 0, Green = 1, Red = 2 };

class StartPanelColorBG final : public plat::ComponentT<StartPanelColorBG> {
public:
    BGColor bgColor = BGColor::Blue;
    std::vector<std::string> listColorPopupBackground;
    std::vector<std::string> listColorPopupTitleBackground;
    std::vector<std::string> listColorMaterial;
    plat::Handle<plat::Image> popupImage, titleImage;
    plat::Handle<plat::Text> titletext;
    // Child paths of the three targets, for a component read from a template.
    std::string popupImagePath, titleImagePath, titletextPath;

    void Deserialize(const nlohmann::json& props) override;
    // Applies the scheme of bgColor; runs by itself on the first frame after waking, so a popup
    // that picks its colour when it wakes sees it applied.
    void Apply();
    void Awake() override { WantUpdate(true); }
    void Update(float) override;
    // The font material the title text took.
    const std::string& appliedMaterial() const { return m_Material; }

private:
    void FindTargets();

    std::string m_Material;
    bool m_Started = false;
};
