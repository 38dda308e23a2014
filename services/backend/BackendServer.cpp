/*
 * Serves the login and group calls of the game over HTTP POST. A shared wrapper checks the content
 * type, unscrambles the body and checks the project id, then hands the remaining values to the
 * route's handler, which calls the store and packs an answer. Malformed input leaves a handler as
 * a BadRequest and becomes a 400; storage trouble is set as a 500. Outcomes such as an unknown
 * user travel as a code inside a 200 answer.
 */
#include "services/backend/BackendServer.h"

#include <functional>
#include <limits>
#include <msgpack.hpp>
#include <stdexcept>
#include <vector>

namespace backend {

namespace {

// Default limit for a text value, in bytes and inclusive: 128 bytes pass, 129 are refused. Only
// the group entry is read with the larger limit below.
constexpr size_t kMaxIdBytes = 128;
constexpr size_t kMaxDataBytes = 16 * 1024;

// Thrown by Values and by the handlers, caught in the route wrapper. The message is not sent to
// the client.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The request's bare run of top-level values, taken one by one with their expected types.
class Values {
public:
    // Keeps a reference, so the body has to outlive this object; the route wrapper holds both in
    // the same scope.
    explicit Values(const std::string& body) : m_Body(body) {}
    std::string Text(size_t limit = kMaxIdBytes) {
        auto o = Next();
        if (o.get().type != msgpack::type::STR || o.get().via.str.size > limit) throw BadRequest("text");
        // Copied out because the unpacked value belongs to the handle, which ends with this call.
        // Building from pointer and size keeps embedded zero bytes.
        return std::string(o.get().via.str.ptr, o.get().via.str.size);
    }
    int64_t Int() {
        auto o = Next();
        if (o.get().type == msgpack::type::POSITIVE_INTEGER) {
            // MessagePack integers reach 2^64-1. Without this check 9223372036854775808 would turn
            // into a negative number in the cast below.
            if (o.get().via.u64 > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                throw BadRequest("int");
            return static_cast<int64_t>(o.get().via.u64);
        }
        if (o.get().type == msgpack::type::NEGATIVE_INTEGER) return o.get().via.i64;
        throw BadRequest("int");
    }
    int32_t Int32() {
        // Reads the full 64-bit value first, so 2147483648 is refused instead of wrapping to
        // -2147483648.
        int64_t v = Int();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw BadRequest("int");
        return static_cast<int32_t>(v);
    }
    // Every value read, nothing after them.
    void End() const {
        if (m_Offset != m_Body.size()) throw BadRequest("trailing bytes");
    }

private:
    msgpack::object_handle Next() {
        if (m_Offset >= m_Body.size()) throw BadRequest("short body");
        try {
            // At most 16 array or map entries, 16 KiB of text, no binary data, 16 bytes of
            // extension data and 4 levels of nesting. The limits act while parsing, before the
            // caller checks the type.
            msgpack::unpack_limit limit(16, 16, kMaxDataBytes, 0, 16, 4);
            // Parses one value at m_Offset and moves the offset past it, which is how successive
            // calls walk through the body. A truncated value throws and ends up as a BadRequest.
            return msgpack::unpack(m_Body.data(), m_Body.size(), m_Offset, nullptr, nullptr, limit);
        } catch (const std::exception&) {
            throw BadRequest("value");
        }
    }
    const std::string& m_Body;
    size_t m_Offset = 0;
};

using Packer = msgpack::packer<msgpack::sbuffer>;

// MessagePack writes a string as a length header followed by the bytes, so both calls must use the
// same size.
void PackText(Packer& p, const std::string& s) {
    p.pack_str(static_cast<uint32_t>(s.size()));
    p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
}

// Answer of join and query: [200, groupId, {userId: entry}]. The map comes out in user id order
// because members is a std::map.
void PackGroup(Packer& p, const BackendStore::Group& g) {
    p.pack_array(3);
    // The fixed form spends five bytes whatever the value: 200 is written as d2 00 00 00 c8.
    p.pack_fix_int32(BackendServer::kCodeOk);
    PackText(p, g.groupId);
    p.pack_map(static_cast<uint32_t>(g.members.size()));
    for (const auto& [user, entry] : g.members) {
        PackText(p, user);
        PackText(p, entry);
    }
}

// Answer of a refused join or query, for example [401, nil] for an unknown user.
void PackCodeNil(Packer& p, int32_t code) {
    p.pack_array(2);
    p.pack_fix_int32(code);
    p.pack_nil();
}

}  // namespace

BackendServer::BackendServer(BackendStore& store, BackendSettings settings)
    : m_Store(store), m_Settings(settings) {
    m_Store.SetGroupSize(m_Settings.groupSize);
}

void BackendServer::Install(httplib::Server& server) {
    // Each route reads its values and packs its answer; the frame around it is shared.
    using Handler = std::function<void(const std::string& project, Values&, Packer&, httplib::Response&)>;
    // The registered callback copies the handler but keeps this, so the BackendServer must outlive
    // the server's request handling. The reference to server is used only while installing.
    auto route = [this, &server](const std::string& path, Handler handler) {
        server.Post("/lumatraServer/" + path,
                    [this, handler](const httplib::Request& req, httplib::Response& res) {
                        // An exact comparison: a header with a parameter, such as a charset, is
                        // answered with 415 too.
                        if (req.get_header_value("Content-Type") != "application/x-msgpack") {
                            res.status = kWrongType;
                            return;
                        }
                        std::string body = req.body;
                        // XOR with the same byte undoes itself, so request and reply share the
                        // operation: 0x93 ^ 0x5a = 0xc9, and 0xc9 ^ 0x5a = 0x93.
                        for (char& c : body)
                            c = static_cast<char>(static_cast<uint8_t>(c) ^ m_Settings.scrambleByte);
                        msgpack::sbuffer out;
                        Packer packer(out);
                        try {
                            Values values(body);
                            std::string project = values.Text();
                            if (project.empty()) throw BadRequest("project");
                            if (!m_Settings.project.empty() && project != m_Settings.project) {
                                res.status = kWrongProject;
                                return;
                            }
                            // Set before the handler runs so that the handler can replace it with
                            // an error status.
                            res.status = 200;
                            handler(project, values, packer, res);
                        } catch (const BadRequest&) {
                            res.status = kMalformed;
                            return;
                        }
                        // A handler that changed the status gets no body; whatever it had packed
                        // is dropped.
                        if (res.status != 200) return;
                        std::string reply(out.data(), out.size());
                        for (char& c : reply)
                            c = static_cast<char>(static_cast<uint8_t>(c) ^ m_Settings.scrambleByte);
                        res.set_content(reply, "application/x-msgpack");
                    });
    };

    // Values after the project id are read in the order the client writes them, and nothing may follow.
    route("v1/userUidLogin",
          [this](const std::string& project, Values& v, Packer& p, httplib::Response& res) {
              // Unused values are still read: each read moves the offset to the next value and
              // checks the type, so leaving one out would shift the rest.
              v.Text();   // country
              v.Int32();  // platform
              v.Int32();  // channel
              v.Text();   // version
              std::string uid = v.Text();
              v.Text();  // userCategory
              v.Text();  // origin
              v.Text();  // campaign
              std::string uidCategory = v.Text();
              v.End();
              if (uid.empty() || uidCategory.empty()) throw BadRequest("login");
              std::string data;
              auto userId = m_Store.Login(project, uidCategory, uid, data);
              if (!userId) {
                  res.status = kStoreFailed;
                  return;
              }
              // Login nests its payload: [200, [userId, data]]. A user created by this call has
              // empty data.
              p.pack_array(2);
              p.pack_fix_int32(kCodeOk);
              p.pack_array(2);
              PackText(p, *userId);
              PackText(p, data);
          });

    route("v2/joinGroup", [this](const std::string& project, Values& v, Packer& p, httplib::Response& res) {
        v.Int32();  // platform
        std::string userId = v.Text();
        // The two initializers run from left to right, so the start time is read before the end
        // time.
        int64_t startTime = v.Int(), endTime = v.Int();
        std::string data = v.Text(kMaxDataBytes);
        int32_t category = v.Int32();
        v.End();
        if (userId.empty() || data.empty()) throw BadRequest("join");
        if (!m_Store.UserExists(project, userId)) {
            PackCodeNil(p, kCodeUnknownUser);
            return;
        }
        auto group = m_Store.Join(project, userId, startTime, endTime, data, category);
        if (!group) {
            res.status = kStoreFailed;
            return;
        }
        PackGroup(p, *group);
    });

    route("v2/queryGroup", [this](const std::string& project, Values& v, Packer& p, httplib::Response&) {
        v.Int32();  // platform
        std::string groupId = v.Text();
        int32_t category = v.Int32();
        v.End();
        auto group = m_Store.Query(project, groupId, category);
        if (!group) {
            PackCodeNil(p, kCodeUnknownGroup);
            return;
        }
        PackGroup(p, *group);
    });

    route("v2/saveDataToGroup",
          [this](const std::string& project, Values& v, Packer& p, httplib::Response& res) {
              v.Int32();  // platform
              std::string userId = v.Text();
              std::string groupId = v.Text();
              std::string data = v.Text(kMaxDataBytes);
              int32_t category = v.Int32();
              v.End();
              if (userId.empty() || groupId.empty() || data.empty()) throw BadRequest("save");
              int32_t code = kCodeOk;
              // The first three results give an HTTP 200 with a one-element answer, such as [403]
              // for a user outside the group. Only a storage failure leaves as an HTTP error.
              switch (m_Store.Save(project, userId, groupId, data, category)) {
                  case BackendStore::SaveResult::Ok:
                      break;
                  case BackendStore::SaveResult::UnknownGroup:
                      code = kCodeUnknownGroup;
                      break;
                  case BackendStore::SaveResult::NotMember:
                      code = kCodeNotMember;
                      break;
                  case BackendStore::SaveResult::Failed:
                      res.status = kStoreFailed;
                      return;
              }
              p.pack_array(1);
              p.pack_fix_int32(code);
          });
}

}  // namespace backend
