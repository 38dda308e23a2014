/*
 * Supplies the shared steps of flights that end as a ball in a chain. Launch fixes the arc and its
 * duration, and ArcPoint reads a position from them at the clock t, which the derived class
 * advances. For the landing, HitAt or Look searches the spot's chain, NewBall builds a ball
 * outside any chain, and InsertBeside or PutAtFreeSpot links it in. The chain is walked from its
 * head, where progress is highest, towards lower progress.
 */
#include "shooter/skills/LandingBallFly.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AssetLoader.h"
#include "fx/FlyRocket.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/chain/Chain.h"
#include "level/track/Path.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/BallMakeFly.h"
#include "shooter/skills/FlightArc.h"

namespace {
// Compares squared distances, so no root is needed, and the edge counts as overlapping. At reach
// 82 the limit is 6724: offsets of 50 and 60 give 6100 and overlap, 60 and 60 give 7200 and do
// not.
bool Overlaps(const BaseBall* b, plat::Vector3 at, bool depth, float reach) {
    const float dx = b->m_LogicPosition.x - at.x, dy = b->m_LogicPosition.y - at.y;
    if (!depth) return dx * dx + dy * dy <= reach * reach;
    const float dz = b->m_LogicPosition.z - at.z;
    return dx * dx + dy * dy + dz * dz <= reach * reach;
}
}  // namespace

void LandingBallFly::Launch(plat::Vector3 start, plat::Vector3 end, float kneeHeight) {
    StartPosition = start;
    EndPosition = end;
    m_LogicPosition = m_LastPosition = start;
    SetLocalPosition(start);
    UpdateRenderPosition(0);
    // The knee sits a third of the way across. From (0, 0) to (900, 300) with a knee height of 600
    // it is (300, 900), and the distance of about 949 gives a flight of about 0.95 s.
    knee = {start.x + (end.x - start.x) / 3, std::max(start.y, end.y) + kneeHeight};
    ps[0] = {start.x, start.y};
    ps[1] = knee;
    ps[2] = {end.x, end.y};
    t = 0;
    const float dx = end.x - start.x, dy = end.y - start.y;
    m_time = std::clamp(std::sqrt(dx * dx + dy * dy) / 1000.0f, 0.6f, 1.2f);
}

plat::Vector2 LandingBallFly::ArcPoint() const {
    return FlightArc::GetBesierPoint(ps, 3, FlyRocket::GetEvaluate(t, m_time));
}

BaseBall* LandingBallFly::HitAt(plat::Vector3 at, float reach) const {
    Path* path = m_TargetInfo.path;
    if (!hasSpot || !path || !path->GetChain()) return nullptr;
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
        if (!b->m_IsKilled && Overlaps(b, at, overlapInDepth, reach)) return b;
    return nullptr;
}

// The front ball is overwritten on each match and the behind ball is kept from the first, so both
// end up nearest to the spot. With balls at 500, 418 and 200 and the spot at 300, front is the one
// at 418 and behind the one at 200. A ball at exactly the spot's progress is neither.
LandingBallFly::Around LandingBallFly::Look(plat::Vector3 at) const {
    Around a;
    Path* path = m_TargetInfo.path;
    if (!hasSpot || !path || !path->GetChain()) return a;
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) {
        if (b->m_IsKilled) continue;
        if (!a.hit && Overlaps(b, at, overlapInDepth, kBallReach)) {
            a.hit = b;
            // Only the first overlapping ball is set apart as the hit; later ones can still count
            // as neighbours.
            continue;
        }
        if (b->progress > m_TargetInfo.progress) a.front = b;
        if (b->progress < m_TargetInfo.progress && !a.behind) a.behind = b;
    }
    return a;
}

BaseBall* LandingBallFly::NewBall(BallStyle style, BallStyle clearStyle, plat::Vector3 at, Path* path,
                                  ExtraObstacleType cover, bool placeNow) const {
    BaseBall* b = UtilsCore::GetBallObj(style);
    if (!b) return nullptr;
    if (playerData && playerData->BallRoot()) b->SetParent(playerData->BallRoot(), false);
    b->Init(playerData, nullptr, 0);
    b->InitData(style, clearStyle, cover, SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None,
                nullptr);
    // Both positions are set together so that drawing does not sweep the ball in from wherever it
    // was before.
    b->m_LogicPosition = b->m_LastPosition = at;
    b->SetProgress(m_TargetInfo.progress);
    if (placeNow) b->UpdateRenderPosition(0);
    b->SetGoLayer(GameLayer::Game);
    b->m_IsStatic = false;
    // The ball knows its track from here on, but the caller still has to link it into that track's
    // chain.
    b->ownerPath = path;
    return b;
}

void LandingBallFly::InsertBeside(BaseBall* ball, BaseBall* hit, bool forceAfter, bool sideArgs,
                                  bool marksGap) {
    Path* path = hit->ownerPath;
    const plat::Vector3 d = path->GetDirectionAtDis(hit->progress);
    const plat::Vector3 me = ball->m_LogicPosition, c = hit->m_LogicPosition;
    const GameRoot* root = GameRoot::Instance();
    bool after = forceAfter;
    // The side test depends on the level root's setting; without a root the NormalBall test is
    // used. That test takes the vector from the new ball to the hit ball, while the other takes
    // both positions.
    if (!forceAfter)
        after = root && root->isNewInsertBall
                    ? BallMakeFly::InsertBallByFC(me, c, d)
                    : NormalBall::InsertBall(d, {c.x - me.x, c.y - me.y, c.z - me.z});
    Chain* chain = path->GetChain();
    float target;
    if (after) {
        // Read before InsertAfter, which gives the hit ball a new follower. For a hit ball at
        // progress 1000 the target is 918 behind a gap or the tail, 1000 when a follower is
        // attached, and 1082 when the new ball goes in front.
        const bool behindGap = hit->isBreak || !hit->next;
        target = behindGap ? hit->progress - 82 : hit->progress;
        chain->InsertAfter(hit, ball);
        if (behindGap && marksGap) ball->SetIsBreak(true);
    } else {
        chain->InsertBefore(hit, ball);
        target = hit->progress + 82;
    }
    ball->TransitionState("going");
    if (sideArgs)
        ball->TransitionMoveState("insert", BallArgs::Four(target, hit->layer, after, false));
    else
        ball->TransitionMoveState("insert", BallArgs::Two(target, hit->layer));
}

void LandingBallFly::PutAtFreeSpot(BaseBall* ball, const Around& around, bool marksLone) const {
    Chain* chain = m_TargetInfo.path->GetChain();
    if (around.front || around.behind) {
        // The mark ends a piece of chain at this ball, so it is not taken as touching whatever
        // comes behind it.
        ball->SetIsBreak(true);
        if (around.behind) {
            chain->InsertBefore(around.behind, ball);
        } else {
            // The old tail is marked too, since the new tail lands away from it and would
            // otherwise count as attached.
            around.front->SetIsBreak(true);
            chain->AddLast(ball);
        }
    } else {
        chain->AddLast(ball);
        if (marksLone) ball->SetIsBreak(true);
    }
}

void LandingBallFly::ShowLook(const char* picture, plat::Color tint, plat::GameObject* trail) {
    plat::Transform* root = GetTransform();
    if (!root) return;
    if (plat::Transform* shadow = root->Find("ball_shadow")) shadow->gameObject()->SetActive(true);
    if (plat::Transform* model = root->Find("ball")) {
        model->gameObject()->SetActive(true);
        if (auto* sr = model->gameObject()->GetComponent<plat::SpriteRenderer>(); sr && picture) {
            sr->sprite = picture;
            sr->color = tint;
        }
    }
    // Emptied even when there is no trail, so that HideLook does not act on the particles of an
    // earlier flight.
    m_eff.clear();
    if (!trail) return;
    trail->SetActive(true);
    // A ribbon keeps its old points, which would draw a streak from the previous flight's end to
    // the new start.
    if (auto* ribbon = trail->GetComponent<plat::TrailRenderer>()) ribbon->Clear();
    auto add = [this](plat::GameObject* go) {
        if (auto* p = go->GetComponent<plat::ParticleSystem>()) {
            // The false arguments leave children out; the loop below adds the direct children one
            // by one instead.
            p->Clear(false);
            p->Play(false);
            m_eff.push_back(plat::MakeHandle(p));
        }
    };
    add(trail);
    for (plat::Transform* child : trail->transform()->children()) add(child->gameObject());
}

void LandingBallFly::HideLook() {
    if (plat::Transform* root = GetTransform()) {
        if (plat::Transform* shadow = root->Find("ball_shadow")) shadow->gameObject()->SetActive(false);
        if (plat::Transform* model = root->Find("ball")) model->gameObject()->SetActive(false);
    }
    for (const plat::Handle<plat::ParticleSystem>& h : m_eff)
        if (plat::ParticleSystem* p = h.Get()) p->Stop(false);
}

plat::GameObject* LandingBallFly::TrailObject(plat::Handle<plat::GameObject>& slot, const char* name) {
    if (plat::GameObject* go = slot.Get()) return go;
    // A failed load leaves the slot empty, so the next call tries again.
    plat::GameObject* go = AssetLoader::InstantiateSync(
        std::string("Assets/Arts/Effects/Prefabs/") + name + ".prefab", GetTransform());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(plat::Vector3{});
    slot = plat::MakeHandle(go);
    return go;
}
