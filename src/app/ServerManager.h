#pragma once
// The once-per-second service tick: lives regenerate, count-down widgets refresh, daily missions
// renew, timed events move on and the periodic service requests are polled. GameStart calls
// Update every frame; the data start-up (DataManager::InitAllData) turns it on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

class ServerManager : public Singleton<ServerManager> {
public:
    // A request of a periodic registration. In first-request mode it gets a completion to call
    // with true once the request has succeeded; in regular mode it gets none (an empty function).
    using Completion = std::function<void(bool)>;
    using RequestFunc = std::function<void(Completion)>;

    struct MicroServiceInfo {
        std::string name;
        float refreshInterval = 0;
        RequestFunc func;
        float refreshTime = 0;
        float defaultRefreshInterval = 8;
        bool isFirstRequest = true;
        int failCount = 0;
    };

    bool isInit = false;
    float timeCount = 0;
    int m_UserType = 0;
    int64_t m_AntiaddictionLeftTime = -1;

    void Init();
    // Once per frame, with the frame's real time step.
    void Update();
    void Update(float unscaledDeltaTime);
    void UpdateSecond();

    int64_t ANTIGetLeftTime() const { return m_AntiaddictionLeftTime; }
    void BindMicroService(const std::string& name, float refreshInterval, RequestFunc func,
                          bool isInstantlyUpdate);
    void UnbindMicroService(const std::string& name);
    bool IsHaveMicroService(const std::string& name) const;
    const std::vector<MicroServiceInfo>& MicroServices() const { return *m_MicroServices; }

    // The data start-up's entry (kept static for its callers).
    static bool IsInited() { return HasInstance() && Instance().isInit; }

private:
    void PollMicroServices();
    // Held by pointer so a completion arriving later finds its registration by name even after
    // the list has changed.
    std::shared_ptr<std::vector<MicroServiceInfo>> m_MicroServices =
        std::make_shared<std::vector<MicroServiceInfo>>();
};
