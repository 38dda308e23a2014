/*
 * Draws a path through a borrowed list of points: the line renderer gets the whole list, and a cap
 * sprite sits at each end, turned along the line. InitData stores the list and draws at once when
 * the template is loaded; otherwise the drawing is left to OnDraw. The list must outlive its use
 * here, since Draw reads it again through the pointer.
 */
#include "level/scene/TowerPath.h"

#include <cmath>
#include <string>

#include "app/Global.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
std::string StylePath(const char* pattern, const std::string& style) {
    std::string s = pattern;
    // The pattern must contain {0}, or replace throws std::out_of_range; only the first one is
    // filled in.
    s.replace(s.find("{0}"), 3, style);
    return s;
}
}  // namespace

void TowerPath::OnInit() {
    SetAssetAddress(kTemplate);
}

void TowerPath::Awake() {
    if (auto* line = GetComponent<plat::LineRenderer>()) {
        line->startWidth = pathWidth;
        line->endWidth = pathWidth;
    }
}

void TowerPath::OnDraw() {
    if (IsLoaded()) Draw();
}

void TowerPath::InitData(GameData* playerData_, const std::vector<plat::Vector3>* nodes) {
    playerData = playerData_;
    positionList = nodes;
    if (IsLoaded()) Draw();
}

void TowerPath::Draw() {
    // Two points are the least that give each cap a neighbour to face.
    if (!IsLoaded() || !positionList || positionList->size() < 2) return;
    const auto& pts = *positionList;
    if (auto* line = GetComponent<plat::LineRenderer>()) line->SetPositions(pts);
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    const std::string style = std::to_string(level ? level->pathStyle : 0);
    if (auto* line = GetComponent<plat::LineRenderer>())
        line->material = StylePath(Global::TowerPathMaterialPath, style);
    const std::string head = StylePath(Global::TowerPathHeadPath, style);
    auto placeCap = [&head](plat::Transform* cap, plat::Vector3 at, plat::Vector3 toward) {
        if (!cap) return;
        if (auto* sr = cap->gameObject()->GetComponent<plat::SpriteRenderer>()) sr->sprite = head;
        cap->SetLocalPosition(at);
        plat::Vector3 d = toward - at;
        // Both caps face inward: for a line from (0,0) to (100,0) the left one gets 0 degrees and
        // the right one 180.
        cap->SetLocalEulerAngles(plat::Vector3{0, 0, std::atan2(d.y, d.x) * plat::Mathf::Rad2Deg});
    };
    plat::Transform* root = GetTransform();
    placeCap(root ? root->Find("l_head") : nullptr, pts.front(), pts[1]);
    placeCap(root ? root->Find("r_head") : nullptr, pts.back(), pts[pts.size() - 2]);
}

void TowerPath::Release() {
    Recycle();
}
