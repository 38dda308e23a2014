#pragma once
// What a manager's answer to a join application needs; equal by applicant.
#include <cstdint>
#include <string>

class Apply2JoinMsg {
public:
    bool operator==(const Apply2JoinMsg& o) const {
        return !UserId.empty() ? UserId == o.UserId : this == &o;
    }

    std::string MessageId;
    std::string UserId;
    std::string UserName;
    int64_t Ctime = 0;
};
