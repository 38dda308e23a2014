/*
 * Awake stores the scaler's match for the current screen and starts a routine that activates the
 * content, lets one frame pass and then asks for the main scene.
 */
#include "app/StartLogin.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/routines/Routines.h"

float StartLogin::MatchFor(float screenWidth, float screenHeight, plat::Vector2 reference) {
    const float referenceAspect = reference.y != 0 ? reference.x / reference.y : 0;
    const float screenAspect = screenHeight != 0 ? screenWidth / screenHeight : 0;
    if (referenceAspect == 0) return 1;
    // The reference 1080x1920 is 0.5625. A 1080x2400 screen is 0.45 and gives 0; 1536x2048 is 0.75
    // and gives 1.
    return screenAspect < referenceAspect ? 0.0f : 1.0f;
}

void StartLogin::Awake() {
    canvasScaler.matchWidthOrHeight =
        MatchFor(static_cast<float>(plat::Screen::width()), static_cast<float>(plat::Screen::height()),
                 canvasScaler.referenceResolution);
    plat::Routines::Start(this, IE_Start());
}

plat::Routine StartLogin::IE_Start() {
    if (plat::GameObject* c = content.Get()) c->SetActive(true);
    co_await plat::WaitFrames(1);
    plat::SceneManager::LoadScene(MainSceneIndex);
}
