#include "app/QVOPSNode.h"

#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"

std::optional<QVOPSItem> QVOPSNode::GetOPSItem(const std::string& nodeName) const {
    return QuvaneSDK::GetOPSItem(nodeName, m_Params.value_or(""));
}

std::optional<QVOPSItem> QVOPSNode::GetOPSItem(QVCOPSNode node) const {
    return GetOPSItem(std::string(QVCName(node)));
}

std::vector<QVOPSItem> QVOPSNode::GetOPSItemList(const std::string& nodeName) const {
    // A node's list is not narrowed by the parameter text; each item carries its own settings.
    return QuvaneSDK::GetOPSItemList(nodeName);
}

std::vector<QVOPSItem> QVOPSNode::GetOPSItemList(QVCOPSNode node) const {
    return GetOPSItemList(std::string(QVCName(node)));
}
