#pragma once
// The tiered sales: a "proContrastive" item whose sub-items are a ladder of tiers taken strictly
// in order. Only the front tier can be bought (or claimed when free); its rewards are granted
// at once with the purchase, the next tier unlocks and the row slides forward; a counter saved
// with the parent item keeps the place, and after the last tier the sale ends and closes.
// Two looks: the rainbow sale (three tier nodes, counter from 1) and the ocean track sale (six
// nodes, counter from 0).
#include <functional>
#include <vector>

#include "app/AssetType.h"
#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "shop/offers/OfferPanel.h"

class AssetContainer;

// One tier node of a sale's row: front (unlocked, a tap buys), locked (a tap shakes) or hidden.
class TierSaleNode : public plat::Component {
public:
    std::function<void()> buyFunc;
    int index = 0;

    void Initialize(const QVOPSItem& tier, int index);
    void PlayGetPropAnimation();
    void Hide();
    void Show();
    void Unlock();
    void BackgroundGradient(int index);
    void OnClick();
    // The number of reward cells in use after the last Initialize.
    int usedCells() const { return m_Used; }

protected:
    virtual const char* UnlockState() const = 0;
    virtual bool LockStays() const = 0;
    virtual bool RestAnimated() const = 0;
    virtual bool ScalesCells() const = 0;

private:
    void Bind();
    std::vector<AssetContainer*> cells;
    bool m_Bound = false;
    int m_Used = 0;
};

class RainbowSales_RewardPanel final : public TierSaleNode {
protected:
    const char* UnlockState() const override { return "Lock_tiny_down"; }
    bool LockStays() const override { return false; }
    bool RestAnimated() const override { return false; }
    bool ScalesCells() const override { return false; }
};

class TrackSales_Reward final : public TierSaleNode {
protected:
    const char* UnlockState() const override { return "Lock_tiny_An"; }
    bool LockStays() const override { return true; }
    bool RestAnimated() const override { return true; }
    bool ScalesCells() const override { return true; }
};

class RainbowSalesPanelData : public IUIData {
public:
    explicit RainbowSalesPanelData(QVOPSItem item) : qvopsItem(std::move(item)) {}
    QVOPSItem qvopsItem;
};
class TrackSalesPanelData : public IUIData {
public:
    explicit TrackSalesPanelData(QVOPSItem item) : qvopsItem(std::move(item)) {}
    QVOPSItem qvopsItem;
};

class TierSalesPanel : public OfferPanel {
public:
    void Buy();
    void OnClickClose() override;
    void UpdateTime(const EventType::RefreshPerSecond&);
    const std::vector<QVOPSItem>& validItems() const { return validQVOPSItems; }
    bool isAnimation() const { return m_IsAnimation; }
    TierSaleNode* Node(int slot) const;

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListener() override;
    void RemoveListener() override { UnRegisterAll(); }

    virtual int Slots() const = 0;
    virtual const char* NodePath() const = 0;
    virtual const char* OpenSound() const = 0;
    virtual int Counter(const QVOPSItem& parent) const = 0;
    // The list index of the first tier still to take.
    virtual int FirstTier(const QVOPSItem& parent) const = 0;
    virtual QVCResGetFrom Reason() const = 0;
    virtual void AddNode(plat::GameObject* go) = 0;
    // The purchase's animation, from the bought node (already off the list of tiers).
    virtual void Animate(const std::vector<std::pair<std::string, std::string>>& rewards) = 0;
    // The end of the sale after its last tier (the push is the rainbow sale's).
    virtual void EndSale(bool close);

    void OnBought(const std::vector<std::pair<std::string, std::string>>& rewards);
    void Fly(int k, int n, AssetType type, int count);
    void Step(int delayMs, std::function<void()> fn);
    void RunSteps();
    void KillSequence();

    std::vector<plat::Handle<TierSaleNode>> rewardPanels;
    std::vector<QVOPSItem> validQVOPSItems;
    std::vector<plat::Vector2> vecs;
    bool m_IsAnimation = false;
    std::vector<std::pair<int, std::function<void()>>> m_Steps;
    size_t m_Next = 0;
    TimerHandle m_StepTimer;
    std::vector<plat::Handle<plat::GameObject>> m_Flights;
};

class RainbowSalesPanel final : public TierSalesPanel {
public:
    // The saved counter: the 1-based number of the next tier ("1" when empty).
    static int GetIndex(const QVOPSItem& item);

protected:
    void OnInit() override;
    int Slots() const override { return 3; }
    const char* NodePath() const override { return "Content/RewardPanel"; }
    const char* OpenSound() const override { return "RainbowSaleOpen"; }
    int Counter(const QVOPSItem& parent) const override { return GetIndex(parent); }
    int FirstTier(const QVOPSItem& parent) const override { return GetIndex(parent) - 1; }
    QVCResGetFrom Reason() const override;
    void AddNode(plat::GameObject* go) override;
    void Animate(const std::vector<std::pair<std::string, std::string>>& rewards) override;
    void EndSale(bool close) override;
};

class TrackSalesPanel final : public TierSalesPanel {
public:
    // The saved counter: the 0-based index of the next tier ("0" when empty).
    static int GetIndex(const QVOPSItem& item);

protected:
    void OnInit() override;
    int Slots() const override { return 6; }
    const char* NodePath() const override { return "Content/Reward"; }
    const char* OpenSound() const override { return "PearlSaleOpen"; }
    int Counter(const QVOPSItem& parent) const override { return GetIndex(parent); }
    int FirstTier(const QVOPSItem& parent) const override { return GetIndex(parent); }
    QVCResGetFrom Reason() const override;
    void AddNode(plat::GameObject* go) override;
    void Animate(const std::vector<std::pair<std::string, std::string>>& rewards) override;
};
