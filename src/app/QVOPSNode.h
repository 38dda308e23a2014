#pragma once
// A remote operations node read with an optional parameter text that selects among its items
// (a price-tier letter, a condition text).
#include <optional>
#include <string>
#include <vector>

#include "app/QVOPSItem.h"

enum class QVCOPSNode : int;

class QVOPSNode {
public:
    explicit QVOPSNode(std::optional<std::string> opsNodeParams = std::nullopt)
        : m_Params(std::move(opsNodeParams)) {}

    // The item currently on that node, or none.
    std::optional<QVOPSItem> GetOPSItem(const std::string& nodeName) const;
    std::optional<QVOPSItem> GetOPSItem(QVCOPSNode node) const;
    // Every item on that node in the back end's order (possibly none).
    std::vector<QVOPSItem> GetOPSItemList(const std::string& nodeName) const;
    std::vector<QVOPSItem> GetOPSItemList(QVCOPSNode node) const;

private:
    std::optional<std::string> m_Params;
};
