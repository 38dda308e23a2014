#pragma once
// Centres a row of [icon][space][count] on x = 0 of its parent, the count at its shown width.
// The parts are children named in the template, each with its pivot and anchors at its
// horizontal centre.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
class Text;
}  // namespace plat

class MultiAlignment final : public plat::ComponentT<MultiAlignment> {
public:
    MultiAlignment() = default;
    MultiAlignment(const MultiAlignment& o) : ComponentT(o), space(o.space), m_Icon(o.m_Icon), m_Count(o.m_Count) {}

    float space = 0;

    void Deserialize(const nlohmann::json& props) override;
    void HorAlignment();

private:
    void Bind();
    std::string m_Icon, m_Count;  // child paths
    plat::Handle<plat::RectTransform> assetIconRTrans;
    plat::Handle<plat::Text> countTMP;
};
