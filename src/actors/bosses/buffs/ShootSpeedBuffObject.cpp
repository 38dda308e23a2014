/*
 * Supplies only the prefab; showing and hiding come from BuffObject.
 */
#include "actors/bosses/buffs/ShootSpeedBuffObject.h"

void ShootSpeedBuffObject::OnInit() {
    SetAssetAddress("Assets/Arts/Effects/Prefabs/effect_daodanxiaxue_icon.prefab");
}
