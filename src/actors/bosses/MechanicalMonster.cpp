/*
 * Finds the boss's three lights and its sparks under the model node and switches them. Awake must
 * have stored the handles before SetLight or SetHuoXing can show anything.
 */
#include "actors/bosses/MechanicalMonster.h"

#include "core/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "ui/PartHandles.h"

namespace {
using parts::Show;
}  // namespace

void MechanicalMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/MechanicalMonster.prefab");
    attackDelay = 0;
}

void MechanicalMonster::Awake() {
    BaseBoss::Awake();
    Blue = plat::MakeHandle(GetGameObject("model/Blue"));
    Green = plat::MakeHandle(GetGameObject("model/Green"));
    Red = plat::MakeHandle(GetGameObject("model/Red"));
    m_huoxing = plat::MakeHandle(GetGameObject("model/effect_bossbot_huoxing"));
}

void MechanicalMonster::OnInitData() {
    // With isOpen false the id does not matter: all three lights go out.
    SetLight(0, false);
    SetHuoXing(false);
}

void MechanicalMonster::SetLight(int lightId, bool isOpen) {
    // At most one light passes its test: SetLight(1, true) shows green and hides blue and red, and
    // an id outside 0 to 2 leaves all three dark.
    Show(Blue, isOpen && lightId == 0);
    Show(Green, isOpen && lightId == 1);
    Show(Red, isOpen && lightId == 2);
}

void MechanicalMonster::SetHuoXing(bool isOpen) {
    Show(m_huoxing, isOpen);
}

void MechanicalMonster::OnRelease() {
    SetHuoXing(false);
    SetLight(0, false);
}

void MechanicalMonster::ReturnToPool() {
    ObjectPool<MechanicalMonster>::Release(this);
}
