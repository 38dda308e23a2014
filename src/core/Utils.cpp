#include "core/Utils.h"

#include "app/QuvaneSDK.h"
#include "hud/SettingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/TaskManager.h"

void Utils::Vibrate(int strength) {
    // A cool-down whose countdown no longer runs would keep vibration off for good.
    if (s_VibrateTime > 0 && !s_VibrateTask.IsRunning()) s_VibrateTime = 0;
    if (!SettingManager::Instance().IsVibrate() || s_VibrateTime > 0) return;
    QuvaneSDK::Vibrate(static_cast<int16_t>(strength));
    s_VibrateTime = 0.05f;
    // Without a task runner nothing would count the cool-down down and vibration would stay off.
    s_VibrateTask = TaskManager::StartTask(VibrateTask(strength));
    if (!s_VibrateTask) s_VibrateTime = 0;
}

plat::Routine Utils::VibrateTask(int /*strength*/) {
    while (s_VibrateTime > 0) {
        co_await plat::WaitFrames(1);
        s_VibrateTime -= plat::Time::deltaTime();
    }
}

void Utils::SetLayer(plat::GameObject* go, int layer) {
    if (!go || go->name() == "aim_line") return;
    go->SetLayer(layer);
    for (plat::Transform* c : go->transform()->children()) SetLayer(c->gameObject(), layer);
}
