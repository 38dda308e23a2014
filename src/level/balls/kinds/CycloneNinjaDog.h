#pragma once
// The cyclone ninja dog: not part of a chain. A track's scene skill stands it ahead of the chain,
// where it ends the track early (a chain reaching it loses the level) and swallows shot balls;
// a shot, a rocket, boomerang or drill, or a blast reaching it sends it away, and its leaving
// asks the scene skill for the next one. Its leave counts logic frames while it stays among the
// loose balls (out of play), so sending a dog away allocates nothing.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/kinds/SpecialBall.h"

class CycloneNinjaDog final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SceneNinja.prefab";
    static constexpr float kRadius = 60;
    static constexpr int kLeaveSoundFrames = 25;  // 0.5 s
    static constexpr int kEscapeFrames = 30;      // the "escape" animation, 0.6 s

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    float Radius() const override { return kRadius; }
    ::CollisionType CollisionType() const override { return ::CollisionType::CycloneNinja; }
    void OnInitData() override;
    void DrawBall() override {}
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void Release() override;

    int pathIndex = 0;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "CycloneNinjaDog"; }

private:
    void Clear();
    void ClearWood(const EventType::ClearWood& e);
    bool Touches(plat::Vector3 at, float radius) const;

    // Registered once for the object's pooled life; answers only while it stands.
    TypeEventUnregister<EventType::ClearWood> m_Wood;
    bool m_Registered = false;
    bool m_Listening = false;
    void Leave();

    int m_LeaveSoundFrame = 0;  // logic frames of the leave's sound and end; 0 while it stands
    int m_LeaveFrame = 0;
};
