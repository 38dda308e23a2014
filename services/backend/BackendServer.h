#pragma once
// The HTTP face of backend-service: unscrambles each body, reads its positional MessagePack
// values strictly, and answers [code, payload...] scrambled with the same byte.
#include <httplib.h>

#include <cstdint>
#include <string>

#include "services/backend/BackendStore.h"

namespace backend {

struct BackendSettings {
    uint8_t scrambleByte = 0x5a;  // the game client's default
    std::string project;          // when set, the only project id accepted
    int groupSize = 50;
};

class BackendServer {
public:
    // HTTP statuses of refused requests; result codes inside answers are below.
    static constexpr int kMalformed = 400;
    static constexpr int kWrongProject = 403;
    static constexpr int kWrongType = 415;
    static constexpr int kStoreFailed = 500;
    static constexpr int32_t kCodeOk = 200;
    static constexpr int32_t kCodeUnknownUser = 401;
    static constexpr int32_t kCodeNotMember = 403;
    static constexpr int32_t kCodeUnknownGroup = 404;

    BackendServer(BackendStore& store, BackendSettings settings);
    void Install(httplib::Server& server);

private:
    BackendStore& m_Store;
    BackendSettings m_Settings;
};

}  // namespace backend
