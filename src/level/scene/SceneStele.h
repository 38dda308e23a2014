#pragma once
// The stone tablet: shows a set of two to four faces, each asking for one ball colour. A face
// smiles for 8 s when a ball of its colour is cleared; when every face of the set smiles at
// once, each counts one unit of the tablet target, and after 1 s the next set of the level
// file is shown, until the sets run out.
#include <array>
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/scene/SceneSteleItem.h"

class SceneStele final : public BaseAdornment {
public:
    static constexpr int MaxFaces = 4;
    static constexpr int FirstSetDelay = 150;
    static constexpr int NextSetDelay = 50;
    static constexpr int SmileHold = 16;

    SceneStele() : BaseAdornment("SceneStele") {}

    // Whether a face of the current set is unlit and asks for the style.
    bool StyleIsNeed(BallStyle style) const;
    void UpdateLogic() override;
    void Release() override;

    // The colours of the current set; empty once every set is done.
    const std::vector<int>& SteleData() const;
    bool HasSet() const { return m_HasSet; }
    bool LockShown() const { return m_LockShown; }
    const SceneSteleItem& Face(int i) const { return bearItemList[static_cast<size_t>(i)]; }

    int m_Index = 0;
    int nextFrame = 0;

protected:
    void InitData() override;
    void Draw() override {}

private:
    void ClearBallCallback(const EventType::ClearBall& e);
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);
    void DrawItem();
    void ShowLock(bool shown);
    int SetSize() const { return static_cast<int>(SteleData().size()); }

    std::array<SceneSteleItem, MaxFaces> bearItemList{};
    // The current set's colours, in multParamList; null once every set is done.
    const std::vector<int>* steleData = nullptr;
    bool m_HasSet = false;
    bool m_LockShown = false;
    // The logic frame in which each colour last lit a face (-1: never).
    std::array<int, 7> ClearBallFrame{};
    std::vector<BallStyle> RangeStyle;
    TypeEventUnregister<EventType::ClearBall> m_ClearReg;
    TypeEventUnregister<EventType::OpeningStageChange> m_OpeningReg;
};
