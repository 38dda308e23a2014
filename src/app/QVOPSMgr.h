#pragma once
// The SDK's operations manager: the item on a node under a parameter text, as QVOPSNode reads it.
#include <optional>
#include <string>

#include "app/QVOPSItem.h"

enum class QVCOPSNode : int;

class QVOPSMgr {
public:
    static QVOPSMgr& Instance();
    std::optional<QVOPSItem> GetOPSItem(const std::string& nodeName,
                                        const std::string& opsNodeParams = "") const;
    std::optional<QVOPSItem> GetOPSItem(QVCOPSNode node, const std::string& opsNodeParams = "") const;
};
