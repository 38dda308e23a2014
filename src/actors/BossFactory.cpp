#include "actors/BossFactory.h"

#include "actors/BaseBoss.h"

namespace {
constexpr std::string_view kClasses[BossFactory::StyleCount] = {
    "ForestMonster",     "DesertMonster", "SnowMonster",   "LavaMonster",
    "SeabedMonster",     "MineMonster",   "ForgetMonster", "SturmvogelMonster",
    "MechanicalMonster", "CowboyMonster", "ChefMonster",   "JokerMonster"};
}

BossFactory::BossFactory() = default;
BossFactory::~BossFactory() = default;

std::string_view BossFactory::ClassForStyle(int style) {
    return style >= 0 && style < StyleCount ? kClasses[style] : std::string_view{};
}

BaseBoss* BossFactory::Get(int style) {
    if (style < 0 || style >= StyleCount) return nullptr;
    auto& free = m_Free[static_cast<size_t>(style)];
    BaseBoss* b = nullptr;
    if (!free.empty()) {
        b = free.back();
        free.pop_back();
    } else {
        // TODO(BaseBoss): one class per monster comes with the bosses; all share the base now.
        m_All.push_back(std::make_unique<BaseBoss>(std::string(kClasses[style])));
        b = m_All.back().get();
    }
    b->m_Live = true;
    ++m_Live;
    return b;
}

void BossFactory::Return(BaseBoss* b) {
    if (!b || !b->m_Live) return;
    b->m_Live = false;
    --m_Live;
    if (b->style >= 0 && b->style < StyleCount) m_Free[static_cast<size_t>(b->style)].push_back(b);
}
