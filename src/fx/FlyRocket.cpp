#include "fx/FlyRocket.h"

#include <optional>

#include "core/Log.h"
#include "platform/store/Resources.h"

namespace {
// Slow off the mark, fastest into the target.
const std::vector<CurveKey> kDefaultKeys = {{0, 0, 0, 0.15f}, {0.35f, 0.05f, 0.4f, 0.4f}, {1, 1, 2.6f, 0}};

KeyframeCurve Load() {
    std::optional<nlohmann::json> j = plat::Resources::LoadJson("Curves/FlyRocket");
    std::vector<CurveKey> keys;
    if (j && j->is_object() && j->contains("keys") && (*j)["keys"].is_array()) {
        for (const auto& k : (*j)["keys"]) {
            if (!k.is_array() || k.size() != 4 || !k[0].is_number() || !k[1].is_number() ||
                !k[2].is_number() || !k[3].is_number()) {
                keys.clear();
                break;
            }
            keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
        }
    }
    if (keys.size() < 2) {
        Log::E("飞行曲线读取失败，使用默认曲线：Curves/FlyRocket");
        keys = kDefaultKeys;
    }
    return KeyframeCurve(std::move(keys));
}

std::optional<KeyframeCurve>& Cached() {
    static std::optional<KeyframeCurve> curve;
    return curve;
}
}  // namespace

const KeyframeCurve& FlyRocket::Curve() {
    if (!Cached()) Cached() = Load();
    return *Cached();
}

void FlyRocket::Reload() {
    Cached().reset();
}

float FlyRocket::GetEvaluate(float t, float time) {
    if (!(time > 0)) return 1;
    return Curve().Evaluate(t / time);
}
