#pragma once
// Base of the rows of a recycled list: the index a row shows (-1 for none). A row marked
// isAnimation is never taken for another index while it plays.
#include "platform/engine/Component.h"

namespace plat {
class RectTransform;
}

class LoopItem : public plat::ComponentT<LoopItem> {
public:
    int rank = -1;
    bool isAnimation = false;

    plat::RectTransform* rectTransform() const;
    void Deserialize(const nlohmann::json& props) override;
};
