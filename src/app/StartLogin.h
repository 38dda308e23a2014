#pragma once
// The boot scene's component: fits the canvas scaler to the screen's shape, shows the boot
// content and one frame later loads the main scene (build index 1) in place of the boot scene.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

class StartLogin final : public plat::Component {
public:
    // The boot canvas's scaling: reference resolution and the match between fitting the width
    // (0) and the height (1). The platform canvas letterboxes one design resolution, so the match
    // is kept here for a scaler that honours it.
    struct CanvasScaler {
        plat::Vector2 referenceResolution{1080, 1920};
        float matchWidthOrHeight = 1;
    };
    CanvasScaler canvasScaler;
    plat::Handle<plat::GameObject> content;

    static constexpr int MainSceneIndex = 1;

    void Awake() override;

    // 0 (fit the width) for a screen narrower than the reference, else 1.
    static float MatchFor(float screenWidth, float screenHeight, plat::Vector2 reference);

private:
    plat::Routine IE_Start();
};
