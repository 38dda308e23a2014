#pragma once
// The pirate barrel: every cleared knife ball throws a knife into it. After each of the first
// four knives it opens with a chance that grows per knife (by the level's difficulty); the fifth
// always opens it. An opening clears the knives and counts one unit of the pirate target; the
// last opening breaks the barrel. The opening's steps run on logic frames.
#include <array>
#include <vector>

#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/scene/PirateBucketKnife.h"

class ScenePirateBucket final : public BaseAdornment {
public:
    static constexpr int KnifeSlots = 5;
    // Logic frames from the start of an opening to its three steps (cry, knives off, target
    // counted) and to its end; the level's result waits the whole opening.
    static constexpr int OpenEventFrames[3] = {10, 30, 50};
    static constexpr int OpenEndFrames = 70;
    static constexpr int ResultHoldFrames = 75;

    ScenePirateBucket() : BaseAdornment("ScenePirateBucket") {}

    // The chance in percent to open after the first to fifth knife at a difficulty.
    static std::array<int, KnifeSlots> ProbabilityFor(int difficulty);

    // A knife ball was cleared: its knife flies from the clear into the barrel.
    void ClearBallCallback(const EventType::ClearBall& e);
    // Whether a cleared knife ball may still send a knife.
    bool IsFlySkillKnife() const;
    // With one pirate target left: whether the tracks must still be given knife balls
    // (`count` of them are on the tracks).
    bool IsContinue(int count) const;
    // A knife has arrived. A flight calls it while it is still live and says so, so it does not
    // count itself among the knives still in the air.
    void KnifeFlyEnd(bool byLiveFlight = false);
    void UpdateLogic() override;
    void Release() override;

    // The animation asked for last ("idle", "hit_nothing", "hit_down", "hit_down_final").
    const char* Animation() const { return m_Anim; }

    int m_BucketCount = 0;
    int m_KnifeCount = 0;
    bool m_IsClear = false;
    std::array<int, KnifeSlots> m_Probability{};
    std::array<bool, KnifeSlots> m_IsKnifeOn{};
    bool isPlayAnim = false;
    std::vector<PirateBucketKnife> m_KnifeList;

protected:
    void InitData() override;
    void Draw() override;

private:
    void OpeningStageChange(const EventType::OpeningStageChange&) {}
    int KnivesInFlight() const;
    void StartOpening();
    void OpeningStep(int index);
    void EndOpening();
    void PlayAnim(const char* name, bool thenIdle);
    void BindKnives();

    TypeEventUnregister<EventType::OpeningStageChange> m_OpeningReg;
    const char* m_Anim = "idle";
    int m_OpenStart = 0;
    int m_OpenStep = 0;
    bool m_OpenFinal = false;
};
