#pragma once
// Rewarded videos through remote operations nodes.
#include <functional>
#include <string>

enum class QVCOPSNode : int;

class SDKPort {
public:
    // Clicks the node's item, which plays its video and reports success; without an item the
    // callback (when given) gets false at once, as for a cancelled video.
    static void AdVideoShow(const std::string& node, std::function<void(bool)> delegateActionAd);
    static void AdVideoShow(QVCOPSNode node, std::function<void(bool)> delegateActionAd);
    // Reports that the node's offer has been shown; nothing without an item.
    static void AdVideoActionShow(const std::string& node);
    static void AdVideoActionShow(QVCOPSNode node);
};
