#include "level/scene/TowerPath.h"

#include <cmath>

#include "platform/anim/LineRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void TowerPath::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Tower/TowerPath.prefab");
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
    if (!IsLoaded() || !positionList || positionList->size() < 2) return;
    const auto& pts = *positionList;
    if (auto* line = GetComponent<plat::LineRenderer>()) line->SetPositions(pts);
    // TODO(AssetLoader): the line material and cap picture of the level's path style.
    auto placeCap = [](plat::Transform* cap, plat::Vector3 at, plat::Vector3 toward) {
        if (!cap) return;
        cap->SetLocalPosition(at);
        plat::Vector3 d = toward - at;
        cap->SetLocalEulerAngles(plat::Vector3{0, 0, std::atan2(d.y, d.x) * plat::Mathf::Rad2Deg});
    };
    plat::Transform* root = GetTransform();
    placeCap(root ? root->Find("l_head") : nullptr, pts.front(), pts[1]);
    placeCap(root ? root->Find("r_head") : nullptr, pts.back(), pts[pts.size() - 2]);
}

void TowerPath::Release() {
    Recycle();
}
