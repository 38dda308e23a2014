/*
 * Schedules the whole fade in advance as timed callbacks that write one material value.
 */
#include "ui/FlashAuto.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"

void FlashAuto::Deserialize(const nlohmann::json& j) {
    time = plat::ReadFloat(j, "time", time);
}

void FlashAuto::OnEnable() {
    if (!image.Get()) image = plat::MakeHandle(GetComponent<plat::Image>());
    material.SetFloat(kWhite, 1);
    // Stops a flash still in progress, whose callbacks would otherwise write to the same material.
    sequence.Kill();
    sequence = plat::Sequence::Create();
    // For 0.2 s there are 10 steps, from 1 at 0.06 s down to 0.1 at 0.24 s, then 0 at 0.26 s.
    const int n = static_cast<int>(time / 0.02f);
    float at = 0.04f;
    for (int i = 0; i < n; ++i) {
        at += 0.02f;
        const float v = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        sequence.InsertCallback(at, [this, v] { material.SetFloat(kWhite, v); });
    }
    sequence.InsertCallback(at + 0.02f, [this] { material.SetFloat(kWhite, 0); });
    sequence.SetTarget(this);
}
