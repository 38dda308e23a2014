#pragma once
// The surprise box: three hits. The first opens it, the second shows a clown for 8 s (warning
// 2.5 s before the end), and a third hit in that time turns it into a bomb reward ball; when the
// clown's time runs out the box clears itself as a plain ball. A run ending next to it is a hit.
// Its stage and the clown's deadline survive a back-out through its description's parameters.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundItem.h"
#include "level/balls/kinds/SpecialBall.h"
#include "platform/engine/Handle.h"

class BlindBoxBall final : public SpecialBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/BlindBoxBall.prefab";
    enum class BlindType : int { None = 0, Box = 1, Clown = 2 };
    static constexpr int kWaitFrames = 400;  // the clown stays 8 s
    static constexpr const char* kWarningSound = "Match_ClownBoxBoom";

    void UpdateLogic() override;
    int SurplusClear() const override;
    void OnInitData() override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void RefreshVo() override;
    void Release() override;

    float waitTime = 8;
    int targetFrame = 0;
    int flickerFrame = 125;
    bool isTimeEnd = false;
    bool isAnim = false;
    plat::Handle<SoundItem> Sounditem;  // the clown's warning sound while it plays
    BlindType m_Type = BlindType::None;

protected:
    void OnInit() override;
    const char* ClassName() const override { return "BlindBoxBall"; }

private:
    void MatchClearCallback(const EventType::MatchClear& e);
    void StopWarning();

    // Registered once for the object's pooled life; answers only while the box plays.
    TypeEventUnregister<EventType::MatchClear> m_Match;
    bool m_Registered = false;
    bool m_Listening = false;
};
