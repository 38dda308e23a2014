/*
 * Supplies only the prefab; showing and hiding come from BuffObject.
 */
#include "actors/bosses/buffs/ReverseBuffObject.h"

void ReverseBuffObject::OnInit() {
    SetAssetAddress("Assets/Arts/Effects/Prefabs/effect_daodanhunluan_icon.prefab");
}
