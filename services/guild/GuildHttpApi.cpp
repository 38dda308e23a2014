/*
 * Registers the guild service's HTTP routes and turns each signed, scrambled POST into a typed
 * protobuf request for a small handler. The shared wrapper checks key and signature, decodes the
 * body, runs the handler, inside a store transaction unless the path only reads, and scrambles the
 * reply. Handlers load players, guilds and messages from the GuildStore, check roles, save the
 * changes, and only then tell the guild's room through the ChatServer. The status a handler
 * returns also decides whether its writes are kept: 500 rolls them back, any other status commits
 * them.
 */
#include "services/guild/GuildHttpApi.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "guild.pb.h"
#include "guild_kickout.pb.h"
#include "guild_offline_message.pb.h"
#include "platform/net/Gzip.h"
#include "platform/net/Md5.h"
#include "services/common/ServiceHost.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildRequestLog.h"
#include "services/guild/GuildStore.h"

namespace gsvc {

namespace {

namespace gp = com::corvane::guild::p;

// What a handler answers: a status, and on 200 the plain reply body.
struct Reply {
    int status = 200;
    std::string body;
};

Reply Status(int s) {
    return {s, {}};
}
Reply Ok(const std::string& body = "ok") {
    return {200, body};
}
// Chosen for protobuf messages, while a std::string goes to the overload above. A message with no
// fields set serializes to zero bytes, which the wrapper sends as a 200 without a body.
template <typename M>
Reply Ok(const M& m) {
    return {200, m.SerializeAsString()};
}

// The same call scrambles and restores: 0x41 ^ 0x61 is 0x20, and 0x20 ^ 0x61 is 0x41 again. The
// key repeats over longer data, so with a two-byte key the third byte uses the first key byte. The
// key must not be empty, as its size is the divisor; the wrapper refuses an empty one beforehand.
void Xor(std::string& data, const std::string& key) {
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
}

// The id is "g" and 16 hex digits padded with zeros: a drawn value of 0x2a gives
// g000000000000002a. That is 17 characters and the terminator, within the 20 bytes of buf. The
// generator is shared by concurrent requests, so drawing from it needs the lock.
std::string NewGuildId() {
    static std::mutex mu;
    static std::mt19937_64 rng{std::random_device{}()};
    std::lock_guard lock(mu);
    char buf[20];
    std::snprintf(buf, sizeof buf, "g%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

// Operations that only read: they need no transaction (and the message lists must be able to
// write the queued chat lines first).
const std::set<std::string> kReadOnly = {
    "/v2/guild/user/info", "/v2/guild/info",    "/v2/guild/members",      "/v2/guild/list",
    "/v2/guild/search",    "/v2/guild/ranking", "/v2/guild/message/list", "/v2/guild/message/validList"};

// The creator of a guild gets role 2, a joining player 4, and a role change sets 3 or 4; leaving
// sets 1. Role 3 passes here, but the kickout handler lets it remove only players of role 4, and
// only the owner may change roles.
bool IsManagerRole(uint32_t r) {
    return r == 2 || r == 3;
}
// The test for an empty id matters: without it a request with no guild id would match a player
// whose own guild_id is empty.
bool InGuild(const gp::Player& p, const std::string& guildId) {
    return !guildId.empty() && p.guild_id() == guildId && p.role() >= 2 && p.role() <= 4;
}

}  // namespace

GuildHttpApi::GuildHttpApi(GuildStore& store, ChatServer& chat, std::set<std::string> appKeys)
    : m_Store(store), m_Chat(chat), m_AppKeys(std::move(appKeys)) {}

// The handlers stored in the server capture this object and refer to its store and chat server, so
// all three must outlive the server's use of them. /health is registered directly and so needs no
// key or signature.
void GuildHttpApi::Register(httplib::Server& server) {
    server.Get("/health",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    // Runs for each request before a route is picked; returning Unhandled lets normal routing go
    // on.
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        GuildRequestLog::Stamp();
        svc::ServiceHost::TakeContentEncoding(req);
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // Wraps a handler of request type Req: checks, decoding, and the scrambled answer.
    auto route = [&server, this](const char* path, auto handler) {
        server.Post(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
            using Req = typename std::decay_t<decltype(handler)>::Req;
            const std::string key = req.get_header_value("x-guild-bid");
            const std::string nid = req.get_header_value("x-guild-nid");
            const std::string sn = req.get_header_value("x-guild-sn");
            // Passing this check also guarantees the non-empty key that Xor needs.
            if (key.empty() || !m_AppKeys.count(key)) return void(res.status = 403);
            // An empty body is signed like any other: the nonce alone.
            if (sn.empty() || plat::Md5::Hex(req.body + nid) != sn) return void(res.status = 403);
            // The signature was checked over the body as received, so decoding comes after it.
            // Unscrambling has to come before decompressing, because the gzip data itself is
            // scrambled. Decompress is given 1,048,576 as its limit argument, and no result is
            // answered with 400.
            std::string body = req.body;
            Xor(body, key);
            if (req.has_header("x-svc-gzip")) {
                auto inflated = plat::Gzip::Decompress(body, 1u << 20);
                if (!inflated) return void(res.status = 400);
                body = std::move(*inflated);
            }
            Req r;
            // The key inside the body must repeat the one in the header, otherwise the request is
            // answered with 400 before any handler runs.
            if (!r.ParseFromString(body) || r.app_key() != key) return void(res.status = 400);
            Reply out;
            // The path alone decides, so a new route that writes must stay out of kReadOnly, or
            // its checks and saves would run without a transaction.
            if (kReadOnly.count(req.path)) {
                out = handler.fn(r);
            } else {
                // The checks a handler makes and the writes that follow them are one unit: two
                // joins cannot both see room for one more member.
                GuildStore::Transaction tx(m_Store);
                // A refusal may have written too (an application marked handled); only a failed
                // write (500) is rolled back.
                out = tx.ok() ? handler.fn(r) : Status(500);
                // On 500 the commit is skipped and tx goes out of scope uncommitted. A failed
                // commit becomes a 500 too, so the client is not told ok for writes that were not
                // kept.
                if (out.status != 500 && !tx.Commit()) out = Status(500);
            }
            res.status = out.status;
            // Only a 200 with a body is scrambled and sent as bytes; refusals carry the bare
            // status.
            if (out.status == 200 && !out.body.empty()) {
                Xor(out.body, key);
                res.set_content(out.body, "application/octet-stream");
            }
        });
    };
    // Handlers share a pattern: 404 for a missing player, guild or message, 403 for a missing
    // right, 400 for bad input, 409 for a player who already has a guild. A failed save must
    // return 500, since any other status commits what was written before it. Notify and Evict come
    // after the saves, so a failed save announces nothing.
    auto& S = m_Store;
    auto& C = m_Chat;

// The local struct gives the wrapper both the handler and its request type, which a lambda alone
// would not expose as Req. The body is taken as variadic arguments because the preprocessor splits
// it at commas outside parentheses, and __VA_ARGS__ puts it back together. S and C are both
// captured by name, so handlers without chat use mention C as (void)C.
#define ROUTE(path, ReqT, ...)                               \
    {                                                        \
        struct H {                                           \
            using Req = ReqT;                                \
            std::function<Reply(const ReqT&)> fn;            \
        };                                                   \
        route(path, H{[&S, &C](const ReqT& r) __VA_ARGS__}); \
    }

    // Creates the player on the first sync and updates the profile afterwards. The stored record
    // is loaded first so that guild, role and score survive; a role outside 2 to 4, as in a new
    // record, becomes 1.
    ROUTE("/v2/guild/user/sync", gp::GuildSyncUserInfoRequest, {
        (void)C;
        if (r.user_id().empty()) return Status(400);
        gp::Player p = S.GetUser(r.user_id()).value_or(gp::Player{});
        if (p.role() < 2 || p.role() > 4) p.set_role(1);
        p.set_user_id(r.user_id()), p.set_user_name(r.name()), p.set_user_icon(r.icon()),
            p.set_country_code(r.geo());
        p.set_level(r.level()), p.set_extended_info(r.extended_info());
        p.set_login_time(static_cast<uint64_t>(S.NextTime()));
        return S.SaveUser(p) ? Ok() : Status(500);
    })
    ROUTE("/v2/guild/user/info", gp::GuildGetUserInfoRequest, {
        (void)C;
        auto p = S.GetUser(r.user_id());
        return p ? Ok(*p) : Status(404);
    })
    ROUTE("/v2/guild/user/update", gp::GuildModifyUserRequest, {
        (void)C;
        auto p = S.GetUser(r.user_id());
        if (!p) return Status(404);
        if (r.level() > 0) p->set_level(r.level());
        if (!r.extended_info().empty()) p->set_extended_info(r.extended_info());
        if (r.score() > 0) p->set_score(static_cast<uint64_t>(r.score()));
        return S.SaveUser(*p) ? Ok() : Status(500);
    })
    ROUTE("/v2/guild/create", gp::GuildCreateRequest, {
        (void)C;
        auto p = S.GetUser(r.user_id());
        if (!p) return Status(404);
        if (p->role() >= 2 && p->role() <= 4 && !p->guild_id().empty()) return Status(409);
        if (r.name().empty() || r.type() < 1 || r.type() > 4) return Status(400);
        gp::GuildInfo g;
        g.set_id(NewGuildId()), g.set_name(r.name()), g.set_badge(r.badge()), g.set_owner_id(r.user_id());
        g.set_description(r.description()), g.set_ctime(static_cast<uint64_t>(S.NextTime())),
            g.set_type(r.type());
        g.set_level(r.level()), g.set_geo(r.geo()), g.set_activity_time(g.ctime() / 1000);
        if (!S.SaveGuild(g)) return Status(500);
        p->set_role(2), p->set_guild_id(g.id()), p->set_guild_time(g.ctime());
        if (!S.SaveUser(*p)) return Status(500);
        gp::GuildCreateResponse resp;
        resp.set_guild_id(g.id()), resp.set_ctime(g.ctime());
        return Ok(resp);
    })
    ROUTE("/v2/guild/update", gp::GuildModifyRequest, {
        auto p = S.GetUser(r.user_id());
        auto g = S.GetGuild(r.guild_id());
        if (!p || !g) return Status(404);
        if (!InGuild(*p, g->id()) || !IsManagerRole(p->role())) return Status(403);
        if (r.name().empty() || r.type() < 1 || r.type() > 4) return Status(400);
        g->set_name(r.name()), g->set_badge(r.badge()), g->set_description(r.description()),
            g->set_type(r.type());
        g->set_level(r.level()), g->set_geo(r.geo());
        if (!S.SaveGuild(*g)) return Status(500);
        C.Notify(g->id(), 106, r.user_id(), g->name());
        return Ok();
    })
    ROUTE("/v2/guild/info", gp::GuildGetInfoRequest, {
        (void)C;
        auto g = S.GetGuild(r.guild_id());
        return g ? Ok(*g) : Status(404);
    })
    ROUTE("/v2/guild/members", gp::GuildGetMembersRequest, {
        (void)C;
        if (!S.GetGuild(r.guild_id())) return Status(404);
        gp::GuildGetMembersResponse resp;
        for (auto& p : S.Members(r.guild_id())) *resp.add_member() = p;
        return Ok(resp);
    })
    ROUTE("/v2/guild/join", gp::GuildJoinRequest, {
        auto p = S.GetUser(r.user_id());
        auto g = S.GetGuild(r.guild_id());
        if (!p || !g) return Status(404);
        if (p->role() >= 2 && p->role() <= 4 && !p->guild_id().empty()) return Status(409);
        // This guild takes applications, or the player is below its minimum level.
        if (g->type() != 1 && g->type() != 3) return Status(GuildHttpApi::kJoinRefused);
        if (p->level() < g->level()) return Status(GuildHttpApi::kJoinRefused);
        if (g->count() >= GuildStore::kCapacity) return Status(kTeamFull);
        p->set_role(4), p->set_guild_id(g->id()), p->set_guild_time(static_cast<uint64_t>(S.NextTime()));
        if (!S.SaveUser(*p)) return Status(500);
        C.Notify(g->id(), 101, p->user_id(), p->user_name());
        return Ok();
    })
    ROUTE("/v2/guild/quit", gp::GuildQuitRequest, {
        auto p = S.GetUser(r.user_id());
        auto g = S.GetGuild(r.guild_id());
        if (!p || !g) return Status(404);
        if (!InGuild(*p, g->id())) return Status(403);
        // A president hands the guild on (or dissolves it) before leaving.
        if (g->owner_id() == p->user_id()) return Status(403);
        p->set_role(1), p->set_guild_id(""), p->set_guild_time(0);
        if (!S.SaveUser(*p)) return Status(500);
        C.Notify(g->id(), 103, p->user_id(), p->user_name());
        C.Evict(g->id(), p->user_id());
        return Ok();
    })
    ROUTE("/v2/guild/kickout", gp::GuildKickoutRequest, {
        auto from = S.GetUser(r.from_id());
        auto to = S.GetUser(r.to_id());
        auto g = S.GetGuild(r.guild_id());
        if (!from || !to || !g) return Status(404);
        if (!InGuild(*from, g->id()) || !IsManagerRole(from->role())) return Status(403);
        if (!InGuild(*to, g->id()) || to->user_id() == g->owner_id() || to->role() == 2) return Status(403);
        if (to->role() == 3 && from->role() != 2) return Status(403);
        if (to->user_id() == from->user_id()) return Status(403);
        to->set_role(1), to->set_guild_id(""), to->set_guild_time(0);
        if (!S.SaveUser(*to)) return Status(500);
        C.Notify(g->id(), 102, to->user_id(), to->user_name());
        C.Evict(g->id(), to->user_id());
        return Ok();
    })
    ROUTE("/v2/guild/user/role", gp::GuildModifyUserRoleRequest, {
        auto from = S.GetUser(r.from_id());
        auto to = S.GetUser(r.to_id());
        auto g = S.GetGuild(r.guild_id());
        if (!from || !to || !g) return Status(404);
        if (!InGuild(*from, g->id()) || from->role() != 2 || g->owner_id() != from->user_id())
            return Status(403);
        if (!InGuild(*to, g->id()) || to->user_id() == from->user_id()) return Status(403);
        if (r.role() != 3 && r.role() != 4) return Status(400);
        to->set_role(r.role());
        if (!S.SaveUser(*to)) return Status(500);
        C.Notify(g->id(), r.role() == 3 ? 107 : 150, to->user_id(), to->user_name());
        return Ok();
    })
    ROUTE("/v2/guild/transfer", gp::GuildTransferRequest, {
        auto from = S.GetUser(r.from());
        auto to = S.GetUser(r.to());
        auto g = S.GetGuild(r.guild_id());
        if (!from || !to || !g) return Status(404);
        if (g->owner_id() != from->user_id() || !InGuild(*from, g->id())) return Status(403);
        if (!InGuild(*to, g->id()) || to->user_id() == from->user_id()) return Status(403);
        from->set_role(4), to->set_role(2), g->set_owner_id(to->user_id());
        if (!S.SaveUser(*from) || !S.SaveUser(*to) || !S.SaveGuild(*g)) return Status(500);
        C.Notify(g->id(), 105, to->user_id(), to->user_name());
        return Ok();
    })
    ROUTE("/v2/guild/dismiss", gp::GuildDismissRequest, {
        auto p = S.GetUser(r.user_id());
        auto g = S.GetGuild(r.guild_id());
        if (!p || !g) return Status(404);
        if (g->owner_id() != p->user_id()) return Status(403);
        for (auto m : S.Members(g->id())) {
            // Members are released before the guild is deleted, so no player record keeps pointing
            // at a guild that is gone. Each m is a copy and changes nothing until it is saved.
            m.set_role(1), m.set_guild_id(""), m.set_guild_time(0);
            // If the third of five saves fails, the 500 rolls back the first two as well, and the
            // guild stays whole.
            if (!S.SaveUser(m)) return Status(500);
        }
        if (!S.DeleteGuild(g->id())) return Status(500);
        C.Notify(g->id(), 104, p->user_id(), g->name());
        C.Evict(g->id(), "");
        return Ok();
    })
    ROUTE("/v2/guild/list", gp::GuildGetRecommondedGuildsRequest, {
        (void)C;
        gp::GuildGetRecommondedGuildsResponse resp;
        for (auto& g : S.RecommendGuilds(r.level(), r.index(), std::min<uint32_t>(r.number(), 50))) {
            // The mark is set for this reply only and is not saved; it tells the player which
            // guilds already hold an open application of theirs. The number asked for is capped,
            // so 200 becomes 50.
            if (S.HasOpenApplication(r.user_id(), g.id())) g.set_apply(1);
            *resp.add_guildinfo() = g;
        }
        return Ok(resp);
    })
    ROUTE("/v2/guild/search", gp::GuildSearchGuildRequest, {
        (void)C;
        if (r.keyword().empty()) return Status(400);
        gp::GuildSearchGuildResponse resp;
        for (auto& g : S.FindGuilds(r.keyword(), r.index(), std::min<uint32_t>(r.number(), 50))) {
            if (S.HasOpenApplication(r.user_id(), g.id())) g.set_apply(1);
            *resp.add_guild() = g;
        }
        return Ok(resp);
    })
    ROUTE("/v2/guild/ranking", gp::GuildRankingReq, {
        (void)C;
        const bool country = r.ranking_id().rfind("country", 0) == 0;
        gp::GuildRankingResp resp;
        for (auto& g : S.Ranking(country ? r.geo() : "", r.start_index(), r.end_index()))
            *resp.add_list() = g;
        return Ok(resp);
    })
    ROUTE("/v2/guild/message/send", gp::Message, {
        if (r.mid().empty() || r.fid().empty()) return Status(400);
        auto from = S.GetUser(r.fid());
        if (!from) return Status(404);
        gp::Message m = r;
        m.clear_app_key();
        m.set_status(0);
        m.set_ctime(static_cast<uint64_t>(S.NextTime()));
        if (r.type() == 108) {
            auto g = S.GetGuild(r.tid());
            // For an application tid names the guild, and guild_id has to agree with it.
            if (!g || r.guild_id() != r.tid()) return Status(404);
            if (from->role() >= 2 && from->role() <= 4 && !from->guild_id().empty()) return Status(409);
            // The same minimum as in the join handler: level 12 is refused by a guild that asks
            // for 15, and level 15 passes. Room for one more member is checked when the
            // application is accepted, not here.
            if (from->level() < g->level()) return Status(GuildHttpApi::kJoinRefused);
            if (S.HasOpenApplication(r.fid(), r.tid())) return Status(kApplicationWaiting);
            // A failed insert is answered with 409 and not 500; nothing has been written before
            // it, so there is nothing to roll back.
            if (!S.InsertMessage(m)) return Status(409);
            C.Relay(g->id(), m.SerializeAsString());
            return Ok();
        }
        if (r.type() == 111) {
            auto to = S.GetUser(r.tid());
            // Giver and receiver must both belong to the guild named in the request, and a gift to
            // oneself is refused.
            if (!to || !InGuild(*from, r.guild_id()) || !InGuild(*to, r.guild_id()) ||
                to->user_id() == from->user_id())
                return Status(403);
            // A gift carries at most what one life request may ask for.
            auto gift = nlohmann::json::parse(m.content(), nullptr, false);
            if (!gift.is_object() || !gift.contains("count") || !gift["count"].is_number_integer())
                return Status(400);
            // Read as 64 bits, so a very large number is compared as it is and refused.
            const int64_t lives = gift["count"].get<int64_t>();
            if (lives < 1 || lives > GuildStore::kMaxHelpLives) return Status(400);
            // The gift is stored before the giver's counter moves, so a refused insert leaves help
            // unchanged.
            if (!S.InsertMessage(m)) return Status(409);
            // Counts gifts, not lives: a gift of 3 lives still adds 1. If the save fails, the 500
            // takes the stored gift back as well.
            from->set_help(from->help() + 1);
            if (!S.SaveUser(*from)) return Status(500);
            return Ok();
        }
        return Status(400);  // chat goes over the socket
    })
    ROUTE("/v2/guild/message/list", gp::MessageGetRequest, {
        (void)C;
        gp::MessageListResponse resp;
        std::vector<uint32_t> types(r.type().begin(), r.type().end());
        for (auto& m : S.ListMessages(r.tid(), types, r.ctime())) *resp.add_list() = m;
        return Ok(resp);
    })
    ROUTE("/v2/guild/message/validList", gp::MessageGetValidRequest, {
        (void)C;
        gp::MessageListResponse resp;
        std::vector<uint32_t> types(r.validtype().begin(), r.validtype().end());
        for (auto& m : S.LatestMessages(r.gid(), types, r.count() ? r.count() : 50)) *resp.add_list() = m;
        return Ok(resp);
    })
    ROUTE("/v2/guild/message/handle", gp::MessageHandleRequest, {
        auto m = S.GetMessage(r.message_id());
        auto p = S.GetUser(r.user_id());
        if (!m || !p) return Status(404);
        if (r.action() == 4) {
            // Only the receiver can collect, and only a gift; the giver gets 403 as well.
            if (m->type() != 111 || m->tid() != p->user_id()) return Status(403);
            // A collected gift is gone: listed again it would pay its lives twice.
            if (!S.DeleteMessage(m->mid())) return Status(500);
            return Ok();
        }
        if (r.action() != 2 && r.action() != 3) return Status(400);
        if (m->type() != 108) return Status(400);
        // Only the president or a manager of the guild applied to decides.
        if (!InGuild(*p, m->tid()) || !IsManagerRole(p->role())) return Status(403);
        if (m->status() != 0) return Status(kAlreadyHandled);
        if (r.action() == 3) {
            // Declining changes the application alone: the applicant's record stays as it is and
            // the room gets no notice.
            if (!S.SetMessageStatus(m->mid(), 3)) return Status(500);
            return Ok();
        }
        auto applicant = S.GetUser(m->fid());
        auto g = S.GetGuild(m->tid());
        if (!applicant || !g) return Status(404);
        if (applicant->role() >= 2 && applicant->role() <= 4 && !applicant->guild_id().empty()) {
            // The applicant found a guild while the application waited, so it is closed as
            // declined. The status returned is not 500, so this write is committed although the
            // request is refused. The refusal for a full guild below writes nothing, which leaves
            // the application open to be accepted once there is room.
            if (!S.SetMessageStatus(m->mid(), 3)) return Status(500);
            return Status(kAlreadyHandled);
        }
        if (g->count() >= GuildStore::kCapacity) return Status(kTeamFull);
        applicant->set_role(4), applicant->set_guild_id(g->id());
        applicant->set_guild_time(static_cast<uint64_t>(S.NextTime()));
        if (!S.SaveUser(*applicant)) return Status(500);
        if (!S.SetMessageStatus(m->mid(), 2)) return Status(500);
        C.Notify(g->id(), 101, applicant->user_id(), applicant->user_name());
        return Ok();
    })
#undef ROUTE
}

}  // namespace gsvc
