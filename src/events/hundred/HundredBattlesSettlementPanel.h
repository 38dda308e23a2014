#pragma once
// The finish of the 100-player race: the player's head and the other finishers, how many others
// made it, and the player's share of 10,000 coins, credited as the panel opens and flown to the
// coin counter when the player claims it.
#include <functional>
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"
#include "ui/ViewKinds.h"

class ResPanel;
namespace plat {
class GameObject;
class Text;
}  // namespace plat

class HundredBattlesSettlementPanelData : public IUIData {
public:
    explicit HundredBattlesSettlementPanelData(std::function<void()> cb) : callback(std::move(cb)) {}
    std::function<void()> callback;
};

class HundredBattlesSettlementPanel final : public BasePanel {
public:
    static constexpr int kPrize = 10000;
    // The player's share of the prize among n finishers (the player included).
    static int ShareOf(int n);

    void OnClickClose() override { Close(); }
    void Close();
    bool canClose = true;
    int winCoin = 0;
    int shownRivals() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    void Finish();
    plat::Handle<plat::Text> desText, coinText;
    plat::Handle<plat::GameObject> myHeadIcon, cliamText;
    std::vector<plat::Handle<plat::GameObject>> otherHeadIcon;
    plat::Handle<ResPanel> coinPanel;
    std::function<void()> callback;
    plat::Tween m_Count;
    TimerHandle m_Delay, m_Ready;
};
