/*
 * Looks up the remote operations item of a node and passes the video click or the shown report on
 * to it; the enum overloads turn the node into its name and use the string ones.
 */
#include "app/SDKPort.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"

void SDKPort::AdVideoShow(const std::string& node, std::function<void(bool)> delegateActionAd) {
    auto item = QuvaneSDK::GetOPSItem(node);
    if (item) {
        item->ActionClick(std::move(delegateActionAd));
        // The callback has been moved away by now, so the fallback below must not run.
        return;
    }
    if (delegateActionAd) delegateActionAd(false);
}
void SDKPort::AdVideoShow(QVCOPSNode node, std::function<void(bool)> delegateActionAd) {
    AdVideoShow(std::string(QVCName(node)), std::move(delegateActionAd));
}

void SDKPort::AdVideoActionShow(const std::string& node) {
    if (auto item = QuvaneSDK::GetOPSItem(node)) item->ActionShow();
}
void SDKPort::AdVideoActionShow(QVCOPSNode node) {
    AdVideoActionShow(std::string(QVCName(node)));
}
