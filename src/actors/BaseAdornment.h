#pragma once
// Base of the level's scene objects that are neither balls, tracks, the shooter nor bosses:
// holes, decoration, screen effects, landmines and the objects that collect, block or throw balls.
// A kind with a template ("Assets/Arts/Prefabs/Scene/Adornment/<ClassName>.prefab", such as the
// two holes at a track's ends) shows it under the level's adornment root at its logic position.
// TODO(BaseAdornment): logic-position interpolation and each kind's own set-up and behaviour
// come with the adornments; this keeps the values every kind is set up with, so the level can
// create, find and release them.
#include <string>
#include <vector>

#include "level/LevelInfo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
}

class GameData;
class Path;

class BaseAdornment {
public:
    explicit BaseAdornment(std::string className_) : className(std::move(className_)) {}
    virtual ~BaseAdornment() = default;
    BaseAdornment(const BaseAdornment&) = delete;
    BaseAdornment& operator=(const BaseAdornment&) = delete;

    virtual void InitData(GameData* playerData, int style, int layer, int r, int param1, int param2,
                          bool isOverturn, float x, float y, float param3, float param4,
                          const std::vector<BallInfo>* paramList,
                          const std::vector<ParamList>* multParamList);
    // The track data of an object whose balls enter a track.
    virtual void OutBallInitData(Path* path, float progress, int param1, int param2, int param3, int param4);
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void UpdateRenderPosition(float /*interpolation*/) {}
    virtual void RenderUpdate() {}
    // Back to its pool (the factory's); the values stay until the next InitData.
    virtual void Release();

    const std::string& ClassName() const { return className; }
    bool IsLive() const { return m_Live; }

    GameData* m_PlayerData = nullptr;
    int style = 0;
    int layer = 0;
    int r = 0;
    int param1 = 0;
    int param2 = 0;
    float param3 = 0;
    float param4 = 0;
    bool isOverturn = false;
    plat::Vector3 logicPosition{};
    plat::Vector3 rotation{};
    plat::Vector3 scale{1, 1, 1};
    std::vector<BallInfo> paramList;
    std::vector<ParamList> multParamList;
    Path* ownerPath = nullptr;
    float progress = 0;

    // The shown template instance, if the kind has one.
    plat::GameObject* View() const { return m_View.Get(); }

private:
    friend class AdornmentFactory;
    void ShowView();
    void HideView();

    std::string className;
    plat::Handle<plat::GameObject> m_View;
    bool m_Live = false;
};
