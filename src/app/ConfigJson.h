#pragma once
// Field readers of table rows: a present field of the wrong type records an error for the row;
// absent (or null) fields keep their defaults, unknown fields are ignored.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace ConfigJson {

void Field(const nlohmann::json& j, const char* name, int& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, float& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, bool& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::string& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, plat::Vector2& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, plat::Vector3& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<int>& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<float>& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<bool>& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<std::string>& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<plat::Vector2>& out, std::string& err);
void Field(const nlohmann::json& j, const char* name, std::vector<plat::Vector3>& out, std::string& err);

// A row must be a JSON object with an integer "id".
std::string RowHeader(const nlohmann::json& j, int& id);

}  // namespace ConfigJson
