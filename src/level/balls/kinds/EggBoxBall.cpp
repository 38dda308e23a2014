#include "level/balls/kinds/EggBoxBall.h"

#include <algorithm>
#include <memory>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void EggBoxBall::OnInitData() {
    // Without parameters it picks its three egg colours from the level's colours, with the
    // level's generator so a replay repeats them.
    if ((!ExtraParams() || ExtraParams()->empty()) && playerData) {
        BallElement& balls = *playerData->m_BallElement;
        auto pick = [&balls] {
            return static_cast<int>(
                balls.RandomBallStyleByInit(std::nullopt, nullptr).value_or(BallStyle::Orange));
        };
        const int a = pick(), b = pick(), c = pick();
        m_Params.Write(vo.extraParams, {a, b, c, 0});
    }
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    infoList.clear();
    DrawBall();
}

void EggBoxBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
    infoList.clear();
    m_Candidates.clear();
}

const std::vector<BaseBall*>& EggBoxBall::SelectTargetBall() {
    m_Candidates.clear();
    if (!playerData) return m_Candidates;
    for (Path* path : playerData->m_PathElement->m_Paths) {
        if (!path || !path->GetChain()) continue;
        int taken = 0;
        for (BaseBall* b = path->GetChain()->Head(); b && taken < kMaxCandidates; b = b->next) {
            if (b->m_IsKilled || !b->IsCanCollision()) continue;
            m_Candidates.push_back(b);
            ++taken;
        }
    }
    return m_Candidates;
}

void EggBoxBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result || !playerData) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    infoList.clear();
    const std::vector<BaseBall*>& candidates = SelectTargetBall();
    SoundManager::PlayAudioEffect("Match_DinoNest");
    const int count = static_cast<int>(candidates.size());
    // The spots come from the level's generator, so a replay lays the eggs at the same places.
    if (count > 2) {
        for (int i = 0; i < 3; ++i) {
            BaseBall* b = candidates[static_cast<size_t>(GameData::g_Random.Range(0, count))];
            infoList.push_back({b->ownerPath, -1, b->progress, b->m_LogicPosition});
        }
    } else if (Path* own = ownerPath) {
        const float total = own->TotalDistance();
        const int a = static_cast<int>(total * 0.2f), z = static_cast<int>(total * 0.6f);
        for (int i = 0; i < 3; ++i) {
            const float at = static_cast<float>(GameData::g_Random.Range(a, z));
            infoList.push_back({own, -1, at, own->GetPositionAtDis(at)});
        }
    }
    m_Candidates.clear();
    // Left to right; x alone orders them (a strict weak order).
    std::sort(infoList.begin(), infoList.end(),
              [](const BaseBallInfo& l, const BaseBallInfo& r) { return l.position.x < r.position.x; });
    for (size_t i = 0; i < infoList.size(); ++i) {
        const auto colour = static_cast<BallStyle>(KindParams::At(ExtraParams(), i, 0));
        playerData->m_SkillObjectElement->Create(SkillObjectType::EggFly,
                                                 {infoList[i], m_LogicPosition, colour});
    }
    EffectManager::Instance().Play(10557, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}
