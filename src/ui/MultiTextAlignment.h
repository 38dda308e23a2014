#pragma once
// Centres a row of [description][space1][icon][space2][count] on x = 0 of its parent, the texts
// counted at their shown widths (shrunk to fit when they auto-size). The parts are children named
// in the template, each with its pivot and anchors at its horizontal centre.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
class Text;
}  // namespace plat

class MultiTextAlignment final : public plat::ComponentT<MultiTextAlignment> {
public:
    MultiTextAlignment() = default;
    MultiTextAlignment(const MultiTextAlignment& o)
        : ComponentT(o),
          space1(o.space1),
          space2(o.space2),
          m_Des(o.m_Des),
          m_Icon(o.m_Icon),
          m_Count(o.m_Count) {}

    float space1 = 0, space2 = 0;

    void Deserialize(const nlohmann::json& props) override;
    void HorAlignment();
    // A text's shown width: its preferred width, or the width it shrinks to inside its rectangle.
    static float GetW(const plat::Text& tmp);
    static void SetX(plat::RectTransform& transform, float x);

private:
    void Bind();
    std::string m_Des, m_Icon, m_Count;  // child paths
    plat::Handle<plat::Text> desTMP, countTMP;
    plat::Handle<plat::RectTransform> assetIconRTrans;
};
