/*
 * Turns reply bytes into response records by reading values strictly in wire order.
 * CustomResolver::Decode creates a default record and calls its Deserialize, which runs
 * ReadEnvelope first to set the result code; most records then ask PayloadFollows whether to read
 * on. The reader's position is the state these methods share: each must consume exactly the values
 * its layout holds, because one too few or too many shifts whatever is read next. If a read
 * throws, HttpTools logs it and the caller gets no record.
 */
#include "services/backend/BackendResponses.h"

#include "services/backend/LumatraSdk.h"

namespace Lumatra {

void ResponseBase::ReadEnvelope(MessagePackReader& r, const char* name) {
    LumatraSdk::Log(std::string("### ") + name + " Deserialize");
    r.ReadArrayHeader();
    code = r.ReadInt32();
}

// Needs ReadEnvelope to have set the code. Nil is tested first, so a nil payload counts as absent
// even with a success code. For Res_TeamCreate, which passes 200 and 1005, either code lets the
// payload through, while 500 leaves it unread.
bool ResponseBase::PayloadFollows(MessagePackReader& r, int32_t success, int32_t alsoSuccess) {
    if (r.TryReadNil()) return false;
    // The sign test makes a negative alsoSuccess mean "no second code"; without it, a reply whose
    // code was -1 would match the default argument.
    return code == success || (alsoSuccess >= 0 && code == alsoSuccess);
}

// Leaves serverUserInfo unset when the payload is absent or the code differs, so callers can test
// the optional itself. The success code is a parameter because some operations answer 200 and
// others 100.
void UserResponse::ReadUser(MessagePackReader& r, const char* name, int32_t success) {
    ReadEnvelope(r, name);
    if (!PayloadFollows(r, success)) return;
    ServerUserInfo info;
    r.ReadArrayHeader();
    info.userId = r.ReadText();
    info.data = r.ReadText();
    serverUserInfo = std::move(info);
}

namespace {

std::optional<std::vector<UserEmail>> ReadEmails(MessagePackReader& r) {
    uint32_t n = r.ReadArrayHeader();
    // An empty array is reported as an unset list, not as an empty one.
    if (n == 0) return std::nullopt;
    std::vector<UserEmail> list;
    for (uint32_t i = 0; i < n; ++i) {
        // A nil entry has no fields and is dropped, so the result can be shorter than n: three
        // entries with one nil give two emails. If they are all nil, the result is a present but
        // empty list.
        if (r.TryReadNil()) continue;
        UserEmail e;
        r.ReadArrayHeader();
        e.id = r.ReadText();
        e.category = r.ReadInt32();
        e.content = r.ReadText();
        list.push_back(std::move(e));
    }
    return list;
}

// refreshSecond, then the category map of player and team top lists.
void ReadTopLists(MessagePackReader& r, int32_t& refreshSecond, TopInfoMap& players, TeamTopInfoMap& teams) {
    refreshSecond = r.ReadInt32();
    uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
        int32_t category = r.ReadInt32();
        uint32_t m = r.ReadArrayHeader();
        // Categories 4 and 5 are the team lists named in Constants; their entries have six fields
        // where the player entries have four. Choosing the wrong branch would misread the entry
        // and whatever follows it.
        if (category == 4 || category == 5) {
            std::vector<TeamTopInfo> list;
            for (uint32_t j = 0; j < m; ++j) {
                // A zero-length entry holds no values, so reading fields here would eat into the
                // next entry.
                if (r.ReadArrayHeader() == 0) continue;
                TeamTopInfo t;
                t.id = r.ReadText();
                // Name comes before logo and current count before maximum, the reverse of the
                // order in ReadList. The types match in both cases, so a swap would go unnoticed
                // by the reader.
                t.name = r.ReadText();
                t.logo = r.ReadText();
                t.curMemberCount = r.ReadInt32();
                t.maxMemberCount = r.ReadInt32();
                t.score = r.ReadInt32();
                list.push_back(std::move(t));
            }
            // Assignment replaces a list already stored for this category, and a category whose
            // entries are empty still gets a key.
            teams[category] = std::move(list);
        } else {
            std::vector<TopInfo> list;
            for (uint32_t j = 0; j < m; ++j) {
                if (r.ReadArrayHeader() == 0) continue;
                TopInfo t;
                t.encryptUserId = r.ReadText();
                t.teamName = r.ReadText();
                t.teamId = r.ReadText();
                t.topData = r.ReadText();
                list.push_back(std::move(t));
            }
            players[category] = std::move(list);
        }
    }
}

}  // namespace

void Res_Launch::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_Launch");
    if (!PayloadFollows(r, Constants::code_200)) return;
    uint32_t n = r.ReadMapHeader();
    // The payload is a map from integer key to section, so sections may come in any order or be
    // left out, and their fields then keep their defaults. Each case must consume its whole value,
    // or the next key is read from the middle of a section.
    for (uint32_t i = 0; i < n; ++i) {
        int32_t key = r.ReadInt32();
        switch (key) {
            case Constants::launch_key_1_server_time:
                serverTime = r.ReadInt64();
                break;
            case Constants::launch_key_2_top:
                // Both maps start unset in this record and must be created before they are
                // dereferenced below. A reply without this key leaves them unset.
                topInfoDictionary = TopInfoMap{};
                teamTopInfoDictionary = TeamTopInfoMap{};
                ReadTopLists(r, refreshSecond, *topInfoDictionary, *teamTopInfoDictionary);
                break;
            case Constants::launch_key_3_email:
                userEmailsList = ReadEmails(r);
                break;
            case Constants::launch_key_4_strategy: {
                uint32_t count = r.ReadArrayHeader();
                // This break leaves the switch, not the loop: the list stays unset and the next
                // key is read.
                if (count == 0) break;
                userStrategyList = std::vector<UserStrategy>{};
                for (uint32_t j = 0; j < count; ++j) {
                    UserStrategy s;
                    r.ReadArrayHeader();
                    s.remainingTime = r.ReadInt64();
                    uint32_t m = r.ReadArrayHeader();
                    // Created before the loop, so a strategy with no texts has an empty list
                    // instead of an unset one.
                    s.strategyInfoList = std::vector<Text>{};
                    for (uint32_t k = 0; k < m; ++k) s.strategyInfoList->push_back(r.ReadText());
                    userStrategyList->push_back(std::move(s));
                }
                break;
            }
            case Constants::launch_key_5_user_data: {
                ServerUserInfo info;
                r.ReadArrayHeader();
                info.userId = r.ReadText();
                info.data = r.ReadText();
                serverUserInfo = std::move(info);
                break;
            }
            case Constants::launch_key_6_team_info:
                r.ReadArrayHeader();
                userTeamId = r.ReadText();
                break;
            default:
                // Steps over the value of an unknown key, so that a new section does not disturb
                // the known ones after it.
                r.Skip();
                break;
        }
    }
}

void Res_EmailQuery::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_EmailQuery");
    if (!PayloadFollows(r, Constants::code_200)) return;
    userEmailsList = ReadEmails(r);
}

void Res_TopInfo::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_TopInfo");
    // Uses a block instead of an early return so that the log line below is written for failed
    // replies too.
    if (PayloadFollows(r, Constants::code_200)) {
        ReadTopLists(r, refreshSecond, *topInfoDictionary, *teamTopInfoDictionary);
        curServerTime = r.ReadInt64();
    }
    LumatraSdk::Log("### Res_TopInfo Deserialize1111:" + std::to_string(r.Consumed()));
}

void TeamResponse::ReadTeam(MessagePackReader& r, const char* name, int32_t alsoSuccess) {
    ReadEnvelope(r, name);
    if (!PayloadFollows(r, Constants::code_200, alsoSuccess)) return;
    // The dereference relies on the header's default initializer, which starts the record with a
    // Team. After the early return above, that default Team remains, so the code must be checked
    // to tell it from a real one.
    Team& t = *team;
    t.id = r.ReadText();
    t.logo = r.ReadText();
    t.name = r.ReadText();
    t.description = r.ReadText();
    t.maxMemberCount = r.ReadInt32();
    t.minJoinLevel = r.ReadInt32();
    t.score = r.ReadInt32();
    t.weekHelps = r.ReadInt32();
    t.leaderId = r.ReadText();
    t.status = r.ReadInt32();
    uint32_t n = r.ReadMapHeader();
    // A team without members keeps the memberDictionary that Team{} started with.
    if (n == 0) return;
    t.memberDictionary = TextMap{};
    for (uint32_t i = 0; i < n; ++i) {
        // The key is read in its own statement because C++17 evaluates the right side of an
        // assignment first; folded into the line below, the value would be read before the key.
        // Null values are stored as empty strings, and a repeated key keeps its last value.
        std::string key = r.ReadKeyText();
        (*t.memberDictionary)[key] = r.ReadText().value_or("");
    }
}

void TeamListResponse::ReadList(MessagePackReader& r, const char* name) {
    ReadEnvelope(r, name);
    if (!PayloadFollows(r, Constants::code_200)) return;
    uint32_t n = r.ReadArrayHeader();
    for (uint32_t i = 0; i < n; ++i) {
        TeamBaseInfo t;
        r.ReadArrayHeader();
        t.id = r.ReadText();
        t.logo = r.ReadText();
        t.name = r.ReadText();
        t.maxMemberCount = r.ReadInt32();
        t.curMemberCount = r.ReadInt32();
        // Appends to the list the record starts with, so a success with no teams and a failure
        // both end with an empty list; the code tells them apart.
        teamBaseInfoList->push_back(std::move(t));
    }
}

void TeamMsgResponse::ReadMsgs(MessagePackReader& r, const char* name) {
    ReadEnvelope(r, name);
    if (!PayloadFollows(r, Constants::code_200)) return;
    // The time precedes the message array here, whereas Res_TopInfo has its time after the lists.
    serverTime = r.ReadInt64();
    uint32_t n = r.ReadArrayHeader();
    for (uint32_t i = 0; i < n; ++i) {
        TeamMsg m;
        r.ReadArrayHeader();
        m.id = r.ReadText();
        m.category = r.ReadInt32();
        m.md5SenderId = r.ReadText();
        m.senderNickname = r.ReadText();
        m.content = r.ReadText();
        m.createTime = r.ReadInt64();
        teamMsgList->push_back(std::move(m));
    }
}

void Res_GroupInfo::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_GroupInfo");
    if (!PayloadFollows(r, Constants::code_200)) return;
    // Set before the entries are read, so a successful reply with no members gives an empty map,
    // while an unset map means the payload was not read.
    memberInfoDict = TextMap{};
    groupId = r.ReadText();
    uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
        std::string key = r.ReadKeyText();
        (*memberInfoDict)[key] = r.ReadText().value_or("");
    }
}

void Res_FameInfo::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_FameInfo");
    if (!PayloadFollows(r, Constants::code_200)) return;
    // Three levels deep: a map from index to an array of members, each member itself a map whose
    // key is the md5UserId and whose value is the data. A group with index 1 and two one-pair maps
    // becomes one FameInfo holding two members.
    uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
        FameInfo f;
        f.fameMemberInfoList = std::vector<FameMemberInfo>{};
        f.index = r.ReadInt32();
        uint32_t m = r.ReadArrayHeader();
        for (uint32_t j = 0; j < m; ++j) {
            FameMemberInfo member;
            uint32_t k = r.ReadMapHeader();
            for (uint32_t p = 0; p < k; ++p) {
                member.md5UserId = r.ReadText();
                member.data = r.ReadText();
            }
            f.fameMemberInfoList->push_back(std::move(member));
        }
        fameInfosList->push_back(std::move(f));
    }
}

void Res_QueryServerTime::Deserialize(MessagePackReader& r) {
    ReadEnvelope(r, "Res_QueryServerTime");
    // The time is read straight after the code, whatever that code is.
    curServerTime = r.ReadInt64();
}

}  // namespace Lumatra
