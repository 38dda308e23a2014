#include "guild/GiftsMsg.h"

#include <nlohmann/json.hpp>

#include "guild/LogUtils.h"

void GiftsMsg::parseJSONContent(const std::string& content) {
    auto j = nlohmann::json::parse(content, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return LogUtils::e("gift content is no JSON object: ", content);
    auto f = j.find("fname");
    if (f == j.end() || !f->is_string()) return LogUtils::e("gift content lacks fname");
    Funame = f->get<std::string>();
    auto t = j.find("type");
    if (t == j.end() || !t->is_number_integer()) return LogUtils::e("gift content lacks type");
    Type = t->get<int32_t>();
    auto c = j.find("count");
    if (c == j.end() || !c->is_number_integer()) return LogUtils::e("gift content lacks count");
    Count = c->get<int32_t>();
    if (auto e = j.find("extentinfo"); e != j.end() && e->is_string()) ExtentInfo = e->get<std::string>();
}
