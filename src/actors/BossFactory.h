#pragma once
// Takes bosses by style from their classes' pools and counts the ones in use.
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class BaseBoss;

class BossFactory : public Singleton<BossFactory> {
public:
    static constexpr int StyleCount = 12;

    // The monster class of a style (ForestMonster ... JokerMonster); empty outside 0 to 11.
    static std::string_view ClassForStyle(int style);
    // A boss of the style from its class's pool, marked live; null outside 0 to 11.
    BaseBoss* Get(int style);
    // Marks a live boss as given back (its class pools it); nothing for one that is not live.
    void Return(BaseBoss* boss);
    int LiveCount() const { return m_Live; }
    // One drawn frame of every live boss (its blink; its leaving while the level is halted).
    void StepLive(float dt);
    // One logic frame of every live boss's animation clock, at the end of each logic frame.
    void StepLiveFrame();

private:
    int m_Live = 0;
    std::vector<BaseBoss*> m_LiveList;
};
