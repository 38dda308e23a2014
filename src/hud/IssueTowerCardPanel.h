#pragma once
// Turns a grant of shooter fragments into cards: the skin data draws which skins get them, the
// cards pop out of the reward icon one by one and flip face up, the crowns that surplus
// fragments are worth show on their cards, and a tap flies the cards to the collection; the
// surplus is sold and the crowns credited at that tap, once.
#include <functional>
#include <vector>

#include "app/QVCResGetFrom.h"
#include "platform/engine/Handle.h"
#include "progression/TowerSkinDataMgr.h"
#include "ui/ViewKinds.h"

namespace plat {
class Transform;
class GameObject;
}  // namespace plat
class TowerCard;

class IssueTowerCardPanelData : public IUIData {
public:
    IssueTowerCardPanelData(plat::Transform* resTrans, int count, QVCResGetFrom from,
                            std::function<void()> closeFunc);
    plat::Handle<plat::Transform> resTrans;
    int count = 0;
    QVCResGetFrom qVCResGetFrom = QVCResGetFrom::none;
    std::function<void()> closeFunc;
};

class IssueTowerCardPanel final : public BasePanel {
public:
    // Neither the back key nor the dimmer closes it.
    void OnClickClose() override {}
    void OnClick();
    // The continue text shows: a tap is taken.
    bool Ready() const { return m_Ready; }
    const std::vector<TowerClipInfo>& Clips() const { return m_Clips; }
    std::vector<TowerCard*> Cards() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<plat::Handle<TowerCard>> towerCards;
    std::vector<TowerClipInfo> m_Clips;
    std::function<void()> m_CloseFunc;
    bool m_Ready = false;
    bool m_Taken = false;
};
