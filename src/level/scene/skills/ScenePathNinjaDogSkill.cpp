/*
 * Decides when and where a ninja dog ball is placed on one track. The continue event arms a due
 * frame, UpdateLogic waits for it, and CreateNinja picks a spot, shortens the track to it and sets
 * up the ball. isContinue means a dog is owed; it is cleared once a spot is found, and the next
 * event for this track sets it again. Spots are progress values along the path, bounded by two
 * nodes, the chain's head, the track's end and its wormholes.
 */
#include "level/scene/skills/ScenePathNinjaDogSkill.h"

#include "core/Log.h"
#include "core/UtilsTime.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/WormholeGroup.h"
#include "level/track/Path.h"

namespace {
// Nodes are numbered from 1, so callers check the range 1 to count first; node 0 would index far
// past the list.
float NodeProgress(const Path* path, int node) {
    return path->NodeProgressList()[static_cast<size_t>(node - 1)];
}
}  // namespace

ScenePathNinjaDogSkill::ScenePathNinjaDogSkill(int firstTime_, int gapTime_, int param3, Path* path)
    : firstTime(firstTime_ < 1 ? 5 : firstTime_), gapTime(gapTime_ < 1 ? 5 : gapTime_), m_Path(path) {
    const int count = path ? static_cast<int>(path->NodeProgressList().size()) : 0;
    // Two node numbers packed in one value: 512 means node 5 to node 12. A number outside the
    // track leaves its bound at 0.
    const int from = param3 / 100, to = param3 % 100;
    if (from >= 1 && from <= count) minProgress = NodeProgress(path, from);
    if (to >= 1 && to <= count) maxProgress = NodeProgress(path, to);
    // Seeded from the level's generator without drawing from it.
    const auto state = static_cast<uint32_t>(GameData::g_Random.State() >> 16);
    // The track's index is mixed in so that skills made from the same generator state draw
    // differently. The multiplier is odd, so different indices stay different after the 32-bit
    // wrap.
    m_Random = SRandom(state ^ (static_cast<uint32_t>(path ? path->Index() : 0) * 2654435761u));
}

std::unique_ptr<ScenePathNinjaDogSkill> ScenePathNinjaDogSkill::Make(int firstTime, int gapTime, int param3,
                                                                     Path* path) {
    if (!path) return nullptr;
    const int count = static_cast<int>(path->NodeProgressList().size());
    const int from = param3 / 100, to = param3 % 100;
    if (from < 1 || to < 1 || from > count || to > count) {
        Log::E("忍者狗的节点不在轨道上：轨道 ", path->Index(), " 节点 ", from, "-", to, "，共 ", count,
               " 个节点");
        return nullptr;
    }
    return std::make_unique<ScenePathNinjaDogSkill>(firstTime, gapTime, param3, path);
}

void ScenePathNinjaDogSkill::InitData() {
    m_Continue = TypeEventSystem::Register<EventType::SceneNinjaDogContinue>(
        this, &ScenePathNinjaDogSkill::SceneNinjaDogContinue);
    isContinue = false;
    nextFrame = 0;
}

void ScenePathNinjaDogSkill::Release() {
    m_Continue = {};
    isContinue = false;
    nextFrame = 0;
}

void ScenePathNinjaDogSkill::SceneNinjaDogContinue(const EventType::SceneNinjaDogContinue& e) {
    const int now = GameController::g_CurLogicFrame;
    // The first event starts the opening wait whatever track it names; later ones count only for
    // this skill's own track.
    if (nextFrame == 0) {
        isContinue = true;
        nextFrame = now + UtilsTime::Seconds2Frame(firstTime);
        return;
    }
    if (!m_Path || e.pathIndex != m_Path->Index()) return;
    isContinue = true;
    nextFrame = now + UtilsTime::Seconds2Frame(gapTime);
}

// A failed placement leaves isContinue set, so it is tried again on the next logic step, for
// instance until the head has moved.
void ScenePathNinjaDogSkill::UpdateLogic() {
    if (!isContinue || GameController::g_CurLogicFrame < nextFrame || !playerData || !m_Path ||
        m_Path->isOpenTempTotalD)
        return;
    CreateNinja();
}

BaseBall* ScenePathNinjaDogSkill::CreateNinja() {
    if (!m_Path || !playerData) return nullptr;
    const float head = m_Path->HeadProgress();
    if (maxProgress <= head + 410) return nullptr;
    // The dog stands at least 410 ahead of the chain's head, even if the stretch starts nearer.
    const float low = minProgress < head + 410 ? head + 410 : minProgress;
    const bool mine =
        playerData->m_AdornmentElement && playerData->m_AdornmentElement->IsPathLandmine(m_Path->Index());
    const float margin = mine ? 320.0f : 200.0f;
    const float total = m_Path->TotalDistance();
    // Keeps the spot clear of the track's end, and further from it when the track has a landmine:
    // a total of 5000 allows up to 4680 with one and 4800 without.
    const float high = maxProgress > total - margin ? total - margin : maxProgress;
    if (low > high) return nullptr;
    const auto r = static_cast<float>(m_Random.Range(1, 100));
    // r is a percentage of the way from low to high: 1000 to 2000 with r = 25 gives 1250.
    float spot = low + (high - low) * r / 100;
    for (const WormholeGroup* w : WormholeGroup::WormholesOf(m_Path)) {
        const auto enter = static_cast<float>(w->enterProgres), exit = static_cast<float>(w->exitProgres);
        if (spot < enter - 100 || spot > exit + 200) continue;
        // A spot from 100 before an entry to 200 past its exit is moved, reusing r instead of
        // drawing again. With low 1000, high 2000, r 25, entry 1200 and exit 1290, the spot 1250
        // lies in 1100 to 1490, so it becomes 1490 + 510 * 0.25 = 1617.5. If the stretch ends
        // inside that zone, the part before the entry is used, and without such a part no dog is
        // placed.
        if (high > exit + 200)
            spot = (exit + 200) + (high - 200 - exit) * r / 100;
        else if (enter - 100 - low > 0)
            spot = low + (enter - 100 - low) * r / 100;
        else
            return nullptr;
    }
    m_Path->tempTotalDistance = spot;
    const plat::Vector3 at = m_Path->GetPositionAtDis(spot);
    // Cleared only now that a spot is settled, so the early returns above keep the request open.
    isContinue = false;

    BaseBall* ball = UtilsCore::GetBallObj(BallStyle::CycloneNinjaDog);
    if (!ball) return nullptr;
    if (playerData->BallRoot()) ball->SetParent(playerData->BallRoot(), false);
    ball->Init(playerData, m_Path, 0);
    ball->InitData(BallStyle::CycloneNinjaDog, BallStyle::CycloneNinjaDog, ExtraObstacleType::None,
                   SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
    ball->SetLocalPosition(at);
    // Current and previous values start equal, so the ball has no movement to show on its first
    // step.
    ball->m_LogicPosition = ball->m_LastPosition = at;
    ball->progress = ball->lastProgress = spot;
    ball->SetLayer(4);
    ball->TransitionState("grab");
    ball->TransitionMoveState("normal");
    ball->UpdateRenderPosition(0);
    return ball;
}
