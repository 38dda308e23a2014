#pragma once
// SQLite storage of backend-service: users by device id, and event groups with each member's
// latest entry. Every method is safe to call from several threads.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "services/common/Database.h"

namespace backend {

class BackendStore {
public:
    struct Group {
        std::string groupId;
        std::map<std::string, std::string> members;  // user id -> latest entry
    };
    enum class SaveResult { Ok, UnknownGroup, NotMember, Failed };

    bool Open(const std::string& path, std::string& error);
    void SetGroupSize(int size) { m_GroupSize = size < 1 ? 1 : size; }

    // The same device id always gets the same user id; `data` is the user's stored data.
    std::optional<std::string> Login(const std::string& project, const std::string& uidCategory,
                                     const std::string& uid, std::string& data);
    bool UserExists(const std::string& project, const std::string& userId);
    // Places the user in a group of its period and category (or keeps the one it is in) and
    // stores its entry; none on a storage failure.
    std::optional<Group> Join(const std::string& project, const std::string& userId, int64_t startTime,
                              int64_t endTime, const std::string& data, int32_t category);
    std::optional<Group> Query(const std::string& project, const std::string& groupId, int32_t category);
    SaveResult Save(const std::string& project, const std::string& userId, const std::string& groupId,
                    const std::string& data, int32_t category);
    // Deletes the groups (with their entries) whose period ended more than `keepSeconds` before
    // `nowSeconds`; users are kept. The number of groups deleted, or -1 on a storage failure.
    int64_t PruneGroups(int64_t nowSeconds, int64_t keepSeconds);

private:
    std::optional<Group> ReadGroup(const std::string& groupId);
    int64_t NextSeq() { return ++m_Seq; }
    svc::Database m_Db;
    int m_GroupSize = 50;
    int64_t m_Seq = 0;
};

}  // namespace backend
