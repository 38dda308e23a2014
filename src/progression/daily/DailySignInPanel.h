#pragma once
// The daily sign-in popup: a seven-day cycle of login rewards; each showing claims the next day
// (PlayerDataMgr::dailySignInCount days of the cycle are claimed). Opened for a remote item
// whose "UI" is "dailyLogin".
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class DailySignInPanelData : public IUIData {
public:
    explicit DailySignInPanelData(std::optional<QVOPSItem> item) : qVOPSItem(std::move(item)) {}
    std::optional<QVOPSItem> qVOPSItem;
};

// One day of the cycle.
class DailySignIn_Day final : public plat::Component {
public:
    enum class E_State : int { Now = 0, Unclaimed = 1, Before = 2 };
    static constexpr int kSlots = 3;
    void Initialize(const std::vector<int>& rewards);
    void SetDay(int n);
    void SetState(E_State s);
    E_State State() const { return m_State; }
    int ShownSlots() const;

private:
    E_State m_State = E_State::Unclaimed;
};

// The popup's content: the seven days and the come-tomorrow marker.
class DailySignIn final : public plat::Component {
public:
    std::vector<plat::Handle<DailySignIn_Day>> days;
    plat::Handle<plat::GameObject> comeTomorrwRTrans;
    std::optional<QVOPSItem> qVOPSItem;

    void Build();
    void OnOpen(std::optional<QVOPSItem> item);
    void OnClick_Claim();
    // Merges triples into a list, summing those of equal kind and flag.
    static void AddReward(std::vector<int>& list, const std::vector<int>& triples);

private:
    bool m_Claimed = false;
};

class DailySignInPanel final : public BasePanel {
public:
    DailySignIn* content() const { return m_Content.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<DailySignIn> m_Content;
};
