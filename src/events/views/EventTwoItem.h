#pragma once
// One step of a streak ladder (the pyramid ladder): a plain step shows its level as passed, as
// the one to play next or blank; a checkpoint step shows its chest until it is claimed, and may
// carry the marker of the avatar that finishing the ladder earns. Through the chest the player
// claims the checkpoint's contents, and the window's continuation is told what was claimed.
#include <functional>
#include <vector>

#include "app/configs/EventRewardsConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace plat

class EventTwoItem final : public plat::Component {
public:
    plat::Handle<plat::Image> CompleteObj, PresentObj;
    plat::Handle<plat::GameObject> BoxObj, Hand;
    plat::Handle<plat::Button> BoxBtn;
    plat::Handle<plat::Text> CompletelevelText, PresentlevelText;
    EventRewardsConfigData m_data;
    int m_rewardtype = 0;  // 0 none, 1 reached and not claimed, 2 claimed
    std::function<void(const std::vector<int>&)> m_Callback;
    bool isBuy = false;
    int m_PassLevel = 0;

    void Awake() override;
    void SetInfo(const EventRewardsConfigData& data, int passLevel, int rewardtype, bool isbuy);
    void UpdateInfo(int passLevel, int rewardtype);
    void UpdateUI();
    void Reward(int rewardtype, std::function<void(const std::vector<int>&)> getCallback);
    void OnClickBox();
    void OnClickHand();
    void SetNormalState(const std::vector<int>& rewards);

    bool IsChestStep() const { return BoxObj.Get() != nullptr; }
    // The chest's contents as reward triples; the discount rolls only when `withRolls`.
    std::vector<int> ChestRewards(bool withRolls) const;

private:
    void DrawPlain(bool fade);
};
