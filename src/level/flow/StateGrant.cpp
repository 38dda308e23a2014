#include "level/flow/StateGrant.h"

#include <algorithm>
#include <array>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/AssetConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
constexpr float kSpot = 82;
constexpr float kHighY = 300;
}  // namespace

void StateGrant::OnEnter(const StateArgs&) {
    pathHeadProgress.clear();
    for (Path* p : owner->m_PathElement->m_Paths) pathHeadProgress.push_back(p ? p->HeadProgress() : 0.0f);
    // TODO(TowerSkinDataMgr): one trial level of the shooter skin in use is used up here.
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-发放道具");
    LevelManager& lm = LevelManager::Instance();
    if (lm.playingLevelType != LevelType::Theme) {
        // TODO(EventManager): the running event of the playing theme: win cleared, a started
        // level counted, the "Boss" group's card handout, "temple"/"snow" values lowered.
        m_ToPlaying = true;
        return;
    }
    // TODO(DailyTaskDataMgr): isBreakGame is set and the win-streak handout runs while the
    // streak is open (pass level 52 or more) and winningCount is above 0.
    // TODO(WinStreakBallAnimation): the retry prop (GameData::retryRandomProp 2..5) and the
    // player's booster balls (GainBomb, GainRocket, Boomerang, ColoursBall) fly in and replace a
    // ball picked by SelectTargetBall or fill a SelectBallInfo spot, each paid on take-off. Until
    // the fly-in exists nothing is handed out and nothing is paid; the retry prop is kept.
    m_ToPlaying = true;
}

void StateGrant::OnEarlyStay(const StateArgs&) {
    owner->m_BallElement->EarlyUpdateLogic();
    if (m_ToPlaying) {
        m_ToPlaying = false;
        owner->TransitionState("playing");
    }
}

void StateGrant::OnStay(const StateArgs&) {
    owner->m_BallElement->UpdateLogic();
    owner->m_SkillObjectElement->UpdateLogic();
    owner->m_AdornmentElement->UpdateLogic();
}

void StateGrant::OnLateStay(const StateArgs&) {
    owner->m_BallElement->LateUpdateLogic();
    owner->m_SkillObjectElement->LateUpdateLogic();
    owner->m_AdornmentElement->LateUpdateLogic();
}

void StateGrant::OnRenderStay(float interpolation) {
    owner->m_BallElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->RenderUpdate();
    owner->m_AdornmentElement->UpdateRenderPosition(interpolation);
}

void StateGrant::OnExit(const StateArgs&) {
    GrantFreeProp(LevelManager::CurrentPlusPassLevel());
    // TODO(GuideManager): the level's tutorials start here (intro card, forced tutorials, the
    // multi-wave tutorial 10020 and the event tutorials).
    TypeEventSystem::Send(EventType::SceneNinjaDogContinue{});
}

int StateGrant::GrantFreeProp(int passLevel) {
    static constexpr std::array<AssetType, 4> kProps = {AssetType::ColorBomb, AssetType::PaintBucket,
                                                        AssetType::Hammer, AssetType::Drill};
    AssetDataMgr* mgr = AssetDataMgr::Instance();
    for (AssetType t : kProps) {
        const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(t));
        if (!row || row->lockLevel != passLevel) continue;
        auto& got = mgr->isGetfreeProp;
        if (std::find(got.begin(), got.end(), static_cast<int>(t)) != got.end()) continue;
        got.push_back(static_cast<int>(t));
        AssetDataMgr::GetAssetData(t).Add(3, QVCResGetFrom::init);
        return static_cast<int>(t);
    }
    return 0;
}

BaseBall* StateGrant::SelectTargetBall() {
    // Candidates ordered by group; start[g] is where group g begins (-1 while empty).
    std::vector<BaseBall*>& list = m_Candidates;
    list.clear();
    std::array<int, 4> start = {-1, -1, -1, -1};
    owner->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        // A tutorial ball carries its guide key as its name.
        if ((!b->IsClear() && b->isGrab) || !b->Vo().name.empty() || b->isSpriteSelect) return false;
        bool high = b->m_LastPosition.y > kHighY || b->IsTail();
        int g;
        if (b->IsNormal(false))
            g = high ? 1 : 0;
        else if (b->IsSprite())
            g = high ? 3 : 2;
        else
            return false;
        int at = -1;
        for (int k = g; k < 4; ++k)
            if (start[static_cast<size_t>(k)] >= 0) {
                at = k;
                break;
            }
        if (at >= 0) {
            int pos = start[static_cast<size_t>(at)];
            list.insert(list.begin() + pos, b);
            if (at != g) start[static_cast<size_t>(g)] = pos;
            for (int k = g + 1; k < 4; ++k)
                if (start[static_cast<size_t>(k)] >= 0) ++start[static_cast<size_t>(k)];
        } else {
            list.push_back(b);
            start[static_cast<size_t>(g)] = static_cast<int>(list.size()) - 1;
        }
        return false;
    });
    int a = -1, bEnd = static_cast<int>(list.size());
    for (int k = 0; k < 4; ++k) {
        if (start[static_cast<size_t>(k)] < 0) continue;
        if (a < 0) {
            a = start[static_cast<size_t>(k)];
        } else {
            bEnd = start[static_cast<size_t>(k)];
            break;
        }
    }
    if (a < 0) return nullptr;
    int index = GameData::g_Random.Range(a, bEnd);
    BaseBall* picked = list[static_cast<size_t>(index)];
    picked->isSpriteSelect = true;
    return picked;
}

std::optional<BaseBallInfo> StateGrant::SelectBallInfo() {
    const auto& paths = owner->m_PathElement->m_Paths;
    int best = -1;
    float bestLeft = 0;
    for (size_t i = 0; i < paths.size() && i < pathHeadProgress.size(); ++i) {
        Path* p = paths[i];
        if (!p) continue;
        float c = pathHeadProgress[i] + kSpot;
        if (!p->IsProgressToEnd(c) && p->GetProgressToEnd(c) > bestLeft) {
            bestLeft = p->GetProgressToEnd(c);
            best = static_cast<int>(i);
        }
    }
    if (best < 0) return std::nullopt;
    float& head = pathHeadProgress[static_cast<size_t>(best)];
    head += kSpot;
    Path* p = paths[static_cast<size_t>(best)];
    return BaseBallInfo{p, best, head, p->GetPositionAtDis(head)};
}
