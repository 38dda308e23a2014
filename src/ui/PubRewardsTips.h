#pragma once
// The reward tip bubble: lays one to eight reward slots out in centred rows, keeps the bubble
// 50 units inside the screen's edges, and hides itself on the next touch.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
}

class PubRewardsTips final : public plat::ComponentT<PubRewardsTips> {
public:
    PubRewardsTips() = default;
    // A copy (an instantiated template) makes its own slots.
    PubRewardsTips(const PubRewardsTips& o) : ComponentT(o), isUpdate(o.isUpdate) {}
    static constexpr float ItemWidth = 130, ItemHeight = 135, WSpace = 40, HSpace = 20;
    // Row lengths for n rewards (empty outside 1..8).
    static std::vector<int> RowLengths(int n);
    static plat::Vector2 ContainerSize(const std::vector<int>& rows);
    // Position of slot j of row r (g slots) in a container of width w.
    static plat::Vector2 SlotPosition(float w, int r, int g, int j);
    // The container's x shift keeping a bubble at screen x f with half width `half` on screen.
    static float Shift(float f, float half, float screenWidth);

    void Awake() override { WantUpdate(true); }
    void InitData(const std::vector<int>& resInfo);
    void Update(float deltaTime) override;
    int SlotsShown() const;
    bool isUpdate = true;

private:
    plat::GameObject* Container();
    std::vector<plat::Handle<plat::GameObject>> items;
};
