#pragma once
// The temple ladder's clouds: a layer over the ladder that moves against the scrolled content,
// 2400 units over the content's whole scroll range.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
}

class EventLongYunUpdate final : public plat::ComponentT<EventLongYunUpdate> {
public:
    EventLongYunUpdate() = default;
    EventLongYunUpdate(const EventLongYunUpdate& o)
        : ComponentT(o), initY(o.initY), ContentYMax(o.ContentYMax), y(o.y) {}

    plat::Handle<plat::RectTransform> contentTrans, myTrans;
    float initY = 0;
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
