/*
 * Fills a scrolling list with one card per entry of the level's GetGuideBallList. Cards are cloned
 * from the hidden BallGuide template and kept in m_BallGuide, so opening the same panel again
 * refills them before cloning more. Closing it resumes the game and sets the music to full volume.
 */
#include "hud/LevelBallGuidePanel.h"

#include "app/Global.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/BallGuide.h"
#include "home/GuidePanelType.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

void LevelBallGuidePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LevelBallGuidePanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void LevelBallGuidePanel::OnAwake() {
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
    if (plat::GameObject* clone = GetGameObject("BallGuide")) {
        m_cloneObj = clone->handle();
        clone->SetActive(false);
    }
    if (plat::GameObject* content = GetGameObject("ScrollView/Viewport/Content"))
        contentRTrans = plat::MakeHandle(content->GetComponent<plat::RectTransform>());
}

void LevelBallGuidePanel::SetBallGuide(plat::GameObject& card, GuidePanelType type) {
    auto* row = card.GetComponent<BallGuide>();
    if (!row) row = card.AddComponent<BallGuide>();
    row->SetBallGuide(type);
}

void LevelBallGuidePanel::OnOpen() {
    plat::RectTransform* content = contentRTrans.Get();
    if (content) content->SetAnchoredPosition({0, 0});
    // Static, so the reference below stays valid when there is no game data; the panel then shows
    // no cards.
    static const std::vector<int> none;
    const std::vector<int>& entries =
        GameData::HasMyGameData() ? GameData::MyGameData()->m_BallElement->GetGuideBallList() : none;
    plat::GameObject* clone = m_cloneObj.Get();
    // The pool grows to the longest list met and does not shrink. After 5 entries, a list of 3
    // refills cards 0 to 2 and hides 3 and 4; a list of 7 clones two more. Without a template or
    // content node the loop ends at once.
    while (clone && content && m_BallGuide.size() < entries.size())
        m_BallGuide.push_back(plat::GameObject::Instantiate(*clone, content->transform())->handle());
    for (size_t i = 0; i < m_BallGuide.size(); ++i) {
        plat::GameObject* card = m_BallGuide[i].Get();
        if (!card) continue;
        card->SetActive(i < entries.size());
        if (i < entries.size()) SetBallGuide(*card, static_cast<GuidePanelType>(entries[i]));
    }
}

void LevelBallGuidePanel::OnClickClose() {
    UIManager::Instance().CloseUI<LevelBallGuidePanel>(false, true);
}

void LevelBallGuidePanel::OnClose() {
    // Placed here and not in OnClickClose, so a close from elsewhere resumes the level too.
    GameController::GameContinue();
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
}

int LevelBallGuidePanel::ShownCount() const {
    int n = 0;
    for (const auto& h : m_BallGuide)
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

plat::GameObject* LevelBallGuidePanel::Card(int i) const {
    // Hidden spares count as valid indexes here, while ShownCount skips them.
    return i >= 0 && i < static_cast<int>(m_BallGuide.size()) ? m_BallGuide[static_cast<size_t>(i)].Get()
                                                              : nullptr;
}
