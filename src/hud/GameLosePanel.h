#pragma once
// The panel that closes a lost main or ordinary event level once the loss is settled: the
// level's title and targets, the boosters for another try, play again (the lives panel first
// when no life is left), a retry with a prize-wheel booster for a rewarded video, and home.
#include <functional>
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "hud/NGameTargetItem.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class LevelInfo;
class PropSelectItem;

class GameLosePanel final : public BasePanel {
public:
    void OnClickClose() override;
    void OnClickStart();
    void OnClickRetry();
    // Opens the booster help.
    void OnClickHelp();
    // The wheel strip's button: the level-reward wheel with video spins only.
    void OpenTrantable();
    // The wheel's choice: boosters 0 and 1 are picked for the level, the others wait for its start.
    void RetryWithProp(int propIndex);
    // The strips below the panel of a lost main level: the win streak, then the wheel offer.
    void ShowWinningBottom(bool isClose, std::function<void()> action);
    void ShowTurntableBottom();
    // The strips have come in: the input mask goes and the level-failed offer pops.
    void OpenAnimatorIn();
    void PromotionPop();
    void ReopenPlayInAnimation() override;
    // The title of the lost level as the panel shows it.
    static std::string TitleText(const LevelInfo* info);

    const NGameTargetItem& TargetList() const { return targetList; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowBottomStrips();
    void StopStrips();
    std::vector<bool> SelectedBoosters() const;
    void Restart(const std::vector<bool>& boosters, int retryProp);

    LevelInfo* levelInfo = nullptr;
    bool isAdsShow = false;
    std::vector<plat::Handle<PropSelectItem>> m_Slots;
    NGameTargetItem targetList;
    std::optional<QVOPSItem> qVOPSItem;
    bool m_Masked = false;
    // One handle per step of the strips' sequence: none is replaced from its own timer.
    TimerHandle m_StripStart, m_StripShown, m_StripHide, m_StripOpen;
};
