#include "actors/BaseAdornment.h"

#include "actors/AdornmentFactory.h"

void BaseAdornment::InitData(GameData* playerData, int style_, int layer_, int r_, int param1_, int param2_,
                             bool isOverturn_, float x, float y, float param3_, float param4_,
                             const std::vector<BallInfo>* paramList_,
                             const std::vector<ParamList>* multParamList_) {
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
    if (paramList_)
        paramList = *paramList_;
    else
        paramList.clear();
    if (multParamList_)
        multParamList = *multParamList_;
    else
        multParamList.clear();
}

void BaseAdornment::OutBallInitData(Path* path, float progress_, int param1_, int param2_, int, int) {
    ownerPath = path;
    progress = progress_;
    param1 = param1_;
    param2 = param2_;
}

void BaseAdornment::Release() {
    AdornmentFactory::Instance().Return(this);
}
