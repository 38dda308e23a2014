/*
 * Takes a boss from the object pool of its class by style number, keeps the ones in use in a list
 * and steps their animation. Get puts a boss on the list and Return takes it off; the boss's own
 * m_Live flag, the count and the list have to change together in both. Get also sets up the engine
 * system that calls StepLive with the drawn frame's time, while StepLiveFrame walks the same list
 * for logic frames.
 */
#include "actors/BossFactory.h"

#include <algorithm>

#include "actors/BaseBoss.h"
#include "actors/bosses/ChefMonster.h"
#include "actors/bosses/CowboyMonster.h"
#include "actors/bosses/DesertMonster.h"
#include "actors/bosses/ForestMonster.h"
#include "actors/bosses/ForgetMonster.h"
#include "actors/bosses/JokerMonster.h"
#include "actors/bosses/LavaMonster.h"
#include "actors/bosses/MechanicalMonster.h"
#include "actors/bosses/MineMonster.h"
#include "actors/bosses/SeabedMonster.h"
#include "actors/bosses/SnowMonster.h"
#include "actors/bosses/SturmvogelMonster.h"
#include "core/EngineSystem.h"
#include "core/ObjectPool.h"
#include "platform/engine/Engine.h"

namespace {
// Indexed by the style number, so the order has to follow the values of BossStyle; otherwise
// ClassForStyle would name another class than the one Get hands out.
constexpr std::string_view kClasses[BossFactory::StyleCount] = {
    "ForestMonster",     "DesertMonster", "SnowMonster",   "LavaMonster",
    "SeabedMonster",     "MineMonster",   "ForgetMonster", "SturmvogelMonster",
    "MechanicalMonster", "CowboyMonster", "ChefMonster",   "JokerMonster"};

// Steps the live bosses' animation clocks once per drawn frame, paused level or not.
EngineSystem g_AnimSystem;

BaseBoss* FromPool(BossStyle style) {
    switch (style) {
        case BossStyle::ForestMonster:
            return ObjectPool<ForestMonster>::Get();
        case BossStyle::DesertMonster:
            return ObjectPool<DesertMonster>::Get();
        case BossStyle::SnowMonster:
            return ObjectPool<SnowMonster>::Get();
        case BossStyle::LavaMonster:
            return ObjectPool<LavaMonster>::Get();
        case BossStyle::SeabedMonster:
            return ObjectPool<SeabedMonster>::Get();
        case BossStyle::MineMonster:
            return ObjectPool<MineMonster>::Get();
        case BossStyle::ForgetMonster:
            return ObjectPool<ForgetMonster>::Get();
        case BossStyle::SturmvogelMonster:
            return ObjectPool<SturmvogelMonster>::Get();
        case BossStyle::MechanicalMonster:
            return ObjectPool<MechanicalMonster>::Get();
        case BossStyle::CowboyMonster:
            return ObjectPool<CowboyMonster>::Get();
        case BossStyle::ChefMonster:
            return ObjectPool<ChefMonster>::Get();
        case BossStyle::JokerMonster:
            return ObjectPool<JokerMonster>::Get();
    }
    return nullptr;
}
}  // namespace

std::string_view BossFactory::ClassForStyle(int style) {
    return style >= 0 && style < StyleCount ? kClasses[style] : std::string_view{};
}

BaseBoss* BossFactory::Get(int style) {
    if (style < 0 || style >= StyleCount) return nullptr;
    BaseBoss* b = FromPool(static_cast<BossStyle>(style));
    if (!b) return nullptr;
    // A boss that is already live is neither counted nor listed again, so a single Return is
    // enough to take it off.
    if (!b->m_Live) {
        ++m_Live;
        m_LiveList.push_back(b);
    }
    b->m_Live = true;
    g_AnimSystem.Ensure(plat::FramePhase::Components,
                        [] { BossFactory::Instance().StepLive(plat::Time::deltaTime()); });
    return b;
}

void BossFactory::StepLive(float dt) {
    // A boss may be released by its own animation's end: walk from the back, re-checking the size.
    for (size_t i = m_LiveList.size(); i > 0;) {
        // Return erases from the list during the step. With three bosses, index 2 goes first; if
        // that step returns two of them, i drops from 2 to 1 and index 0 is next.
        i = std::min(i, m_LiveList.size());
        if (i == 0) break;
        --i;
        m_LiveList[i]->StepAnim(dt);
    }
}

void BossFactory::StepLiveFrame() {
    for (size_t i = m_LiveList.size(); i > 0;) {
        i = std::min(i, m_LiveList.size());
        if (i == 0) break;
        --i;
        m_LiveList[i]->StepAnimFrame();
    }
}

void BossFactory::Return(BaseBoss* b) {
    // A second Return of the same boss ends here, so the count cannot drop twice for one Get.
    if (!b || !b->m_Live) return;
    b->m_Live = false;
    --m_Live;
    auto it = std::find(m_LiveList.begin(), m_LiveList.end(), b);
    // Erasing moves down only the entries behind this one, so a boss returned by its own step
    // leaves those still to be walked at their index.
    if (it != m_LiveList.end()) m_LiveList.erase(it);
}
