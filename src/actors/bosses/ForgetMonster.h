#pragma once
// The forgotten-realm boss: a ring of flames ("Guihuo1", "Guihuo2", ...) lit after its entrance
// that its fire skill turns into fire flights at the shooter, lit again when the flights are done.
#include <memory>
#include <vector>

#include "actors/BaseBoss.h"
#include "core/Timer.h"

namespace EventType {
struct ForgetFire;
}

class ForgetMonster final : public BaseBoss {
public:
    void isOpenFire(const EventType::ForgetFire& e);

    std::vector<plat::Handle<plat::GameObject>> guihuo;

protected:
    void OnInit() override;
    void Awake() override;
    void OnInitData() override;
    void OnRelease() override;
    void ReturnToPool() override;

private:
    void SetFlame(size_t k, bool isOpen, bool attack, int buffId, int count);

    std::unique_ptr<IDisposable> m_FireReg;
    std::vector<TimerHandle> m_FlameTimers;
};
