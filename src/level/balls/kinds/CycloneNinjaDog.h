#pragma once
// The cyclone ninja dog: not part of a chain. A track's scene skill stands it ahead of the chain,
// where it ends the track early (a chain reaching it loses the level) and swallows shot balls;
// a shot, a rocket, boomerang or drill, or a blast reaching it sends it away, and its leaving
// asks the scene skill for the next one.
#include "core/EventType.h"
#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "level/balls/kinds/SpecialBall.h"

class CycloneNinjaDog final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/SceneNinja.prefab";
    static constexpr float kRadius = 60;
    static constexpr int kLeaveSoundMs = 500;
    static constexpr int kEscapeMs = 600;  // the "escape" animation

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
    TimerHandle m_LeaveSound;
    TimerHandle m_Leave;
};
