/*
 * Binds a ball object's "fly" and "shadow" children, chooses the ball's sprite and places the
 * shadow relative to the ball. SetType and UpdateShaderPosition both call Bind first, so they work
 * even if Awake found no children.
 */
#include "fx/WinStreakBall.h"

#include <algorithm>
#include <string>

#include "core/BallVo.h"
#include "core/VornObject.h"
#include "platform/anim/JsonRead.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void RegisterWinStreakBallComponent() {
    // The check lets callers repeat the registration.
    if (!plat::ComponentRegistry::Has("WinStreakBall"))
        plat::ComponentRegistry::Register<WinStreakBall>("WinStreakBall");
}

void WinStreakBall::Deserialize(const nlohmann::json& props) {
    shaderOffsetX = plat::json_read::Num(props, "shaderOffsetX", shaderOffsetX);
    shaderOffsetY = plat::json_read::Num(props, "shaderOffsetY", shaderOffsetY);
}

void WinStreakBall::Awake() {
    Bind();
}

void WinStreakBall::Bind() {
    // A component wakes before its object's children exist, so this runs again on first use.
    if (flyTrans && shadowTrans && spriteRenderer) return;
    flyTrans = MakeTransformHandle(transform()->Find("fly"));
    shadowTrans = MakeTransformHandle(transform()->Find("shadow"));
    if (plat::Transform* f = flyTrans.Get())
        spriteRenderer = plat::MakeHandle(f->gameObject()->GetComponent<plat::SpriteRenderer>());
}

void WinStreakBall::SetType(BallStyle ballStyle, int /*layer*/) {
    Bind();
    // The enum's number is the file name, so value 3 selects 3.png.
    if (plat::SpriteRenderer* s = spriteRenderer.Get())
        s->sprite = "Assets/Arts/Textures/Scene/Ball/" + std::to_string(static_cast<int>(ballStyle)) + ".png";
}

void WinStreakBall::UpdateShaderPosition() {
    Bind();
    plat::Transform* fly = flyTrans.Get();
    plat::Transform* shadow = shadowTrans.Get();
    if (!fly || !shadow) return;
    // At scale 1 or less the shadow sits exactly at the ball's position. At scale 1.7 with offsets
    // of 30, k is 0.7 and the shadow moves 21 along +x and 21 along -y.
    const float k = std::max(fly->localScale().x - 1, 0.0f);
    const plat::Vector3 p = fly->localPosition();
    shadow->SetLocalPosition({p.x + k * shaderOffsetX, p.y - k * shaderOffsetY, p.z});
}
