/*
 * Chooses one colour on the tracks and launches a skill at the balls that have it. OnClear calls
 * PickTargets, which counts the candidates by colour, settles on a target and then collects its
 * balls. With targets found, the paths are paused and the balls marked before the skill is
 * created; with none, only an effect plays. The ball itself is then cleared by the base in either
 * case.
 */
#include "level/balls/kinds/ColoursBall.h"

#include <array>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
// A ball qualifies only while it is moving normally in its chain and no other colour skill has
// marked it. Its style must be a colour, 0 to 99, or Discolour.
bool IsCandidate(const BaseBall* b) {
    if (!b->StateEquals("going") || b->MoveStateEquals("generate") || b->isGrab || b->isColorSelect)
        return false;
    const bool colour = static_cast<int>(b->Style()) >= 0 && static_cast<int>(b->Style()) < 100;
    const bool discolour = b->Style() == BallStyle::Discolour;
    if (!colour && !discolour) return false;
    // Taken by another flight: only a covered colour ball may still be chosen.
    return !(b->isSpriteSelect && ((colour && !b->IsHasExtraObstacle()) || discolour));
}
}  // namespace

ColoursBall::ColoursBall() {
    m_Targets.reserve(128);
}

void ColoursBall::OnInit() {
    SetAssetAddress(kTemplate);
}

BallStyle ColoursBall::PickTargets(std::vector<BaseBall*>& out) {
    out.clear();
    if (!playerData) return BallStyle::None;
    // Colours in the order first met, with their counts.
    constexpr size_t kMaxColours = 16;
    std::array<BallStyle, kMaxColours> colours{};
    std::array<int, kMaxColours> counts{};
    size_t n = 0;
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (!IsCandidate(b)) return false;
        size_t i = 0;
        while (i < n && colours[i] != b->ClearStyle()) ++i;
        if (i == n) {
            // With 16 colours already recorded, balls of a further colour are left out of the
            // count; those of known colours are still counted.
            if (n == kMaxColours) return false;
            colours[n] = b->ClearStyle();
            counts[n++] = 0;
        }
        ++counts[i];
        return false;
    });
    if (n == 0) return BallStyle::None;
    BallStyle target = BallStyle::None;
    // The ball's own colour wins when it has one and at least one candidate shares it, however
    // small that group is.
    const int own = static_cast<int>(ClearStyle());
    for (size_t i = 0; i < n && own >= 0 && own < 100; ++i)
        if (colours[i] == ClearStyle()) target = ClearStyle();
    if (target == BallStyle::None) {
        size_t best = 0;
        for (size_t i = 1; i < n; ++i)
            if (counts[i] > counts[best]) best = i;
        target = colours[best];
    }
    // A second pass is needed because the target is known only after all the candidates have been
    // counted. It uses the same test, so the list matches the counts.
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        if (IsCandidate(b) && b->ClearStyle() == target) out.push_back(b);
        return false;
    });
    return target;
}

void ColoursBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && playerData) {
        const BallStyle target = PickTargets(m_Targets);
        if (m_Targets.empty()) {
            EffectManager::Instance().Play(10567, m_LogicPosition);
        } else {
            for (Path* p : playerData->m_PathElement->m_Paths)
                if (p) p->TransitionState("pause");
            // The mark makes IsCandidate refuse these balls, so another colour ball cleared
            // meanwhile cannot choose them too.
            for (BaseBall* b : m_Targets) b->isColorSelect = true;
            playerData->m_SkillObjectElement->Create(SkillObjectType::ColorsSkill,
                                                     {target, &m_Targets, m_LogicPosition});
        }
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void ColoursBall::Release() {
    // Drops the ball pointers before pooling, so a reused object does not start with old targets.
    m_Targets.clear();
    BaseBall::Release();
    ObjectPool<ColoursBall>::Release(this);
}
