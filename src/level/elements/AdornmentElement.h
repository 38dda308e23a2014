#pragma once
// The scene objects (adornments) of a level: made from the level file and the map's fixed
// decoration when the level loads, the landmines of the pre-level booster during the opening,
// and the track holes and ball throwers when the tracks set up. Keeps the list through which the
// rest of the level finds them, runs their phases (last to first) and releases them with the level.
#include <vector>

#include "core/BallVo.h"
#include "level/LevelInfo.h"
#include "level/elements/BaseElement.h"

namespace EventType {
struct LevelLoaded;
struct OpeningStageChange;
}  // namespace EventType

class EventData;
class BaseAdornment;
class SceneSnow;
class BearItem;
class DiglettAdornment;
class ScenePirateBucket;
class SceneDriftShip;
class SceneStele;
class Path;

class AdornmentElement final : public BaseElement {
public:
    static constexpr int LandmineStyle = 99;

    explicit AdornmentElement(GameData* playerData);
    void Release();
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate();

    BaseAdornment* CreateAdornment(int style, int layer, int r, int param1, int param2, bool isOverturn,
                                   const std::vector<BallInfo>* paramList, float x, float y, float param3,
                                   float param4, const std::vector<ParamList>* multParamList);
    BaseAdornment* CreateAdornment(const AdornmentInfo& info);
    // A ball-throwing object placed on a track.
    BaseAdornment* CreateAdornment(int style, int layer, int r, Path* ownerPath, int param1, int param2,
                                   int param3, float x, float y, float progress, int param4);
    void DeleteAdornment(BaseAdornment* adornment);
    bool IsPathLandmine(int pathIndex) const;
    SceneDriftShip* GetFlyDriftShip() const;
    // Whether a bear still wants balls of the style / a stone tablet still needs it.
    bool BearWantsStyle(BallStyle style) const;
    bool SteleNeedsStyle(BallStyle style) const;

    // The screen effect of a map style, 0 for none.
    static int ScreenEffectStyle(int mapStyle);
    // Whether rain falls over a level: the first level of a running boss event only.
    static bool ShowsRain(LevelType type, int level, const EventData* event);

    std::vector<BaseAdornment*> m_Adornments;
    std::vector<SceneSnow*> m_SceneSnow;
    std::vector<BearItem*> m_BearItem;
    DiglettAdornment* m_MoleBossAdornment = nullptr;
    ScenePirateBucket* m_PrirateBucket = nullptr;
    std::vector<SceneDriftShip*> m_SceneDriftShip;
    int MoleSkillId = 0;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void OpeningStageChangeCallback(const EventType::OpeningStageChange& e);
    void Track(BaseAdornment* a);
};
