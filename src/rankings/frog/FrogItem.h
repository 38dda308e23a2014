#pragma once
// One frog of the derby's race screen: a room entry shown in its lane, standing at the step it
// showed last and hopping up to its score. The leader of a decided race hops on through the
// finish line and opens the settlement.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/RankingEntries.h"

namespace plat {
class CanvasGroup;
class RectTransform;
class SkeletonAnimation;
class Text;
struct SpineEvent;
}  // namespace plat

class FrogItem final : public plat::Component {
public:
    plat::Handle<plat::RectTransform> rect;
    plat::Handle<plat::CanvasGroup> canvasGroup;  // name and info, shown while the frog sits
    plat::Handle<plat::Text> nameText;
    plat::Handle<plat::SkeletonAnimation> spine;
    SeaMissionRankingInfoAndId mData;
    int uicount = -1;  // the step shown
    bool isme = false;
    float mJumpLength = 0;
    float mtopPosY = 0;  // the finish line's height in the lane
    bool isFirstPlayer = false;

    // Finds its parts under its own object (spine, info, info/name).
    void Bind();
    void Init(const SeaMissionRankingInfoAndId& entry, float jumpLength, float x, float y, float topY);
    void DoJump();

    int hopsLeft() const { return m_Count; }
    bool hopping() const { return m_Count > 0; }
    float PosY() const;

    // The hop plan of a frog: how many hops it shows and how long each is, for `count` steps to
    // show of `jump` units, at the target or not, leading or not.
    struct Plan {
        int count = 0;
        float length = 0;
    };
    static Plan PlanHops(int count, float jump, bool atTarget, bool leads);

private:
    void OnSpineEvent(const plat::SpineEvent& e);
    void HopDone();
    void OpenSettlementAfter(float seconds);

    int m_Count = 0;
    int m_EventId = 0;
    bool m_PassedFinish = false;
    bool m_SettlementAsked = false;
};
