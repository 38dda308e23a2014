#pragma once
// The end hole of a track, into which a chain that reaches the end falls. It carries the track
// theme's light; while the chain is close to the end the light speeds up, a warning sounds (at
// most once per 7 s) and an exclamation mark shows for 3 s. A stone rolling in makes a blast.
#include "actors/BaseAdornment.h"
#include "fx/BaseEffect.h"
#include "platform/engine/Handle.h"

class EnterTarget;

class EnterHole final : public BaseAdornment {
public:
    static constexpr int FoodPathStyle = 11;
    static constexpr int LightEffectBase = 90060;
    static constexpr int WarningFrames = 350;

    EnterHole() : BaseAdornment("EnterHole") {}

    void SetEnterTargetInfo(const EnterTargetInfo& info, Path* path, int r);
    // The wanted food of the hole's description, or null without an entry.
    const std::vector<TargetInfo>* GetEnterTarget() const;
    // The track entered (true) or left (false) its near-death state.
    void NearDeath(bool istrue);
    // The blast of a stone arriving at the end (isEnd) or at the track's temporary end.
    void PlayBoomEffect(bool isEnd, plat::Vector3 position);
    // Hides the warning mark once its 3 s (real time) are over.
    void RenderUpdate() override;
    void Release() override;

    BaseEffect* LightEffect() const { return lightEffect.Get(); }
    // The food theme's creature over the hole, or null.
    EnterTarget* GetEnterTargetObj() const { return m_EnterTarget; }
    bool WarningShown() const;

    int nextFrame = 0;
    EnterTargetInfo enterTargetInfo;

protected:
    void Draw() override;

private:
    void DeleteLightEffect();
    void ShowGantan(bool show);

    plat::Handle<BaseEffect> lightEffect;
    EnterTarget* m_EnterTarget = nullptr;
    // Real time at which the shown warning mark goes; negative while it is hidden.
    double gantanUntil = -1;
};
