/*
 * Supplies only the prefab; showing and hiding come from BuffObject.
 */
#include "actors/bosses/buffs/SilentBuffObject.h"

void SilentBuffObject::OnInit() {
    SetAssetAddress("Assets/Arts/Effects/Prefabs/effect_daodanchenmo_icon.prefab");
}
