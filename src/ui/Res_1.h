#pragma once
// A timed reward slot: the reward's icon and its duration in the largest whole unit (seconds,
// minutes, hours or days with the short unit of the interface language), rewritten when the
// language changes; the "unlimited" mark for every type but lives.
#include <string>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

namespace EventType {
struct UpdateLangUage;
}

class Res_1 final : public plat::ComponentT<Res_1> {
public:
    Res_1() = default;
    // A copy (an instantiated template) takes the duration, not the language registration.
    Res_1(const Res_1& o) : ComponentT(o), m_second(o.m_second) {}
    static std::string CountText(int second);
    void Awake() override;
    void OnDestroy() override;
    void InitData(int assetType, int second);
    void SetCountTx();
    int Second() const { return m_second; }

private:
    void OnLanguage(const EventType::UpdateLangUage&) { SetCountTx(); }
    int m_second = 0;
    TypeEventUnregister<EventType::UpdateLangUage> m_Lang;
};
