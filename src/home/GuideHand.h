#pragma once
// The hand a scene tutorial step points with: hung under the level's effect root (keeping its
// local position), it taps in ("ClickIn") and then keeps tapping ("ClickIdle").
#include "core/VornObject.h"

class GuideHand final : public VornObject {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/Scene/GuideHand.prefab";
    // Replays the entry animation; nothing before the hand has loaded.
    void In();

protected:
    void OnInit() override;
    void OnLoaded() override;
};
