/*
 * Drives the per-second work of the running game. Once Init has run, Update gathers frame time and
 * calls UpdateSecond for each full second, which refreshes lives, sends the refresh event, renews
 * missions and finally polls the bound service requests. A registration stays in first-request
 * mode until a completion reports success, then repeats at its own interval. Binding, unbinding
 * and completions find registrations by name in one shared list.
 */
#include "app/ServerManager.h"

#include <algorithm>

#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DailyMissionDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "platform/engine/Engine.h"

namespace {
void RenewDailyMissions() {
    if (DailyMissionDataMgr* missions = DailyMissionDataMgr::Instance())
        if (missions->InitDailyMissionData()) missions->UpdateMission();
}
}  // namespace

void ServerManager::Init() {
    m_UserType = QuvaneSDK::ANTIGetUserType();
    m_AntiaddictionLeftTime = QuvaneSDK::ANTIGetRemainTime();
    RenewDailyMissions();
    isInit = true;
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
}

void ServerManager::Update() {
    Update(plat::Time::unscaledDeltaTime());
}

void ServerManager::Update(float unscaledDeltaTime) {
    if (!isInit) return;
    // One tick per frame at most: after a long frame the whole seconds are worked off one per
    // following frame.
    if (timeCount >= 1) {
        UpdateSecond();
        timeCount -= 1;
    }
    // Added after the check, so a full second ticks on the next frame: from 0, a 3.5 s step leads
    // to one tick on each of the next three frames.
    timeCount += unscaledDeltaTime;
}

void ServerManager::UpdateSecond() {
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    TypeEventSystem::Send(EventType::RefreshPerSecond{});
    RenewDailyMissions();
    if (EventManager* events = EventManager::Instance()) events->RefreshPerSecond();
    PollMicroServices();
}

void ServerManager::PollMicroServices() {
    // A request may bind or unbind while it runs; walk by index over the live list.
    auto list = m_MicroServices;
    for (size_t i = 0; i < list->size(); ++i) {
        MicroServiceInfo& info = (*list)[i];
        info.refreshTime += 1;
        if (info.isFirstRequest) {
            if (info.refreshTime <= info.defaultRefreshInterval) continue;
            info.refreshTime = 0;
            // failCount goes up before each try and returns to 0 on success or rebinding, so a
            // request that never answers counts as failed. After four tries without success no
            // more go out.
            if (info.failCount > 3) continue;
            info.failCount += 1;
            // Weak, so an answer that comes after the manager is gone does nothing. Do not use
            // info once func has been called: a bind inside it can move the vector's storage.
            std::weak_ptr<std::vector<MicroServiceInfo>> weak = list;
            std::string name = info.name;
            RequestFunc func = info.func;  // the request may rebind this very registration
            if (!func) continue;
            func([weak, name](bool success) {
                if (!success) return;
                auto services = weak.lock();
                if (!services) return;
                for (auto& s : *services)
                    if (s.name == name) {
                        s.isFirstRequest = false;
                        s.failCount = 0;
                        return;
                    }
            });
        } else if (info.refreshTime > info.refreshInterval) {
            info.refreshTime = 0;
            RequestFunc func = info.func;
            if (func) func(Completion{});
        }
    }
}

void ServerManager::BindMicroService(const std::string& name, float refreshInterval, RequestFunc func,
                                     bool isInstantlyUpdate) {
    for (auto& s : *m_MicroServices) {
        if (s.name != name) continue;
        s.refreshInterval = refreshInterval;
        s.func = std::move(func);
        s.failCount = 0;
        if (isInstantlyUpdate) {
            s.isFirstRequest = true;
            // The next tick adds 1 and passes the limit, so the request goes out then instead of
            // after a full wait.
            s.refreshTime = s.defaultRefreshInterval;
        }
        return;
    }
    MicroServiceInfo info;
    info.name = name;
    info.refreshInterval = refreshInterval;
    info.func = std::move(func);
    // With an interval of 30 the next tick makes 31, above the default 8, and asks; with 5 the
    // first request waits for the fourth tick, when the time reaches 9.
    info.refreshTime = refreshInterval;
    m_MicroServices->push_back(std::move(info));
}

void ServerManager::UnbindMicroService(const std::string& name) {
    auto& list = *m_MicroServices;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const MicroServiceInfo& s) { return s.name == name; });
    if (it != list.end()) list.erase(it);
}

bool ServerManager::IsHaveMicroService(const std::string& name) const {
    const auto& list = *m_MicroServices;
    return std::any_of(list.begin(), list.end(), [&](const MicroServiceInfo& s) { return s.name == name; });
}
