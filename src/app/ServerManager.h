#pragma once
// The once-per-second service tick.
// TODO(ServerManager): the tick itself (lives, per-second refresh event, daily missions, timed
// events, service refreshers) is missing; Init only marks it started.
class ServerManager {
public:
    static void Init() { s_Inited = true; }
    static bool IsInited() { return s_Inited; }

private:
    static inline bool s_Inited = false;
};
