/*
 * Builds the wormholes between a track's node groups, draws their holes and lets them swallow shot
 * balls. A registry maps a path to its wormholes: CreateForPath asks WormholeLayout for the spots
 * and fills pooled objects, UpdateForPath tests the flying balls against both holes, and
 * ReleaseForPath hands the objects back to the pool. Place sets the two parts of the loaded
 * template, called from InitData when a reused object is already loaded and otherwise from OnDraw.
 */
#include "level/scene/WormholeGroup.h"

#include <algorithm>
#include <unordered_map>

#include "core/ObjectPool.h"
#include "core/UtilsPhysics.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/scene/WormholeHole.h"
#include "level/scene/WormholeLayout.h"
#include "level/track/Path.h"
#include "level/track/PathRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// Hole box: 140 × 30, 11 units below the hole's centre; balls are circles of radius 41.
constexpr float kHoleWidth = 140, kHoleHeight = 30, kHoleDrop = 11, kBallRadius = 41;

// Keyed by the path's address and holding plain pointers; ReleaseForPath empties a path's list but
// leaves its entry in the map.
std::unordered_map<const Path*, std::vector<WormholeGroup*>>& Registry() {
    static std::unordered_map<const Path*, std::vector<WormholeGroup*>> r;
    return r;
}
}  // namespace

void WormholeGroup::CreateForPath(Path* path) {
    if (!path) return;
    // Released before the group count is checked, so drawing a track again neither doubles its
    // wormholes nor keeps old ones when fewer than two groups remain.
    ReleaseForPath(path);
    const auto& groups = path->MovePointList();
    if (groups.size() < 2) return;
    // These pointers lead into the path's own point lists, so those have to stay unchanged until
    // Build is done.
    std::vector<const std::vector<plat::Vector3>*> lists;
    for (const auto& g : groups) lists.push_back(&g);
    std::vector<WormholeSpot> spots;
    WormholeLayout::Build(lists, spots);
    auto& mine = Registry()[path];
    for (const WormholeSpot& s : spots) {
        WormholeGroup* w = ObjectPool<WormholeGroup>::Get();
        w->InitData(path, s.index, s.enterPos, s.exitPos, s.enterR, s.exitR, s.enterProgres, s.exitProgres);
        mine.push_back(w);
    }
}

void WormholeGroup::UpdateForPath(Path* path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return;
    for (WormholeGroup* w : it->second) w->UpdateLogic();
}

void WormholeGroup::ReleaseForPath(Path* path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) return;
    for (WormholeGroup* w : it->second) w->Release();
    it->second.clear();
}

// An unknown path gives a shared empty list; for a known one the result is the live list, which
// later create and release calls change.
const std::vector<WormholeGroup*>& WormholeGroup::WormholesOf(const Path* path) {
    static const std::vector<WormholeGroup*> none;
    auto it = Registry().find(path);
    return it == Registry().end() ? none : it->second;
}

void WormholeGroup::OnInit() {
    RegisterTrackComponents();  // the holes' own components in the template
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Path/Wormhole.prefab");
}

void WormholeGroup::OnDraw() {
    Place();
}

void WormholeGroup::InitData(Path* path, int index_, plat::Vector3 enterPos_, plat::Vector3 exitPos_,
                             float enterR_, float exitR_, int enterProgres_, int exitProgres_) {
    ownerPath = path;
    index = index_;
    enterPos = enterPos_;
    exitPos = exitPos_;
    enterR = enterR_;
    exitR = exitR_;
    enterProgres = enterProgres_;
    exitProgres = exitProgres_;
    m_IsKilled = false;
    m_IsStatic = true;
    // The group stays at the origin of the track root; its two parts carry the places.
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (data && data->PathRoot()) SetParent(data->PathRoot(), false);
    SetLocalPosition(plat::Vector3{});
    if (IsLoaded()) Place();
}

void WormholeGroup::Place() {
    if (!IsLoaded()) return;
    plat::Transform* root = GetTransform();
    if (!root) return;
    auto place = [this](plat::Transform* part, plat::Vector3 pos, float r) {
        if (!part) return;
        WormholeHole* hole = part->gameObject()->GetComponent<WormholeHole>();
        if (!hole) {
            part->SetLocalPosition(pos);
            part->SetLocalEulerAngles(plat::Vector3{0, 0, r});
            return;
        }
        // The turn comes first, since the hole's Draw reads the angle back from its transform.
        hole->SetPosAndRotate(pos, r);
        hole->Draw(index);
    };
    place(root->Find("enter"), enterPos, enterR);
    place(root->Find("exit"), exitPos, exitR);
}

bool WormholeGroup::HitsHole(plat::Vector3 holePos, float holeR, plat::Vector3 ballPos) const {
    plat::Vector3 c = m_LogicPosition + holePos;
    // The drop runs along y whatever the hole's turn. An unturned hole at y 200 has its box centre
    // at 189, so a ball straight above touches below 189 + 15 + 41 = 245.
    c.y -= kHoleDrop;
    plat::Vector2 u;
    return UtilsPhysics::BoxCircleIntersect(c, kHoleWidth, kHoleHeight, holeR, ballPos, kBallRadius, u) > 0;
}

bool WormholeGroup::HitsEnter(plat::Vector3 ballPos) const {
    return HitsHole(enterPos, enterR, ballPos);
}
bool WormholeGroup::HitsExit(plat::Vector3 ballPos) const {
    return HitsHole(exitPos, exitR, ballPos);
}

void WormholeGroup::UpdateLogic() {
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (!data || !data->m_BallElement) return;
    std::vector<BaseBall*>& flying = data->m_BallElement->shootBalls;
    for (size_t i = flying.size(); i-- > 0;) {
        if (i >= flying.size()) continue;  // an earlier swallow shortened the list
        BaseBall* ball = flying[i];
        // A ball gets one call per pass, even if it touches both holes.
        if (HitsEnter(ball->m_LogicPosition) || HitsExit(ball->m_LogicPosition)) ball->OnShooted(this);
    }
}

// The registry is not changed here, so a wormhole should go back through ReleaseForPath, which
// also clears the list pointing to it.
void WormholeGroup::Release() {
    m_IsKilled = true;
    ObjectPool<WormholeGroup>::Release(this);
}
