/*
 * Maps each action to its request path through a table indexed by the enum's value, and
 * GetUrlAction appends the result to the base address.
 */
#include "guild/URLConfigs.h"

const char* URLConfigs::MemberStr(Action action) {
    // Entries must stay in the order of URLConfigs::Action: CREATE_GUILD is 12, so it takes
    // paths[12], "/v2/guild/create". Inserting on one side only shifts every later action onto
    // another endpoint.
    static const char* paths[] = {
        "/v2/a/s/reward/list",
        "/v2/a/s/reward/claim",
        "/v2/a/s/member/fetch",
        "/v2/a/s/guild/fetch",
        "/v2/a/s/commit",
        "/v2/a/s/flag",
        "/v2/a/member/fetch",
        "/v2/a/guild/fetch",
        "/v2/a/guild/check",
        "/v2/a/guild/commit",
        "/v2/a/guild/join",
        "/v2/guild/ranking",
        "/v2/guild/create",
        "/v2/guild/update",
        "/v2/guild/info",
        "/v2/guild/transfer",
        "/v2/guild/list",
        "/v2/guild/search",
        "/v2/guild/quit",
        "/v2/guild/kickout",
        "/v2/guild/join",
        "/v2/guild/migrate",
        "/v2/guild/dismiss",
        "/v2/guild/user/update",
        "/v2/guild/user/role",
        "/v2/guild/user/info",
        "/v2/guild/user/sync",
        "/v2/guild/members",
        "/v2/guild/user/search",
        "/v2/guild/user/list",
        "/v2/guild/message/send",
        "/v2/guild/message/list",
        "/v2/guild/message/validList",
        "/v2/guild/message/handle",
        "/v2/guild/message/handleList",
        "/v2/guild/message/system",
    };
    int i = static_cast<int>(action);
    // An action cast from an out-of-range number still gets a non-null pointer, which
    // GetUrlAction's string concatenation requires.
    return i >= 0 && i < static_cast<int>(sizeof paths / sizeof *paths) ? paths[i] : "";
}
