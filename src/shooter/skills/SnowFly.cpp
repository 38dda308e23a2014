/*
 * Flies one snowflake to a fixed point and hands its result to a snowman. UpdateLogic moves the
 * flake until finishFlyFrame is set; LateUpdateLogic sets it on the first frame within reach, then
 * waits for that frame to burst and release. The snowman is held as an index and looked up again
 * at each use, so no pointer to it is kept between frames.
 */
#include "shooter/skills/SnowFly.h"

#include <cmath>

#include "actors/adornments/SceneSnow.h"
#include "core/EngineRandom.h"
#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
float Dist2(plat::Vector3 a, plat::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}
}  // namespace

void SnowFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/SnowFly");
}

// Straight up gives 0, right gives -90 and left gives 90. The callers subtract 90 more, so a
// target straight above turns the model to -90.
float SnowFly::SignedAngleFromUp(plat::Vector3 w) {
    const float len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    if (len < 1e-15f) return 0;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    const float c = std::fmax(-1.0f, std::fmin(1.0f, w.y / len));
    const float deg = std::acos(c) * 57.29578f;
    return w.x < 0 ? deg : -deg;
}

void SnowFly::InitData() {
    startPos = args.Get<plat::Vector3>(0);
    targetPos = args.Get<plat::Vector3>(1);
    isOver = args.Get<int>(2) != 0;
    m_SnowmanIndex = args.Get<int>(3);
    flyTimeCount = 0;
    finishFlyFrame.reset();
    m_LogicPosition = m_LastPosition = startPos;
    SetPosition(startPos);
    const float s = static_cast<float>(EngineRandom::Range(6, 11)) / 10;
    if (plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr)
        model->transform()->SetLocalScale({s, s, 0});
    UpdateRenderPosition(0);
    angle = SignedAngleFromUp({targetPos.x - startPos.x, targetPos.y - startPos.y, 0}) - 90;
    TurnModel();
    // The distance is compared squared: 100000 stands for about 316 units.
    speed = Dist2(m_LogicPosition, targetPos) > 100000 ? 2000.0f : 1000.0f;
}

SceneSnow* SnowFly::Snowman() const {
    if (!playerData || !playerData->m_AdornmentElement || m_SnowmanIndex < 0) return nullptr;
    const auto& list = playerData->m_AdornmentElement->m_SceneSnow;
    return static_cast<size_t>(m_SnowmanIndex) < list.size() ? list[static_cast<size_t>(m_SnowmanIndex)]
                                                             : nullptr;
}

void SnowFly::TurnModel() {
    if (plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr)
        model->transform()->SetLocalEulerAngles({0, 0, angle});
}

void SnowFly::UpdateLogic() {
    if (plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr)
        if (!model->activeSelf()) model->SetActive(true);
    if (finishFlyFrame) return;
    // Inside about 316 units the speed drops by 100 a frame, so it takes ten frames to go from
    // 2000 to 1000.
    if (Dist2(m_LogicPosition, targetPos) > 100000)
        speed = 2000;
    else if (speed > 1000)
        speed -= 100;
    plat::Vector3 d{targetPos.x - m_LogicPosition.x, targetPos.y - m_LogicPosition.y,
                    targetPos.z - m_LogicPosition.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = len < 0.00001f ? plat::Vector3{} : plat::Vector3{d.x / len, d.y / len, d.z / len};
    // Counts 0, 1, 2 and 3 give 0, 0.4, 0.8 and 1, so the first step goes straight up and the
    // fourth straight at the target.
    const float l = std::fmin(1.0f, std::fmax(0.0f, static_cast<float>(flyTimeCount) * 0.02f * 20));
    // The blend of up and d is not normalised, so the flake is slower while turning: for d (1, 0,
    // 0) and l 0.4 it is (0.4, 0.6, 0), about 0.72 long.
    const plat::Vector3 v{d.x * l, 1 + (d.y - 1) * l, d.z * l};
    ++flyTimeCount;
    const float step = 0.02f * speed;
    m_LogicPosition = {m_LogicPosition.x + v.x * step, m_LogicPosition.y + v.y * step,
                       m_LogicPosition.z + v.z * step};
    angle = SignedAngleFromUp({targetPos.x - m_LogicPosition.x, targetPos.y - m_LogicPosition.y, 0}) - 90;
    TurnModel();
}

void SnowFly::LateUpdateLogic() {
    SkillObject::LateUpdateLogic();
    if (Dist2(m_LogicPosition, targetPos) > 200) return;
    const int frame = GameController::g_CurLogicFrame;
    if (!finishFlyFrame) {
        // Set once, so the snowman shakes once: arrival on frame 100 bursts on frame 105.
        finishFlyFrame = frame + 5;
        if (SceneSnow* s = Snowman()) s->PlayAni();
    }
    if (frame < *finishFlyFrame) return;
    EffectManager::Instance().Play(10141, targetPos);
    if (isOver)
        if (SceneSnow* s = Snowman()) s->AddShowCount();
    Release();
}

void SnowFly::Release() {
    if (plat::GameObject* model = IsLoaded() ? GetGameObject("model") : nullptr) model->SetActive(false);
    m_SnowmanIndex = -1;
    SkillObject::Release();
    ObjectPool<SnowFly>::Release(this);
}
