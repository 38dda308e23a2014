#pragma once
// A thrown star of the dartboard mode: it flies through every chain ball but a dartboard, breaks
// the dartboard it touches, and ends on a tree hole or a log.
#include "level/balls/BaseBall.h"
#include "platform/engine/Handle.h"

class DartsBall final : public BaseBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/DartsBall.prefab";
    static constexpr int kMissEffect = 10652;

    void Release() override;
    void SetTailActive(bool active) override;
    void OnCollision(BallStyle) override {}
    void OnShooted(ICollision* collision) override;

    plat::Handle<plat::Transform> tailRenderer;

protected:
    void OnInit() override;
    void Awake() override;
    const char* ClassName() const override { return "DartsBall"; }
};
