#pragma once
// A bubble that lists rewards with their counts (pairs of asset type and count), 104 wide per
// reward, placed at a world position when one is given; a tap anywhere closes it.
#include <optional>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
}

class RewardsTipsData : public IUIData {
public:
    std::vector<int> assets;
    std::optional<plat::Vector2> position;
};

class RewardsTips final : public BaseTips {
public:
    static float Width(int pairs) { return static_cast<float>(pairs) * 104 + 8; }
    void OnClickClose() override;
    int RowsShown() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::GameObject* GetItem(size_t index);
    std::vector<plat::Handle<plat::GameObject>> itemList;
};
