/*
 * Reads typed fields out of one JSON row and gathers the problems as text instead of throwing.
 * Each public Field overload picks a wording for its type and passes through Scalar or List, or
 * its own loop for bools, down to a ReadOne that checks the JSON type before converting. An output
 * is written only after its whole value has passed, so a bad field leaves the caller's default in
 * place. The error text is shared by all fields of a row, and BaseConfig::Load skips the row when
 * it is not empty.
 */
#include "app/ConfigJson.h"

#include <nlohmann/json.hpp>

namespace ConfigJson {
namespace {

using nlohmann::json;

// Absent and null give the same null result, which lets a table file write null for "use the
// default". The pointer refers into j and is valid only as long as j is.
const json* Find(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

// Appends rather than overwrites, so one pass over a row reports every bad field: "field a is not
// an int; field b is not a bool".
void Bad(std::string& err, const char* name, const char* want) {
    if (!err.empty()) err += "; ";
    err += std::string("field ") + name + " is not " + want;
}

// Reads through a wider type so that the range can be tested before narrowing: 3000000000 is
// refused instead of wrapping. A number written as 3.0 is a float in JSON terms and is refused
// too.
bool ReadOne(const json& v, int& out) {
    if (!v.is_number_integer()) return false;
    auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int>(n);
    return true;
}
// Whole numbers are accepted here as well, so 2 and 2.0 both give 2.0f.
bool ReadOne(const json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}
bool ReadOne(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
bool ReadOne(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}
bool ReadOne(const json& v, plat::Vector2& out) {
    // The size test has to come before the indexing, because reading past the end of a const JSON
    // array is undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}
bool ReadOne(const json& v, plat::Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// The ReadOne overloads must stand above this template: they are found by ordinary lookup where
// the template is defined, so one declared further down would not be seen.
template <class T>
void Scalar(const json& j, const char* name, T& out, std::string& err, const char* want) {
    const json* v = Find(j, name);
    if (v && !ReadOne(*v, out)) Bad(err, name, want);
}

// All or nothing: entries collect in tmp and replace out only when every one has passed. With [1,
// "a", 3] for an int list, out keeps its old contents and a single error is added. An empty array
// is a valid value and clears the default.
template <class T>
void List(const json& j, const char* name, std::vector<T>& out, std::string& err, const char* want) {
    const json* v = Find(j, name);
    if (!v) return;
    if (!v->is_array()) return Bad(err, name, want);
    std::vector<T> tmp;
    tmp.reserve(v->size());
    for (const auto& e : *v) {
        T x{};
        if (!ReadOne(e, x)) return Bad(err, name, want);
        tmp.push_back(x);
    }
    out = std::move(tmp);
}

}  // namespace

void Field(const json& j, const char* n, int& o, std::string& e) {
    Scalar(j, n, o, e, "an int");
}
void Field(const json& j, const char* n, float& o, std::string& e) {
    Scalar(j, n, o, e, "a number");
}
void Field(const json& j, const char* n, bool& o, std::string& e) {
    Scalar(j, n, o, e, "a bool");
}
void Field(const json& j, const char* n, std::string& o, std::string& e) {
    Scalar(j, n, o, e, "a text");
}
void Field(const json& j, const char* n, plat::Vector2& o, std::string& e) {
    Scalar(j, n, o, e, "a [x, y]");
}
void Field(const json& j, const char* n, plat::Vector3& o, std::string& e) {
    Scalar(j, n, o, e, "a [x, y, z]");
}
void Field(const json& j, const char* n, std::vector<int>& o, std::string& e) {
    List(j, n, o, e, "an int array");
}
void Field(const json& j, const char* n, std::vector<float>& o, std::string& e) {
    List(j, n, o, e, "a number array");
}
// Follows the same all-or-nothing rule as List; the numbers 0 and 1 do not count as bools.
void Field(const json& j, const char* n, std::vector<bool>& o, std::string& e) {
    const json* v = Find(j, n);
    if (!v) return;
    if (!v->is_array()) return Bad(e, n, "a bool array");
    std::vector<bool> tmp;
    for (const auto& x : *v) {
        if (!x.is_boolean()) return Bad(e, n, "a bool array");
        tmp.push_back(x.get<bool>());
    }
    o = std::move(tmp);
}
void Field(const json& j, const char* n, std::vector<std::string>& o, std::string& e) {
    List(j, n, o, e, "a text array");
}
void Field(const json& j, const char* n, std::vector<plat::Vector2>& o, std::string& e) {
    List(j, n, o, e, "an array of [x, y]");
}
void Field(const json& j, const char* n, std::vector<plat::Vector3>& o, std::string& e) {
    List(j, n, o, e, "an array of [x, y, z]");
}

// Unlike Field, this treats a missing or null id as an error, since rows are looked up by it. An
// empty result means success; on failure id is left as it was.
std::string RowHeader(const json& j, int& id) {
    if (!j.is_object()) return "row is not an object";
    const json* v = Find(j, "id");
    if (!v) return "row has no id";
    if (!ReadOne(*v, id)) return "field id is not an int";
    return {};
}

}  // namespace ConfigJson
