/*
 * Enlarges the orthographic size once, in Awake, on screens narrower than 9:16, and switches the
 * model camera through a handle that may be empty.
 */
#include "ui/UICameraAdjustor.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"

float UICameraAdjustor::SizeFor(float aspect) {
    float reference = 1080.0f / 1920.0f;
    if (aspect <= 0 || aspect >= reference) return 0;
    // A 1080 x 2400 screen has aspect 0.45, giving 0.5625 / 0.45 = 1.25.
    return reference / aspect;
}

void UICameraAdjustor::Awake() {
    device_width = static_cast<float>(plat::Screen::width());
    device_height = static_cast<float>(plat::Screen::height());
    float size = SizeFor(device_height > 0 ? device_width / device_height : 0);
    if (size > 0)
        if (auto* cam = GetComponent<plat::Camera>()) cam->orthographicSize = size;
}

void ModelRoot::Show() {
    if (plat::Camera* c = ModelCamera.Get()) c->SetEnabled(true);
}

void ModelRoot::Hide() {
    if (plat::Camera* c = ModelCamera.Get()) c->SetEnabled(false);
}
