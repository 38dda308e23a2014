/*
 * Forwards item lookups by node name or node enum to QuvaneSDK and holds no data, so its single
 * instance is just an access point.
 */
#include "app/QVOPSMgr.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"

QVOPSMgr& QVOPSMgr::Instance() {
    static QVOPSMgr mgr;
    return mgr;
}

std::optional<QVOPSItem> QVOPSMgr::GetOPSItem(const std::string& nodeName,
                                              const std::string& opsNodeParams) const {
    return QuvaneSDK::GetOPSItem(nodeName, opsNodeParams);
}

std::optional<QVOPSItem> QVOPSMgr::GetOPSItem(QVCOPSNode node, const std::string& opsNodeParams) const {
    return QuvaneSDK::GetOPSItem(node, opsNodeParams);
}
