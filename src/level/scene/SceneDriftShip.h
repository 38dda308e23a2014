#pragma once
// The drift ship moored at a row of stepping stones with a treasure box at the far end. Every
// cleared drift bottle sends its bottle flying to one ship; the ship counts the arrivals up to
// what it needs, then the stones play their dust, the ship sails along the row to the box, and
// on reaching it the box opens and one unit of the ship-box target is counted. All of it runs on
// logic frames.
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/scene/BallFlyData.h"
#include "platform/engine/Math.h"

class DriftStone;

class SceneDriftShip final : public BaseAdornment {
public:
    enum class ShipType { None = 0, StonePlayAnim = 1, ShipGo = 2, BoxEffect = 3, End = 4 };
    static constexpr int CountStepFrames = 2;
    static constexpr int SailDelayFrames = 40;
    static constexpr int BoxDelayFrames = 17;

    // Where the row's parts go, relative to the ship's root.
    struct StoneLayout {
        std::vector<plat::Vector2> stones;
        plat::Vector2 box{};
        plat::Vector2 text{};
        plat::Vector2 sailEnd{};  // the sailing curve's end
        plat::Vector2 emoji{};
    };
    // The stone row for a sailing time (seconds) and a direction (0 right, 1 up, 2 down).
    static StoneLayout Layout(float time, int type);
    // Stone kind k's (width, height).
    static plat::Vector2 StoneSize(int kind);

    SceneDriftShip() : BaseAdornment("SceneDriftShip") {}

    // A drift bottle was cleared and chose this ship: its bottle flies here.
    void ClearBallCallback(const EventType::ClearBall& e);
    // Bottles still needed beyond those already promised.
    int GetNum() const { return targetNum - estimateNum; }
    // A bottle has arrived.
    void KnifeFlyEnd();
    // The identity of this ship's current life, carried by the bottles it sends for (0 when
    // released), so a bottle still in the air from an earlier life counts nowhere.
    int FlightOwnerId() const { return m_FlightOwnerId; }
    // Bottles queued this logic frame, waiting for the launch in the ship's next step.
    const std::vector<BallFlyData>& QueuedFlights() const { return ballFlyDatas; }
    void UpdateLogic() override;
    void Release() override;

    const std::vector<DriftStone*>& Stones() const { return m_Stones; }
    plat::Vector2 ShipPosition() const { return m_ShipPos; }
    bool BoxShown() const { return m_BoxShown; }

    // True while promised bottles are short of the target (kept current for the level's pick).
    bool isFly = false;
    int targetNum = 0;
    int showNum = 0;
    int estimateNum = 0;
    int RealityCount = 0;
    float sailingTime = 0;
    int m_Type = 0;
    ShipType m_ShipType = ShipType::None;
    float t = 0;
    plat::Vector2 ps[2]{};
    int nextTextFrame = 0;

protected:
    void InitData() override;
    void Draw() override;
    std::string TemplateAddress() const override {
        return "Assets/Arts/Prefabs/Scene/Adornment/DriftShip.prefab";
    }

private:
    // Sends every queued bottle through one knee point, the highest start first.
    void LaunchQueued();
    void CreateAdornment(int kind, plat::Vector2 at, int layer, int rotation);
    void SetStonePos(float time, int type);
    void ShowText();
    void ReleaseStones();

    std::vector<DriftStone*> m_Stones;
    std::vector<BallFlyData> ballFlyDatas;
    int m_FlightOwnerId = 0;
    plat::Vector2 m_BoxPos{};
    plat::Vector2 m_ShipPos{};
    bool m_BoxShown = true;
    std::string m_Text;
};
