#pragma once
// The temple ladder's far background: a picture shorter than the ladder that follows the
// scrolled content at a slower pace, so it reaches its own end as the content reaches its end.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
}

class EventLongBgUpdate final : public plat::ComponentT<EventLongBgUpdate> {
public:
    EventLongBgUpdate() = default;
    EventLongBgUpdate(const EventLongBgUpdate& o)
        : ComponentT(o), myYMax(o.myYMax), widthFit(o.widthFit), ContentYMax(o.ContentYMax), y(o.y) {}

    plat::Handle<plat::RectTransform> contentTrans, myTrans;
    float myYMax = 0;
    bool widthFit = false;
    float ContentYMax = 8400;
    float y = 0.434f;

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override { WantUpdate(true); }
    void Update(float deltaTime) override;

private:
    // Binds the layers and works out the pace on the first frame (the whole window is built by then).
    void Begin();
    bool m_Begun = false;
};
