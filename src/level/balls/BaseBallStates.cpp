#include "level/balls/BaseBallStates.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"

namespace {
template <typename T>
T ArgOr(const StateArgs& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    return fallback;
}
}  // namespace

void AddBaseBallStates(BaseBall* ball) {
    StateMachine& life = ball->LifeMachine();
    life.AddState<BallLifeGoing>(ball);
    life.AddState<BallStateNamed>("backup", ball);
    life.AddState<BallStateNamed>("shooting", ball);
    life.AddState<BallLifeDied>(ball);
    life.AddState<BallLifeClearing>(ball);
    life.AddState<BallStateNamed>("idle", ball);
    life.AddState<BallStateNamed>("grab", ball);
    StateMachine& move = ball->MoveMachine();
    move.AddState<BallStateNamed>("normal", ball);
    move.AddState<BallMoveInsert>(ball);
    move.AddState<BallStateNamed>("squash", ball);
    move.AddState<BallMovePull>("suck", ball);
    move.AddState<BallMovePull>("kickback", ball);
    move.AddState<BallStateNamed>("generate", ball);
}

void BallLifeGoing::OnEnter(const StateArgs& args) {
    // The ball element counts the riding balls of each colour (the shooter's colour choice reads it)
    // and, through the event, how many balls ride the tracks.
    if (GameData* data = owner->playerData; data && owner->Style() != BallStyle::Machine)
        data->m_BallElement->AddStyleCount(owner->ClearStyle(), 1, "进入行进状态");
    if (GameController::g_GameState != GameState::Over)
        TypeEventSystem::Send(EventType::GoingBallChange{1, owner->ClearStyle()});
    owner->SetColliderEnabled(true);
    owner->SetLayer(BallLayer::Going);
    owner->SetGoLayer(GameLayer::Ball);
    if (!args.empty())
        if (const auto* p = std::any_cast<plat::Vector3>(&args[0])) {
            owner->m_LastPosition = *p;
            owner->m_LogicPosition = *p;
        }
    owner->PlayAnimation();
}

void BallLifeGoing::OnStay(const StateArgs&) {
    if (owner->ProgressChecking()) return;
    owner->RecordLastPos();
    owner->RefreshPosition();
    owner->RefreshRotation();
    owner->RefreshLayer();
    owner->PathNodeActionCheck();
}

void BallLifeGoing::OnLateStay(const StateArgs&) {
    owner->lastProgress = owner->progress;
}

void BallLifeGoing::OnExit(const StateArgs&) {
    owner->SetColliderEnabled(false);
}

void BallLifeDied::OnEnter(const StateArgs&) {
    Log::I("进入状态：球体状态-死亡");
    owner->Release();
}

void BallLifeClearing::OnEnter(const StateArgs& args) {
    Log::I("进入状态：球体状态-消除");
    ClearType clearType = ArgOr(args, 0, ClearType::Normal);
    int index = ArgOr(args, 1, 0);
    ClearAudioType audio = args.size() >= 3 ? ArgOr(args, 2, ClearAudioType::Normal) : ClearAudioType::Normal;
    if (owner->m_IsKilled || !owner->ownerPath) return;
    owner->OnClear(clearType, index, audio);
}

void BallMoveInsert::OnEnter(const StateArgs&) {
    // TODO(StateInsert): the timed opening of the insertion; the place opens at once for now.
    insertProgress = 1;
}

void BallMovePull::OnEnter(const StateArgs& args) {
    // TODO(StateSuck): the pull-back toward the gap and the kick-back motion; only the pull is kept.
    pull = ArgOr(args, 0, 0.0f);
}
