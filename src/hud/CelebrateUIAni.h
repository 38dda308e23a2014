#pragma once
// Switches a celebration's skeletal graphic to its "out" animation, from the start.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class SkeletonAnimation;
}

class CelebrateUIAni final : public plat::Component {
public:
    plat::Handle<plat::SkeletonAnimation> mainSkeleton;
    void PlayOutAni();
};
