#pragma once
// Local push notifications.
// TODO(PushManager): the push schedule (times of day, per-node rules, the settings switch) is
// missing; these calls pass straight to the SDK's local notifications.
#include <string>

class PushManager {
public:
    static void SetPush(const std::string& node, int startSeconds, int intervalSeconds);
    static void CancelPush(const std::string& node);
};
