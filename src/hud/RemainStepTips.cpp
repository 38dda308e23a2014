#include "hud/RemainStepTips.h"

#include "fx/SoundManager.h"
#include "ui/UIManager.h"

void RemainStepTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RemainStepTips.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = false;
    // Kept after closing: it opens in a logic frame (a shot), where nothing is loaded.
    m_IsCache = true;
}

void RemainStepTips::OnOpen() {
    SoundManager::PlayAudioEffect("RemindMoves");
}

void RemainStepTips::OnAnimatorIn() {
    UIManager::Instance().CloseUI<RemainStepTips>();
}
