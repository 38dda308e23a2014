#pragma once
// A floating log: it comes in after the opening (the logs of a level 400 ms apart, in creation
// order), drifts back and forth between its start point and its far point, and stops shot balls
// touching its 125 x 85 box. A rocket or boomerang flight or a blast breaks it; it comes back
// at its start point 8 s later. While the static-wood buff is on, logs stop drifting but still
// block.
#include <string>
#include <vector>

#include "actors/BaseAdornment.h"
#include "app/Sprite.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"

namespace EventType {
struct ClearWood;
struct StaticWood;
struct OpeningStageChange;
}  // namespace EventType

class Wood final : public BaseAdornment, public ICollision {
public:
    enum class WoodType : int { Default = 0, Wait = 1, Suspend = 2 };
    static constexpr float Width = 125;
    static constexpr float Height = 85;
    static constexpr float ShotRadius = 41;
    static constexpr float FlightRadius = 20.5f;
    // Logic frames between the logs of one level coming in (400 ms).
    static constexpr int ComeInSpacing = 20;

    Wood() : BaseAdornment("Wood") {}

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    ::CollisionType CollisionType() const override { return ::CollisionType::Wood; }
    float Radius() const override { return 0; }
    plat::Vector3 FixPosition() const override { return logicPosition; }

    void StaticWood(const EventType::StaticWood& e);
    void ClearWood(const EventType::ClearWood& e);
    void OpeningIsOverCallback(const EventType::OpeningStageChange& e);
    // The log comes into view at its start point and starts drifting 20 frames later.
    void ComeIn();
    bool Touches(plat::Vector3 at, float radius) const;
    // The frame step over the loaded sheet; nothing while the sheet is empty.
    void StepFrame(bool forward);
    // The break effect of a log style.
    static int BreakEffect(int style);
    // The rolling sheet of a log style and the picture of its shadow.
    static std::string SheetAddress(int style);
    static std::string ShadowAddress(int style);

    std::vector<SpriteRef> spriteArray;
    plat::Vector3 origin{};
    plat::Vector3 terminus{};
    bool isTerminus = false;
    float speed = 0.5f;
    float spriteIndex = 0;
    float delay = 8;
    int delayFrame = 0;
    WoodType m_type = WoodType::Default;
    bool isStactic = false;
    // Whether the log has come in this level, and the frame it is due (0: not scheduled).
    bool isIn = false;
    int comeInFrame = 0;

protected:
    void InitData() override;
    void Draw() override;

private:
    void Break();
    void ShotTest();
    void ShowLog(bool shown);
    void PlayInAnimation();
    void ShowFrame();

    bool m_AnimatorOn = false;
    TypeEventUnregister<EventType::StaticWood> m_Static;
    TypeEventUnregister<EventType::ClearWood> m_Clear;
    TypeEventUnregister<EventType::OpeningStageChange> m_Opening;
};
