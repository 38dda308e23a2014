#pragma once
// The host activity's "invoke" and "invoke_T" methods. On this machine there is no Android
// host: calls go to the SDK stand-in, which records them and answers with the registered
// handler's text (the empty text when none is registered).
#include <functional>
#include <string>
#include <vector>

namespace plat {

class AndroidBridge {
public:
    struct Call {
        std::string method;  // "invoke" or "invoke_T"
        std::string type, msg, msg2;
    };
    static std::string Invoke(const std::string& type, const std::string& msg);
    static std::string InvokeT(const std::string& type, const std::string& msg, const std::string& msg2);
    static void SetHandler(std::function<std::string(const Call&)> handler);
    static const std::vector<Call>& Calls();
    static void Reset();
};

}  // namespace plat
