/*
 * Draws a gift row and carries out its collection. OnClick first refuses when lives are full or
 * the row has no gift behind it, then starts the flight and the shrinking of the row, which run on
 * while the data is changed at once. The life is added, the gift leaves the local data and is
 * saved, the popup drops the row, and last the guild service is told to delete it. The flying icon
 * only catches the display up when it lands.
 */
#include "teams/Item_LifeAdd.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/TeamDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "teams/HelpLifePanel.h"
#include "teams/TeamTool.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Display.h"

namespace {
constexpr int kCollectEffect = 10201;
constexpr float kFlightSeconds = 0.8f, kShrinkSeconds = 0.25f;

plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void Item_LifeAdd::Awake() {
    Bind();
}

void Item_LifeAdd::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* go = gameObject();
    if (plat::GameObject* g = Child(go, "Content"))
        contentRTrans = plat::MakeHandle(g->GetComponent<plat::RectTransform>());
    if (plat::GameObject* g = Child(go, "Content/nameTMP"))
        nameTMP = plat::MakeHandle(g->GetComponent<plat::Text>());
    if (plat::GameObject* g = Child(go, "Content/headIconImg"))
        headIconImg = plat::MakeHandle(g->GetComponent<plat::Image>());
    if (plat::GameObject* g = Child(go, "Content/collectBtn/lifeIconGObj")) lifeIconGObj = g->handle();
    if (plat::GameObject* g = Child(go, "Content/collectBtn"))
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

// Prepares a row that may have been used before. Collecting shrinks the content to scale 0, so a
// running tween is stopped first and the scale set back to 1; in the other order the tween could
// shrink the new gift's row again.
void Item_LifeAdd::Initialize(HelpLife* owner, const std::string& nameStr, const std::string& headIconId) {
    Bind();
    if (plat::RectTransform* c = contentRTrans.Get()) {
        plat::Tweens::Kill(c->transform());
        c->transform()->SetLocalScale({1, 1, 1});
    }
    helpLife = plat::MakeHandle(owner);
    if (plat::Text* t = nameTMP.Get()) t->SetText(nameStr);
    if (!headIconId.empty())
        if (plat::Image* img = headIconImg.Get()) img->SetSprite(Tool::GetHeadIcon(headIconId));
}

// Purely visual: when the icon or the lives bar is missing it returns early, and OnClick still
// collects the gift.
void Item_LifeAdd::FlyLife() {
    plat::GameObject* icon = lifeIconGObj.Get();
    ResPanel* bar = MainExplorePanel::lifePanel;
    plat::Image* target = bar ? bar->Icon() : nullptr;
    if (!icon || !bar || !target) return;
    EffectManager::Instance().PlayByWorldPos(kCollectEffect, icon->transform()->position(), {0, 0});
    // The copy hangs beside the lives bar instead of in the row, so the shrinking or removal of
    // the row does not touch it. Its world position is set after the parenting, to start exactly
    // over the row's icon.
    plat::GameObject* copy = plat::GameObject::Instantiate(*icon, bar->transform()->parent());
    copy->transform()->SetPosition(icon->transform()->position());
    copy->SetActive(true);
    plat::Tween::Scale(copy->transform(), 0.7f, kFlightSeconds).SetEase(plat::Ease::InBack);
    plat::Handle<plat::GameObject> flying = copy->handle();
    plat::Tween::Move(copy->transform(), target->transform()->position(), kFlightSeconds)
        .SetEase(plat::Ease::InQuad)
        .OnComplete([flying] {
            // The bar is looked up again on landing, since it may have gone during the 0.8 seconds
            // of flight; the copy is destroyed either way. RefreshUI then shows the number held
            // back by OnClick.
            ResPanel* life = MainExplorePanel::lifePanel;
            if (life) life->RefreshUI();
            if (plat::GameObject* g = flying.Get()) plat::GameObject::Destroy(g);
            if (!life) return;
            if (plat::Image* to = life->Icon())
                EffectManager::Instance().PlayByWorldPos(kCollectEffect, to->transform()->position(), {0, 0});
            if (auto* a = life->gameObject()->GetComponent<plat::Animator>(); a && a->HasState("MoneyShake"))
                a->Play("MoneyShake", 0, 0);
            SoundManager::PlayAudioEffect("DiamondIn");
        });
}

void Item_LifeAdd::OnClick() {
    AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    // Checked before anything changes, so with full lives the gift stays in the list for later.
    if (lives.IsMax()) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::FreeLives_FullTip));
        return;
    }
    TeamDataMgr* team = TeamDataMgr::Instance();
    // The row number doubles as the index into helpInfos, so a number outside the list is refused
    // before a life is given.
    const int index = rank;
    if (!team || index < 0 || index >= static_cast<int>(team->helpInfos.size())) return;
    HelpLife::AddTopBarSorting();
    FlyLife();
    if (plat::RectTransform* c = contentRTrans.Get())
        plat::Tween::Scale(c->transform(), 0.0f, kShrinkSeconds).SetEase(plat::Ease::OutQuad);
    // The bar keeps its old number until the flying icon lands on it.
    ResPanel* bar = MainExplorePanel::lifePanel;
    if (bar) bar->isUpdateUI = false;
    lives.Add(1, QVCResGetFrom::teamGetLivesRewards);
    if (bar) bar->isUpdateUI = true;

    // Copied by value because the erase below destroys the entry, while the id is still needed for
    // the service call.
    const std::string id = team->helpInfos[static_cast<size_t>(index)].id;
    team->helpedIds.push_back(id);
    // Rows and data must shrink at the same index: with 3 gifts and index 1, the old entry 2
    // becomes entry 1 here, and RemoveHelpInfo(1) does the same to the rows. Save follows both
    // changes, so the collected id and the shorter list are stored together.
    team->helpInfos.erase(team->helpInfos.begin() + index);
    team->Save();
    TypeEventSystem::Send(EventType::HelpCountChange{});
    if (HelpLife* owner = helpLife.Get()) owner->RemoveHelpInfo(index);
    // Works from the local id alone, so it does not matter what has become of the row by now.
    TeamTool::DelHelpMsg(id);
}
