#pragma once
// Offers on the home screen: the shipped data, a fresh store and SDK sandbox, remote items made
// here, taps through the event system, and a purchase charged in a child process that is killed
// at a named moment of its booking.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "../home/HomeFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/TimerManager.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "shop/PurchaseLedger.h"
#include "shop/SavingPotManager.h"

class OfferFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::PublisherSdk::SetPurchasesFail(false);
        plat::PublisherSdk::SetPurchasesCancel(false);
        SavingPotManager::Instance().Reset();
    }
    void TearDown() override {
        SavingPotManager::Instance().Reset();
        HomeFixture::TearDown();
    }

    static int Count(AssetType t) { return AssetDataMgr::GetAssetData(t).count(); }
    static int Coins() { return Count(AssetType::Coin); }

    // A purchasable item on a node, running for an hour.
    static std::shared_ptr<plat::OpsItemState> Item(
        const std::string& node, const std::string& id,
        std::vector<std::pair<std::string, std::string>> infos,
        std::vector<std::pair<std::string, std::string>> items = {}, const std::string& action = "inApp") {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = node;
        s->ID = id;
        s->GROUP = id;
        s->ACTION = action;
        s->PRICE = "2.99";
        s->startTime = 0;
        s->outsideEndTime = QuvaneSDK::UTGetUtcTime() + 3600;
        s->endTime = s->outsideEndTime;
        s->infos = std::move(infos);
        s->items = std::move(items);
        return s;
    }
    plat::GameObject* Find(BaseView* v, const char* path) {
        plat::GameObject* go = v ? v->GetGameObject(path) : nullptr;
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    std::string TextAt(BaseView* v, const char* path) {
        auto* t = v ? v->GetComponent<plat::Text>(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->text() : "";
    }
    // Frames with the real-time timers ticked as the game's frame loop does.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            TimerManager::Instance().Update();
        }
    }
    // Waits (at most the frames given) until the view of type T is no longer open.
    template <typename T>
    bool ClosedWithin(int frames) {
        for (int i = 0; i < frames && UIManager::Instance().IsOpen<T>(); ++i) Run(1);
        return !UIManager::Instance().IsOpen<T>();
    }

    // Runs buy() in a child process that is killed at the ledger's point ("granted" or "saved"),
    // then starts again from what reached the disk; returns false when the child was not killed.
    bool KilledAt(const std::string& point, const std::function<void()>& buy) {
        AssetDataMgr::Instance()->Save();
        PlayerDataMgr::Instance()->Save();
        if (!plat::KeyValueStore::Save()) return false;
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            PurchaseLedger::s_FaultPoint = [point](const char* at) {
                if (point == at) raise(SIGKILL);
            };
            buy();
            for (int i = 0; i < 20; ++i) plat::Engine::Tick();
            _exit(0);  // not killed: the parent fails the test
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child) return false;
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) return false;
        Restart();
        return true;
    }
    // The next start: nothing kept in memory, everything read from disk.
    static void Restart() {
        DropAll();
        plat::KeyValueStore::Unload();
        plat::PublisherSdk::Reset();
        plat::PublisherSdk::SetAnalyticsInMemory(true);
        plat::PublisherSdk::SetAdDelay(0);
    }
};
