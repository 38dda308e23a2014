#pragma once
// The banner that sums up a level's target when its result is known: the cleared chain, the
// survived time, the defeated boss, the collected balls with a tick or a cross each, the saved
// birds, the waves, or the coins won. It closes itself a moment after its in-animation.
#include <string>

#include "core/Timer.h"
#include "hud/GameTarget_Multiwave.h"
#include "ui/ViewKinds.h"

namespace plat {
class Text;
}

namespace plat {
class Transform;
}

class TargetBannerTips final : public BaseTips {
public:
    // Set by the level's result state while it waits for a coin claim; a claim clears it.
    static inline bool waitRewardFlag = false;
    void OnClickClaim();
    // Plays the video of the triple claim; its success triples the level's coins once.
    void OnClickDoubleClaim();
    bool HasVideoOffer() const { return m_HasVideo; }
    // The block shown for the level's target ("" when none).
    std::string ShownBlock() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnAnimatorIn() override;

private:
    plat::Transform* FindChild(const std::string& path) const;
    // Shows a block (icon, text, tick or cross) at "Content/<path>".
    void SetData(const std::string& path, const std::string& icon, const std::string& desc,
                 bool isCompressed);
    plat::Handle<plat::Text> titleText, rewardsText;
    GameTarget_Multiwave multiwave;
    int m_TargetType = 0;
    bool m_HasVideo = false;
    bool m_Claimed = false;
    TimerHandle m_CloseTimer;
};
