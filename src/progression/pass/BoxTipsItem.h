#pragma once
// A chest that shows its contents in a bubble when tapped, once it has been given them (the
// bubble opens to the other side when mirrored).
#include <vector>

#include "platform/engine/Component.h"

class BoxTipsItem final : public plat::Component {
public:
    void Awake() override;
    void Init();
    void InitTipsData(const std::vector<int>& rewards, bool isFilp, int sortOrder);
    void OnClick();

    std::vector<int> m_Rewards;
    bool isFilp = false;
};
