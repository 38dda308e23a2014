#pragma once
// The play-time widget for minors: its tap shows a prompt with the time played today and the
// time left; once RefreshUI starts it, its text counts the minutes left down each second. The
// limit and what happens when it runs out are the SDK's.
#include <cstdint>
#include <string>

#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

class AntiaddictionTimeLeft final : public plat::ComponentT<AntiaddictionTimeLeft> {
public:
    AntiaddictionTimeLeft() = default;
    AntiaddictionTimeLeft(const AntiaddictionTimeLeft& o) : ComponentT(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnClickTimeLeft();
    void RefreshUI();
    void ReleaseTime();

    // "剩余N分钟" with the minutes rounded up.
    static std::string LeftText(int64_t leftSeconds);
    // The prompt's text for a daily maximum and the seconds left.
    static std::string PromptText(int64_t maxSeconds, int64_t leftSeconds);

private:
    plat::Handle<plat::Text> m_TimeLeft;
    TimerHandle m_Timer;
    int64_t m_Left = 0;
};
