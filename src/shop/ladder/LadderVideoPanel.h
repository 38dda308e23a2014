#pragma once
// The rewarded-video coin ladder popup: five steps, the pointer on the current one, a buy
// button whose face is "Free" for the first step and "Ads" after; a claim pays the step's
// coins (the first without a video) and flies them into the popup's coin counter.
#include <array>
#include <optional>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class Item_LadderVideo;
class ResPanel;

class LadderVideoPanelData : public IUIData {
public:
    explicit LadderVideoPanelData(std::optional<QVOPSItem> item) : qvopsItem(std::move(item)) {}
    std::optional<QVOPSItem> qvopsItem;
};

class LadderVideoPanel final : public BasePanel {
public:
    void OnClick_Buy();
    void OnClickClose() override;
    void UpdateUI();
    const std::optional<QVOPSItem>& item() const { return qvopsItem; }
    Item_LadderVideo* Step(int i) const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void BuySuccess(int coinCount);
    void PlacePointer(int k, bool animate);
    void ShowButtons(int k);
    ResPanel* Coins() const;

    std::array<plat::Handle<Item_LadderVideo>, 5> items;
    plat::Handle<ResPanel> resPanel;
    std::optional<QVOPSItem> qvopsItem;
    TimerHandle m_Move, m_Face;
};
