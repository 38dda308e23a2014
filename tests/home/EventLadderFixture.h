#pragma once
// The home screen with the events reloaded from the shipped tables before and after each test,
// and the steps a player takes on an event ladder: opening its window from the event's row,
// coming back to the cached window from a level, letting timers and frames run, and taking the
// chest and reward panels that its checkpoints show.
#include <cmath>

#include "HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "core/TimerManager.h"
#include "events/EventItem.h"
#include "events/EventManager.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/RewardPannel.h"
#include "platform/ui/Image.h"

class EventLadderFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        DataMgrBase<EventManager>::ReloadData();
    }
    void TearDown() override {
        DataMgrBase<EventManager>::ReloadData();
        HomeFixture::TearDown();
    }
    // Opens the event's window as its row on the events page does.
    static void OpenRow(EventData& e) {
        const EventConfigData* row = EventConfig::GetData(e.id);
        EXPECT_NE(row, nullptr);
        EXPECT_TRUE(EventItem::OpenEventWindow(e, *row));
    }
    // The event's window from its row, after half a second of timers and frames.
    template <class W>
    W* OpenWindow(EventData& e) {
        OpenRow(e);
        Run(0.5f);
        return UIManager::Instance().GetOpenView<W>().Get();
    }
    // Back from an event level: the cached window is shown again without a record.
    template <class W>
    W* ReturnTo() {
        UIManager::Instance().CloseUI<W>(false, false);
        Frames(2);
        UIManager::Instance().OpenUI<W>();
        Frames(1);
        return UIManager::Instance().GetOpenView<W>().Get();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            TimerManager::Instance().Update(1 / 60.0f);
            Frames(1);
        }
    }
    template <class T>
    bool WaitFor(float seconds) {
        for (float t = 0; t < seconds && !UIManager::Instance().IsOpen<T>(); t += 1 / 60.0f) Run(1 / 60.0f);
        return UIManager::Instance().IsOpen<T>();
    }
    // Opens the chest panel's chest and takes its contents; false when it never showed.
    bool TakeChest() {
        if (!WaitFor<BoxRewardsPanel>(2)) return false;
        BoxRewardsPanel* p = UIManager::Instance().GetOpenView<BoxRewardsPanel>().Get();
        Run(1);
        Tap(p->GetGameObject("background"));
        Run(0.5f);
        Tap(p->GetGameObject("background"));
        Run(0.2f);
        return !UIManager::Instance().IsOpen<BoxRewardsPanel>();
    }
    // Taps the reward panel away once it shows; false when it never showed.
    bool TakeReward() {
        if (!WaitFor<RewardPannel>(5)) return false;
        RewardPannel* p = UIManager::Instance().GetOpenView<RewardPannel>().Get();
        Run(0.5f);
        Tap(p->GetGameObject("background"));
        Run(2);
        return true;
    }
    static float Alpha(const plat::Handle<plat::Image>& h) { return h.Get() ? h.Get()->color().a : -1; }
    static bool Near(plat::Vector3 a, plat::Vector3 b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
    }
    static int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }
};
