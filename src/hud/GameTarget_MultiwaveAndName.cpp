/*
 * Puts a translated title over a wave row and draws that row as finished.
 */
#include "hud/GameTarget_MultiwaveAndName.h"

#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

// A null root empties m_Root but leaves the title and row bound as they were.
void GameTarget_MultiwaveAndName::Bind(plat::GameObject* root) {
    m_Root = root ? root->handle() : plat::Handle<plat::GameObject>{};
    if (!root) return;
    if (plat::Transform* t = root->transform()->Find("name"))
        nameTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = root->transform()->Find("Multiwave")) m_Multiwave.Bind(t->gameObject());
}

void GameTarget_MultiwaveAndName::Initialize(int count) {
    if (plat::Text* t = nameTMP.Get()) t->SetText(UtilsString::LanguageText("GamePre_TargetWaves", count));
    m_Multiwave.Initialize(count);
    // Must follow Initialize, which rebuilds the list of lit nodes that CompleteAll colours.
    m_Multiwave.CompleteAll();
}
