#pragma once
// Base of the level's scene objects that are neither balls, tracks, the shooter nor bosses:
// holes, decoration, screen effects, landmines and the objects that collect, block or throw balls.
// A kind with a template (by default "Assets/Arts/Prefabs/Scene/Adornment/<ClassName>.prefab")
// shows it under the level's adornment root at its logic position. Adornments never move between
// logic frames on their own, so the drawn position is always the logic position.
#include <string>
#include <vector>

#include "level/LevelInfo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

class GameData;
class Path;

class BaseAdornment {
public:
    explicit BaseAdornment(std::string className_) : className(std::move(className_)) {}
    virtual ~BaseAdornment() = default;
    BaseAdornment(const BaseAdornment&) = delete;
    BaseAdornment& operator=(const BaseAdornment&) = delete;

    // Places the adornment: stores the values, shows its template at (x, y) turned by r and
    // mirrored when isOverturn, runs the kind's own set-up and then its drawing.
    void InitData(GameData* playerData, int style, int layer, int r, int param1, int param2, bool isOverturn,
                  float x, float y, float param3, float param4, const std::vector<BallInfo>* paramList,
                  const std::vector<ParamList>* multParamList);
    // The track data of an object whose balls enter a track.
    virtual void OutBallInitData(Path* path, float progress, int param1, int param2, int param3, int param4);
    virtual void UpdateLogic() {}
    virtual void LateUpdateLogic() {}
    virtual void UpdateRenderPosition(float /*interpolation*/) {}
    virtual void RenderUpdate() {}
    // Started by the object that owns this one (a ship setting sail); nothing by default.
    virtual void PlayAnimatorEffect() {}
    // Marks it killed, takes its scene object away and returns it to its class pool. A second
    // release is harmless.
    virtual void Release();

    void SetPlayerDta(GameData* data) {
        m_PlayerData = data;
        m_IsKilled = false;
    }
    GameData* PlayerData() const { return m_PlayerData; }
    int Param1() const { return param1; }
    int Param2() const { return param2; }
    int Style() const { return style; }
    void SetStyle(int value) { style = value; }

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
    bool m_IsKilled = false;
    plat::Vector3 logicPosition{};
    plat::Vector3 rotation{};
    plat::Vector3 scale{1, 1, 1};
    std::vector<BallInfo> paramList;
    std::vector<ParamList> multParamList;
    Path* ownerPath = nullptr;
    float progress = 0;

    // The shown template instance, if the kind has one.
    plat::GameObject* View() const { return m_View.Get(); }
    // A child of the shown template by path; null without one.
    plat::GameObject* Child(const char* path) const;

protected:
    // The kind's own set-up after the values are stored (counters, handlers).
    virtual void InitData() {}
    // Drawing once the template is shown (pictures, animations, effects).
    virtual void Draw() {}
    // Shows the template under another parent than the adornment root (a part of another kind).
    void ShowViewUnder(plat::Transform* parent);
    virtual std::string TemplateAddress() const {
        return "Assets/Arts/Prefabs/Scene/Adornment/" + className + ".prefab";
    }

private:
    friend class AdornmentFactory;
    void ShowView();
    void HideView();

    std::string className;
    plat::Handle<plat::GameObject> m_View;
    bool m_Live = false;
};
