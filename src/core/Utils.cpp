#include "core/Utils.h"

#include "app/QuvaneSDK.h"
#include "hud/SettingManager.h"

void Utils::Vibrate(int strength) {
    if (!SettingManager::Instance().IsVibrate()) return;
    QuvaneSDK::Vibrate(static_cast<int16_t>(strength));
}
