/*
 * Runs the popup that shows the gains of the premium pass and hands over to whatever lies below
 * it. Opening plays the Victory skeleton once; a tap on the background closes the popup and then
 * branches on the view now on top. Over MainWindow, copies of three icons fly off under the
 * animation mask, and the landing of the life icon refreshes the lives, lifts the mask and opens
 * PassportWindow. Over another view the caller's closeFunc runs instead.
 */
#include "progression/pass/GoldenMapRewardPannel.h"

#include "app/AssetType.h"
#include "core/LanguageText.h"
#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/pass/PassportWindow.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void GoldenMapRewardPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GoldenMapRewardPannel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsHidden = true;
}

void GoldenMapRewardPannel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickBackground(); });
}

void GoldenMapRewardPannel::OnOpen() {
    if (auto* s = GetComponent<plat::SkeletonAnimation>("Skeleton")) {
        const std::string skin = LanguageText::GetSpinName("Victory");
        s->AddSkin(skin);
        s->skeleton().SetSkin(skin);
        s->state().SetAnimation(0, "animation", false);
    }
}

// The alpha of the Click text serves as the gate: at 0.5 a tap is ignored, at 0.95 it counts, and
// with no such text the popup can't be tapped away.
bool GoldenMapRewardPannel::Tappable() const {
    auto* t = const_cast<GoldenMapRewardPannel*>(this)->GetComponent<plat::Text>("Click");
    return t && t->color().a > 0.9f;
}

plat::Transform* GoldenMapRewardPannel::CopyIcon(plat::Transform* source) {
    MainExplorePanel* page = MainExplorePanel::Instance();
    if (!source || !page) return nullptr;
    plat::GameObject* go = plat::GameObject::Create(source->gameObject()->name(), page->transform());
    go->SetLayer(5);
    auto* rect = go->AddComponent<plat::RectTransform>();
    if (auto* from = source->gameObject()->GetComponent<plat::RectTransform>())
        rect->SetSizeDelta(from->sizeDelta());
    // The world position is set after parenting, so the copy stands where the original does
    // although their parents differ.
    go->transform()->SetPosition(source->position());
    go->transform()->SetLocalScale(source->localScale());
    auto* img = go->AddComponent<plat::Image>();
    if (auto* from = source->gameObject()->GetComponent<plat::Image>()) img->SetSprite(from->sprite());
    auto* canvas = go->AddComponent<plat::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(26);
    return go->transform();
}

void GoldenMapRewardPannel::OnClickBackground() {
    if (!Tappable()) return;
    // Taken before the close, so the callback is still at hand whatever closing does to
    // m_OpenArgs.
    auto data = std::dynamic_pointer_cast<GoldenMapRewardPannelData>(m_OpenArgs);
    UIManager& ui = UIManager::Instance();
    ui.CloseUI(this, false, true);
    SoundManager::PlayAudioEffect("Claim");
    // Asked after CloseUI, so that the popup itself isn't the answer.
    BaseView* top = ui.TopView();
    if (!top || top->ViewName() != "MainWindow") {
        if (data && data->closeFunc) data->closeFunc();
        return;
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    plat::Transform* life = CopyIcon(GetTransform()->Find("Img_life_icon"));
    plat::Transform* steps = CopyIcon(GetTransform()->Find("Img_life_icon (1)"));
    plat::Transform* noAds = CopyIcon(GetTransform()->Find("Img_life_icon (2)"));
    plat::Handle<GoldenMapRewardPannel> self = plat::MakeHandle(this);
    auto landed = [self] {
        if (ResPanel* lives = MainExplorePanel::lifePanel) {
            lives->isUpdateUI = true;
            lives->RefreshUI();
        }
        GoldenMapRewardPannel* p = self.Get();
        auto reveal = [] {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            UIManager::Instance().OpenUI<PassportWindow>();
            MainExplorePanel::ClearPassLevelAction();
        };
        // The popup holds the 500 ms wait; if the popup is gone, reveal runs at once, because the
        // mask would otherwise stay up.
        if (p)
            p->m_AfterFlight = TimerManager::Instance().Delay(500, reveal);
        else
            reveal();
    };
    // Of the three flights only this one carries landed. Without the life icon landed is called
    // directly, or the mask would stay and the pass window would not open.
    if (life)
        Tool_Animation::PlayGetPropAnimation(life, AssetType::Life, 8, landed, nullptr);
    else
        landed();
    if (steps) Tool_Animation::PlayGetPropAnimation(steps, AssetType::Step, 0, {}, nullptr);
    if (noAds) Tool_Animation::PlayGetPropAnimation(noAds, AssetType::RemoveAd, 0, {}, nullptr);
}
