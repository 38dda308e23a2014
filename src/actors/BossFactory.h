#pragma once
// Makes bosses by style from per-style pools and takes them back.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

class BaseBoss;

class BossFactory : public Singleton<BossFactory> {
public:
    static constexpr int StyleCount = 12;
    BossFactory();
    ~BossFactory();

    // The monster class of a style (ForestMonster ... JokerMonster); empty outside 0 to 11.
    static std::string_view ClassForStyle(int style);
    // A pooled boss of the style; null outside 0 to 11.
    BaseBoss* Get(int style);
    void Return(BaseBoss* boss);
    int LiveCount() const { return m_Live; }

private:
    std::vector<std::unique_ptr<BaseBoss>> m_All;
    std::array<std::vector<BaseBoss*>, StyleCount> m_Free;
    int m_Live = 0;
};
