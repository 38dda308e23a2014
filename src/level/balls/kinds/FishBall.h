#pragma once
// The fossil fish in three pieces (head 153, middle 154, tail 155): they clear together as soon
// as they stand head, middle, tail in a row without a gap. Runs, blasts and props leave them.
#include "level/balls/kinds/KindBall.h"

class FishBall final : public KindBall<FishBall> {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/CommonSpriteBall.prefab";
    static constexpr const char* kName = "FishBall";

    void UpdateLogic() override;
    void OnCollision(BallStyle) override {}
    // Head, middle and tail each show their piece of one fish, in their own colours; side by
    // side in that order the pieces join into the whole fish.
    void DrawBall() override {
        switch (Style()) {
        case BallStyle::FishBall0: DrawOwnPicture("Assets/Arts/Textures/Scene/Ball/Kinds/FishBall0.png"); break;
        case BallStyle::FishBall2: DrawOwnPicture("Assets/Arts/Textures/Scene/Ball/Kinds/FishBall2.png"); break;
        default: DrawOwnPicture("Assets/Arts/Textures/Scene/Ball/Kinds/FishBall1.png"); break;
        }
    }
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    BallStyle SuckStyle(int) override { return BallStyle::FishBall1; }
    void ResetKind() {}
};
