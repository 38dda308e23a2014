/*
 * Fills a pooled adornment with its level values and keeps its scene object in step with them.
 * Placement stores the values first, then shows the template, then runs the kind's own set-up and
 * drawing, so each stage can use what the one before it left. The view is held through a handle,
 * and a kind whose template does not exist lives on without one. Release undoes the view before
 * the object goes back to the factory.
 */
#include "actors/BaseAdornment.h"

#include "actors/AdornmentFactory.h"
#include "app/AssetLoader.h"
#include "level/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Resources.h"

void BaseAdornment::InitData(GameData* playerData, int style_, int layer_, int r_, int param1_, int param2_,
                             bool isOverturn_, float x, float y, float param3_, float param4_,
                             const std::vector<BallInfo>* paramList_,
                             const std::vector<ParamList>* multParamList_) {
    m_IsKilled = false;
    m_PlayerData = playerData;
    style = style_;
    layer = layer_;
    r = r_;
    param1 = param1_;
    param2 = param2_;
    param3 = param3_;
    param4 = param4_;
    isOverturn = isOverturn_;
    logicPosition = {x, y, 0};
    rotation = {0, 0, static_cast<float>(r_)};
    scale = {isOverturn_ ? -1.0f : 1.0f, 1, 1};
    // The lists are copied in, and a null pointer clears them, because a pooled object may still
    // hold the lists of its last use.
    if (paramList_)
        paramList = *paramList_;
    else
        paramList.clear();
    if (multParamList_)
        multParamList = *multParamList_;
    else
        multParamList.clear();
    ShowView();
    InitData();
    if (View()) Draw();
}

void BaseAdornment::ShowView() {
    ShowViewUnder(m_PlayerData ? m_PlayerData->AdornmentRoot() : nullptr);
}

void BaseAdornment::ShowViewUnder(plat::Transform* root) {
    // Taking the old view away first keeps a second InitData from leaving two instances in the
    // scene. It also means that a null root or an absent template ends with no view at all.
    HideView();
    const std::string address = TemplateAddress();
    if (!root || !plat::Resources::Exists(address)) return;
    plat::GameObject* view = AssetLoader::InstantiateSync(address, root);
    if (!view) return;
    plat::Transform* t = view->transform();
    t->SetLocalPosition(logicPosition);
    t->SetLocalEulerAngles(rotation);
    t->SetLocalScale(scale);
    m_View = plat::MakeHandle(view);
}

void BaseAdornment::HideView() {
    if (plat::GameObject* view = m_View.Get()) AssetLoader::ReleaseInstance(view);
    m_View = {};
}

plat::GameObject* BaseAdornment::Child(const char* path) const {
    plat::GameObject* view = m_View.Get();
    if (!view) return nullptr;
    plat::Transform* t = view->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void BaseAdornment::OutBallInitData(Path* path, float progress_, int param1_, int param2_, int, int) {
    ownerPath = path;
    progress = progress_;
    param1 = param1_;
    param2 = param2_;
}

void BaseAdornment::Release() {
    m_IsKilled = true;
    HideView();
    AdornmentFactory::Instance().Return(this);
}
