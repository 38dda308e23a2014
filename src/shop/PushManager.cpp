#include "shop/PushManager.h"

#include "app/QuvaneSDK.h"

void PushManager::SetPush(const std::string& node, int startSeconds, int intervalSeconds) {
    QuvaneSDK::PushAddNotific(node, startSeconds, intervalSeconds);
}
void PushManager::CancelPush(const std::string& node) {
    QuvaneSDK::PushCancelNotific(node);
}
