/*
 * Runs what a ball does on entering, during and on leaving its life states, from waiting in the
 * shooter through flight and riding to clearing and release. A state can move its ball on by name,
 * as a flight out of bounds leads to "died". The ball element's lists and colour counts are shared
 * with the level, so what an enter method adds, the matching exit takes out. Riding balls also sit
 * in one file-wide list that a game over walks through. A rolling ball ends with a clear of type
 * Stone, which StateClearing reports to the food target.
 */
#include "level/balls/BallLifeStates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/adornments/EnterHole.h"
#include "actors/adornments/EnterTarget.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "platform/engine/Transform.h"

namespace {
// The stored type must be exactly T, as any_cast does not convert: an int 2 passed where a float
// is read yields the fallback, just like a missing argument.
template <typename T>
T ArgOr(const StateArgs& args, size_t i, T fallback) {
    if (i >= args.size()) return fallback;
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    return fallback;
}

// Riding balls turn their move state back to "normal" when the game is over. One handler serves
// all of them, so entering "going" allocates nothing once the list has grown.
std::vector<BaseBall*>& GoingBalls() {
    static std::vector<BaseBall*> v = [] {
        std::vector<BaseBall*> r;
        r.reserve(512);
        return r;
    }();
    return v;
}
// The loop indexes and rereads the size, so a transition that changes the list leaves it with no
// dangling iterator.
void OnGameOver(const EventType::GameOver&) {
    auto& balls = GoingBalls();
    for (size_t i = 0; i < balls.size(); ++i) balls[i]->TransitionMoveState("normal");
}
// The handler is registered with the first ball that rides. A ball already listed is not added
// twice, so one erase is enough to take it off.
void RegisterGoing(BaseBall* ball) {
    static TypeEventUnregister<EventType::GameOver> handle;
    if (!handle.IsRegistered()) handle = TypeEventSystem::Register<EventType::GameOver>(&OnGameOver);
    auto& balls = GoingBalls();
    if (std::find(balls.begin(), balls.end(), ball) == balls.end()) balls.push_back(ball);
}
// A ball that is not listed is left alone, so this may run after the ball has already stopped
// riding.
void UnregisterGoing(BaseBall* ball) {
    auto& balls = GoingBalls();
    auto it = std::find(balls.begin(), balls.end(), ball);
    if (it != balls.end()) balls.erase(it);
}

void RemoveFrom(std::vector<BaseBall*>& list, BaseBall* ball) {
    auto it = std::find(list.begin(), list.end(), ball);
    if (it != list.end()) list.erase(it);
}
}  // namespace

namespace {
// The food target over the end hole of a track, in the food theme.
EnterTarget* FoodTarget(Path* path) {
    // Null when there is no path, when its hole is not an EnterHole, or when the hole has no
    // target, so callers test the result.
    auto* hole = path ? dynamic_cast<EnterHole*>(path->EnterHole()) : nullptr;
    return hole ? hole->GetEnterTargetObj() : nullptr;
}
}  // namespace

// ------------------------------------------------------------------ backup

void StateBackup::OnEnter(const StateArgs&) {
    Log::I("进入准备状态");
    owner->SetLayer(BallLayer::Shooting);
    owner->SetGoLayer(GameLayer::Ball);
    owner->m_IsStatic = true;
    // In this state progress is an animation counter and not a distance along a track.
    owner->progress = 0;
    owner->modelDirction = {};
    owner->PlayAnimation();
}

// Each call adds 2.4 (0.02 * 120) to progress. OnExit sets it back to zero, so the count is not
// taken for a track distance later.
void StateBackup::OnStay(const StateArgs&) {
    // Only drives the sprite animation.
    owner->progress += 0.02f * 120;
    if (owner->Style() == BallStyle::DartsBall)
        if (plat::Transform* m = owner->modelTrans.Get(); m && m->localPosition().y != 0) owner->InitModel();
}

void StateBackup::OnExit(const StateArgs&) {
    owner->progress = 0;
    owner->SetGoLayer(GameLayer::Game);
    owner->m_IsStatic = false;
    owner->SetLocalScale(plat::Vector3{1, 1, 1});
}

// ------------------------------------------------------------------ shooting

void StateShooting::OnEnter(const StateArgs& args) {
    // The first argument is the tower's speed factor. The mere presence of a second one, whose
    // value is not read, asks for a first flight step at once.
    Log::I("进入发射状态");
    towerSpeed = ArgOr(args, 0, 1.0f);
    owner->SetLayer(BallLayer::Shooting);
    // Both positions start equal, so nothing is left of the move the ball made before the shot.
    owner->m_LastPosition = owner->m_LogicPosition;
    owner->StopAnimation();
    owner->modelDirction = {owner->shootDirction.x, owner->shootDirction.y, 0};
    owner->SetTailActive(true);
    angle = owner->modelEulerAngles.z;
    if (owner->Style() == BallStyle::DartsBall) owner->InitModel();
    // If that first step ended in "died", the ball must not be added to shootBalls any more.
    if (args.size() >= 2 && !Fly()) return;
    if (GameData* data = owner->playerData) {
        auto& list = data->m_BallElement->shootBalls;
        if (std::find(list.begin(), list.end(), owner) == list.end()) list.push_back(owner);
    }
}

void StateShooting::OnStay(const StateArgs&) {
    Fly();
}

// The bounds are tested before the move: a ball at x = 1000 still takes its step, and the next
// call finds it outside and ends the flight.
bool StateShooting::Fly() {
    const plat::Vector3 p = owner->m_LogicPosition;
    if (std::fabs(p.x) > 1000 || std::fabs(p.y) > 1000) {
        owner->TransitionState("died");
        return false;
    }
    if (owner->Style() == BallStyle::DartsBall) {
        // A darts ball turns 20 degrees a step, so a full turn takes 18 steps; at -360 the angle
        // wraps to 0 and stays small.
        angle -= 20;
        if (angle <= -360) angle += 360;
        owner->SetModelEulerAngles({0, 0, angle});
    }
    owner->RecordLastPos();
    // The three factors multiply, and a ball without player data counts as 1 for the second. With
    // s = 1000 and a shot direction of (0, -1), y grows by 20 a step.
    float s = FeelController::ShootSpeed() * (owner->playerData ? owner->playerData->ShootSpeed() : 1.0f) *
              towerSpeed;
    owner->m_LogicPosition.x -= owner->shootDirction.x * 0.02f * s;
    owner->m_LogicPosition.y -= owner->shootDirction.y * 0.02f * s;
    return true;
}

void StateShooting::OnExit(const StateArgs&) {
    Log::I("退出发射状态");
    owner->SetTailActive(false);
    // The ball leaves the list before the event goes out, so listeners find shootBalls without it.
    if (GameData* data = owner->playerData) RemoveFrom(data->m_BallElement->shootBalls, owner);
    TypeEventSystem::Send(EventType::ShootingOver{});
}

// ------------------------------------------------------------------ going

void StateGoing::OnEnter(const StateArgs& args) {
    // Everything done here has its counterpart in OnExit; a new step needs one there too, or
    // counts and registrations drift.
    RegisterGoing(owner);
    owner->SetColliderEnabled(true);
    owner->SetLayer(BallLayer::Going);
    owner->SetGoLayer(GameLayer::Ball);
    // The ball element counts the riding balls of each colour (the shooter's colour choice reads
    // it) and, through the event, how many balls ride the tracks.
    if (GameData* data = owner->playerData; data && owner->Style() != BallStyle::Machine)
        data->m_BallElement->AddStyleCount(owner->ClearStyle(), 1, "进入行进状态");
    // After the game is over the event is no longer sent, while the colour count above is still
    // kept.
    if (GameController::g_GameState != GameState::Over)
        TypeEventSystem::Send(EventType::GoingBallChange{1, owner->ClearStyle()});
    // An optional start position is written to both the last and the current position, so the ball
    // appears there without a sweep from its old place.
    if (!args.empty())
        if (const auto* p = std::any_cast<plat::Vector3>(&args[0])) {
            owner->m_LastPosition = *p;
            owner->m_LogicPosition = *p;
        }
    owner->PlayAnimation();
}

// Undoes the count under the ball's present ClearStyle, which therefore has to be the one counted
// on entry.
void StateGoing::OnExit(const StateArgs&) {
    UnregisterGoing(owner);
    owner->SetColliderEnabled(false);
    if (GameData* data = owner->playerData; data && owner->Style() != BallStyle::Machine)
        data->m_BallElement->RemoveStyleCount(owner->ClearStyle());
    if (GameController::g_GameState != GameState::Over)
        TypeEventSystem::Send(EventType::GoingBallChange{-1, owner->ClearStyle()});
}

// Touches only the list: unlike OnExit it changes no colour count and sends no event.
void StateGoing::Forget(BaseBall* ball) {
    UnregisterGoing(ball);
}

// ------------------------------------------------------------------ clearing

void StateClearing::OnEnter(const StateArgs& args) {
    // A pull or kick carried by this ball goes on with the next ball of its part.
    const bool sucking = owner->MoveStateEquals("suck");
    if (sucking || owner->MoveStateEquals("kickback")) {
        float speed = 0;
        if (auto* pull = dynamic_cast<const IBallPull*>(owner->moveStateMachine.CurState()))
            speed = pull->Pull();
        // Walks back through next until a gap, skipping balls that are clearing themselves. If
        // this ball is pulled at speed 5 and the one behind it is also clearing, the second one
        // behind takes over "suck" with 5.
        for (BaseBall* b = owner; b && !b->isBreak && b->next; b = b->next) {
            if (b->StateEquals("clearing")) continue;
            b->TransitionMoveState(sucking ? "suck" : "kickback", BallArgs::One(speed));
            break;
        }
    }
    Log::I("进入状态：球体状态-消除");
    clearType = ArgOr(args, 0, ClearType::Normal);
    const int index = ArgOr(args, 1, 0);
    audioType = args.size() >= 3 ? ArgOr(args, 2, ClearAudioType::Normal) : ClearAudioType::Normal;
    // The pull has been handed on by now even if the ball stops here. A killed ball, or one
    // without a path and chain, gets no callback and no OnClear.
    if (owner->m_IsKilled || !owner->ownerPath || !owner->ownerPath->GetChain()) return;
    if (clearType == ClearType::Stone)
        if (EnterTarget* target = FoodTarget(owner->ownerPath))
            target->ClearBallCallbackPath(static_cast<int>(owner->Style()));
    owner->OnClear(clearType, index, audioType);
}

void StateClearing::OnExit(const StateArgs&) {
    Log::I("退出状态：球体状态-消除");
}

// ------------------------------------------------------------------ died, idle

void StateDied::OnEnter(const StateArgs&) {
    // The ball goes back to its pool here, so whoever asked for this transition must stop working
    // on it, as Fly signals by returning false.
    Log::I("进入状态：球体状态-死亡");
    owner->Release();
}

void StateIdle::OnEnter(const StateArgs&) {
    Log::I("进入状态：球体状态-待机");
    owner->Recycle();
}

void StateIdle::OnExit(const StateArgs&) {
    owner->Activate();
}

// ------------------------------------------------------------------ toend

void StateToEnd::OnEnter(const StateArgs&) {
    Log::I("进入冲向终点状态");
    // True until the target has played its eating animation; EatOnce clears it.
    isIdleAnim = true;
    if (owner->Style() == BallStyle::Stone)
        rollingSound = plat::MakeHandle(SoundManager::PlayAudioEffect("RockBallRolling", true));
    if (GameData* data = owner->playerData) {
        auto& list = data->m_BallElement->otherBalls;
        if (std::find(list.begin(), list.end(), owner) == list.end()) list.push_back(owner);
    }
}

// Progress moves in the early pass, so OnStay tests and places the ball with this step's value.
void StateToEnd::OnEarlyStay(const StateArgs&) {
    owner->progress += FeelController::StoneBallSpeed() * 0.02f;
}

// Fires once, from 82 before the end of the track: at a total of 5000 that is from 4918 on. The
// flag drops even when there is no target.
void StateToEnd::EatOnce() {
    if (!isIdleAnim || !owner->ownerPath) return;
    if (owner->progress < owner->ownerPath->TotalDistance() - 82) return;
    isIdleAnim = false;
    if (EnterTarget* target = FoodTarget(owner->ownerPath)) target->PlayAnim("eat", true);
}

void StateToEnd::OnStay(const StateArgs&) {
    Path* path = owner->ownerPath;
    if (!path) return;
    const float total = path->TotalDistance();
    const float p = owner->progress;
    // An open temporary end stops the ball only in a window of 100. With that end at 3000, a ball
    // rolls below 3000, is stopped from 3000 to 3100, and rolls on beyond 3100 because it had
    // already passed.
    const bool rolling = p < total && (!path->isOpenTempTotalD || p < path->tempTotalDistance ||
                                       p > path->tempTotalDistance + 100);
    if (rolling) {
        owner->RecordLastPos();
        owner->RefreshPositionAndRotation();
        owner->Rotate();
        owner->RefreshLayer();
        owner->PathIsChangeCheck();
        EatOnce();
        return;
    }
    // The first argument tells the hole whether the ball reached the real end or was stopped at
    // the temporary one.
    if (owner->Style() == BallStyle::Stone || owner->Style() == BallStyle::DesertStone)
        if (auto* hole = dynamic_cast<EnterHole*>(path->EnterHole()))
            hole->PlayBoomEffect(p >= total, path->GetPositionAtDis(path->tempTotalDistance));
    // Catches a ball whose last step jumped over the final 82 in one go, so no rolling step had
    // triggered the animation.
    EatOnce();
    GameData* data = owner->playerData;
    // The verdict on the food comes before the clear below, while the ball is still in this state.
    if (EnterTarget* target = FoodTarget(path);
        target && data && target->isNoLikeFood(static_cast<int>(owner->Style()), true))
        data->m_ResultElement->BadFoodLose();
    if (data) data->m_ClearElement->SingleClear(owner, ClearType::Stone, ClearAudioType::Normal);
}

void StateToEnd::OnExit(const StateArgs&) {
    Log::I("退出冲向终点状态");
    if (GameData* data = owner->playerData) RemoveFrom(data->m_BallElement->otherBalls, owner);
    // The voice may serve another sound by now: stop it only while it still has the roll, playing
    // or paused with the game (a paused loop never ends by itself and would play on later).
    if (SoundItem* s = rollingSound.Get();
        s && s->clipName == "RockBallRolling" && (s->isPlaying || s->isPause))
        s->Stop(false);
    rollingSound.Reset();
    // Played on leaving for every style, although only a Stone ball has the rolling loop.
    SoundManager::PlayAudioEffect("InHole");
}
