#pragma once
// Tip bubbles with an arrow at a spot of the interface: the reward bubble lays out up to nine
// reward slots in one or two rows with add signs between them; the five-currency bubble shows
// the counts it is given. A tap anywhere blanks them at the press and removes them at the
// release.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace plat

class TipsBase : public plat::Component {
public:
    float top = 20, bottom = 20, left = 30, right = 30;
    float screenLeft = 20, screenRight = 20;

    void Awake() override { WantUpdate(true); }
    void Update(float dt) override;
    void ShowByUGUI(plat::Vector3 worldPosition, plat::Vector2 offsetUGUIPoint, float centerY, int e_Color,
                    plat::GameObject* clicked, int up);
    void Hide();
    plat::RectTransform* Body();

protected:
    TipsBase() = default;
    TipsBase(const TipsBase& o) : plat::Component(o) {}
    plat::Handle<plat::GameObject> clickedObj;
    plat::Handle<plat::RectTransform> m_Content;
    plat::Handle<plat::RectTransform> m_Arrow;
    int m_ShownFrame = -1;  // the tap that showed the bubble does not also take it away
};

class PublicRewardsTips final : public TipsBase {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/PublicRewardsTips.prefab";
    static constexpr const char* kItemAddress = "Assets/Arts/Prefabs/UI/RewardTipsItem.prefab";

    PublicRewardsTips() = default;
    PublicRewardsTips(const PublicRewardsTips& o) : TipsBase(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<PublicRewardsTips>(*this);
    }

    float ItemWidth = 180, ItemHeight = 130, WSpace = 40, HSpace = 20;

    void ShowByUGUI(const std::vector<int>& rewards, plat::Vector3 worldPosition,
                    plat::Vector2 offsetUGUIPoint, float centerY, int e_Color, plat::GameObject* clicked,
                    int up);
    // Lays the slots out for reward triples; a list of no reward or more than nine is refused.
    bool InitData(const std::vector<int>& resInfo);
    // Row sizes for n rewards (empty when n is not 1..9).
    static std::vector<int> RowsFor(int n);
    size_t SlotsInUse() const { return items.size(); }
    size_t SignsInUse() const { return addIcons.size(); }
    plat::Vector2 ContainerSize() const;
    plat::GameObject* Slot(size_t i) const { return i < items.size() ? items[i].Get() : nullptr; }

private:
    plat::Transform* Container();
    plat::GameObject* TakeSlot();
    plat::GameObject* TakeSign();

    std::vector<plat::Handle<plat::GameObject>> items, itemPools, addIcons, addIconPools;
    plat::Handle<plat::RectTransform> container;
};

class PubRewardsTips_1 final : public TipsBase {
public:
    PubRewardsTips_1() = default;
    PubRewardsTips_1(const PubRewardsTips_1& o) : TipsBase(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<PubRewardsTips_1>(*this);
    }

    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/PubRewardsTips_1.prefab";
    // Shows each count above 0: coins as the number alone, the others as "x" and the number.
    void ShowByUGUI(int coinCount, int passportCount, int starCount, int cupCount, int keyCount,
                    plat::GameObject* clicked);
    plat::Text* CountText(int i) const;
};
