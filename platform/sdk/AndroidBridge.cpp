/*
 * Records bridge calls and answers them through one replaceable handler. Both entry points build a
 * Call and pass it to Dispatch, which works on a single shared State.
 */
#include "platform/sdk/AndroidBridge.h"

namespace plat {
namespace {
struct State {
    std::function<std::string(const AndroidBridge::Call&)> handler;
    std::vector<AndroidBridge::Call> calls;
};
State& S() {
    static State s;
    return s;
}
std::string Dispatch(AndroidBridge::Call call) {
    // Recorded before the handler runs, so the handler already finds its own call in Calls().
    S().calls.push_back(call);
    return S().handler ? S().handler(call) : std::string();
}
}  // namespace

std::string AndroidBridge::Invoke(const std::string& type, const std::string& msg) {
    return Dispatch({"invoke", type, msg, ""});
}
std::string AndroidBridge::InvokeT(const std::string& type, const std::string& msg, const std::string& msg2) {
    return Dispatch({"invoke_T", type, msg, msg2});
}
void AndroidBridge::SetHandler(std::function<std::string(const Call&)> handler) {
    S().handler = std::move(handler);
}
const std::vector<AndroidBridge::Call>& AndroidBridge::Calls() {
    return S().calls;
}
void AndroidBridge::Reset() {
    // Drops the handler together with the recorded calls.
    S() = State{};
}

}  // namespace plat
