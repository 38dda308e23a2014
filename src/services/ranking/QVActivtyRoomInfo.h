#pragma once
// One member of an activity room handed to the callers of the ranking client.
#include <string>

class QVActivtyRoomInfo {
public:
    std::string user_id;
    std::string extends_info;

    const std::string& getUser_id() const { return user_id; }
    void setUser_id(std::string v) { user_id = std::move(v); }
    const std::string& getExtends_info() const { return extends_info; }
    void setExtends_info(std::string v) { extends_info = std::move(v); }

    std::string toString() const {
        return "ActivtyRoomInfo{user_id='" + user_id + "', extends_info='" + extends_info + "'}";
    }
};
