#pragma once
// A shooter chest of the collection page with the fragments it already granted: the chest drops
// in, the first tap opens it and shows the crowns surplus fragments are worth, the second flies
// the cards to the collection and credits those crowns.
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "progression/TowerSkinDataMgr.h"
#include "ui/ViewKinds.h"

namespace plat {
class Animator;
}
class TowerCard;

class TowerBoxRewardPanel final : public BasePanel {
public:
    enum class ChestType { Yellow = 0, Purple = 1 };
    void OnClick();
    int AnimState() const;
    std::vector<TowerCard*> Cards() const;
    bool hasCoinAndShowComplete = false;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Animator* ChestAnimator() const;
    std::vector<plat::Handle<TowerCard>> towerCards;
    std::vector<TowerClipInfo> m_Clips;
    std::vector<TimerHandle> m_Timers;
    bool m_Taken = false;
};

class TowerBoxRewardPanelData : public IUIData {
public:
    TowerBoxRewardPanelData(TowerBoxRewardPanel::ChestType type, std::vector<TowerClipInfo> clips)
        : chestType(type), towerClipInfos(std::move(clips)) {}
    TowerBoxRewardPanel::ChestType chestType = TowerBoxRewardPanel::ChestType::Yellow;
    std::vector<TowerClipInfo> towerClipInfos;
};
