#pragma once
#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "teams/LoopItem.h"

class HelpLife;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

// A gift row: the giver's name and head picture, and the life icon that flies when collected.
class Item_LifeAdd final : public LoopItem {
public:
    Item_LifeAdd() = default;
    Item_LifeAdd(const Item_LifeAdd& o) : LoopItem(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<Item_LifeAdd>(*this); }

    plat::Handle<plat::Text> nameTMP;
    plat::Handle<plat::Image> headIconImg;
    plat::Handle<plat::RectTransform> contentRTrans;
    plat::Handle<plat::GameObject> lifeIconGObj;
    plat::Handle<HelpLife> helpLife;

    void Awake() override;
    void Initialize(HelpLife* owner, const std::string& nameStr, const std::string& headIconId);
    void OnClick();

private:
    void Bind();
    void FlyLife();
    bool m_Bound = false;
};
