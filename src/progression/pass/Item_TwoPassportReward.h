#pragma once
// One row of the battle-pass list: the level badge, the free cell on the left and the premium
// cell on the right. The current row is highlighted.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Item_PassportReward;
namespace plat {
class Image;
class Text;
}  // namespace plat

class Item_TwoPassportReward final : public plat::Component {
public:
    void SetId(int id);
    // The badge turns to its reached look.
    void PlayIndexBackgroundChange();
    void NoSelectBackground(bool isAnim);
    void SelectBackground(bool isAnim);
    void OnClick_Index();
    bool Selected() const { return m_Selected; }

    int id = 0;
    plat::Handle<Item_PassportReward> leftReward;
    plat::Handle<Item_PassportReward> rightReward;
    plat::Handle<plat::Image> backgroundImg;
    plat::Handle<plat::Image> indexBackgroundImg;
    plat::Handle<plat::Image> otherIndexBackgroundImg;
    plat::Handle<plat::Text> indexTMP;

    void Awake() override;

private:
    // Binds the children once (the row may be filled before its object was first active).
    void Bind();
    bool m_Selected = false;
    bool m_Bound = false;
};
