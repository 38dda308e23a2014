#pragma once
// Sets up and keeps the player's shooter for a level: the shooter positions of the level file,
// and by the level's move type a row of stands the player moves the shooter between, or a
// drawn track along which the shooter moves back and forth. Places the shooter on its first
// stand, tours the stands during the opening, and steps the shooter in the level's phases.
#include <vector>

#include "core/Timer.h"
#include "level/elements/BaseElement.h"
#include "platform/engine/Math.h"

class Tower;
class TowerBase;
class TowerPath;
class TowerMirror;
struct TowerInfo;
enum class TowerMoveType : int;
namespace EventType {
struct LevelLoaded;
struct OpeningStageChange;
}  // namespace EventType

class TowerElement final : public BaseElement {
public:
    explicit TowerElement(GameData* playerData);
    ~TowerElement() override;

    void GenerateTowerBase();
    void CreateTowerBase(const TowerInfo& info, int index);
    void GenerateTowerMirror(const TowerInfo& info);
    void GenerateTowerPath();
    void GenerateTower();
    void MoveToBase(TowerBase* towerBase, bool isFirst);
    void MirrorMoveToBase(TowerBase* towerBase, bool isFirst);
    // Tours the stands from the last to the first (opening, more than one stand).
    void TowerSwitchAnim();
    TowerBase* GWTowerBase() const;

    TowerBase* GetTowerBase() const { return curTowerBase; }
    Tower* GetTower() const { return tower; }
    TowerMirror* GetTowerMirror() const { return m_TowerMirror; }

    void EarlyUpdateLogic() {}
    void UpdateLogic();
    void LateUpdateLogic();
    void UpdateRenderPosition(float interpolation);
    void RenderUpdate();
    void Release();

    std::vector<plat::Vector3> positionList;
    Tower* tower = nullptr;
    TowerPath* towerPath = nullptr;
    std::vector<TowerBase*> towerBases;
    TowerBase* curTowerBase = nullptr;
    TowerMoveType moveType;
    int moveSpeed = 0;
    int towerRotate = 0;
    bool towerLock = false;
    TowerMirror* m_TowerMirror = nullptr;

private:
    void LevelLoadedCallback(const EventType::LevelLoaded& e);
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);
    void TourStep();

    // The stand tour: the next step and the base it works on.
    TimerHandle m_TourTimer;
    int m_TourStep = 0;
    int m_TourIndex = -1;
};
