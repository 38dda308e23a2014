/*
 * Presents the derby's stages before a race and starts it. OnAwake collects the parts and turns
 * the three stage objects into cards; OnOpen reads the current stage once and passes it on to the
 * texts, the progress bar and the button, while each card asks the manager for itself. A start
 * closes the panel and opens the race screen, the first time after granting unlimited lives with
 * an animation. The claimed flag in the manager decides between the two ways and also whether the
 * heart shows on the button.
 */
#include "rankings/frog/FrogRankingStartPanel.h"

#include <algorithm>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/races/RaceDelay.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void FrogStartPanel_FrogItem::Bind() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("title")) titleTmp = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("status"))
        statusTmp = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("lock")) {
        lockObj = c->gameObject()->handle();
        lockAC = plat::MakeHandle(c->gameObject()->GetComponent<plat::Animator>());
    }
    frameBtn = plat::MakeHandle(gameObject()->GetComponent<plat::Button>());
    if (plat::Button* b = frameBtn.Get()) b->onClick().AddListener([this] { OnClick(); });
}

bool FrogStartPanel_FrogItem::locked() const {
    plat::GameObject* l = lockObj.Get();
    return l && l->activeSelf();
}

// Compares the card's stage, index + 1, with the current one. In stage 2 card 0 reads as
// completed, card 1 shows its number of levels and is open, and card 2 shows its levels under a
// lock. Without a manager stage 1 counts as current.
void FrogStartPanel_FrogItem::Initialize(int index) {
    mIndex = index;
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    const int n = index + 1;
    const int current = m ? m->CurrentStage() : 1;
    if (plat::Text* t = titleTmp.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbStageText) + " " +
                   (m ? m->GetRomeNum(n) : std::to_string(n)));
    bool lock = false;
    if (n < current) {
        if (plat::Text* t = statusTmp.Get()) t->SetText(UtilsString::LanguageText(Language_Key::Event_Completed));
    } else {
        lock = n != current;
        if (plat::Text* t = statusTmp.Get())
            t->SetText(std::to_string(m ? m->GetStageLevelNum(n) : 0) + " " +
                       UtilsString::LanguageText(Language_Key::Condition_Levels));
    }
    if (plat::GameObject* l = lockObj.Get()) l->SetActive(lock);
    // Only a locked card takes clicks, because a click does nothing but explain the lock.
    if (plat::Button* b = frameBtn.Get()) b->SetInteractable(lock);
}

void FrogStartPanel_FrogItem::OnClick() {
    if (!locked()) return;
    if (UIRoot* root = UIRoot::Instance())
        root->ShowTips(UtilsString::LanguageText(Language_Key::Event_FrogDerbStageLockTip),
                       transform()->position(), {0, 90}, -325, 0, gameObject(), -1);
    plat::Animator* a = lockAC.Get();
    if (!a) return;
    a->SetEnabled(true);
    a->Play("lock_shake", 0, 0);
    // The card takes a new click once the shake is over.
    if (plat::Button* b = frameBtn.Get()) b->SetInteractable(false);
    // The delayed call gets a copy of the handle instead of this, so it can find out that the
    // button is gone.
    plat::Handle<plat::Button> btn = frameBtn;
    racedelay::Delay(this, 0.4f, [btn] {
        if (plat::Button* b = btn.Get()) b->SetInteractable(true);
    });
}

void FrogRankingStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FrogRankingStartPanel.prefab";
    m_HasOpenAnim = true;
}

void FrogRankingStartPanel::OnAwake() {
    timeTmp = plat::MakeHandle(GetComponent<plat::Text>("Content/Timer/Time"));
    desTmp = plat::MakeHandle(GetComponent<plat::Text>("Content/Des"));
    startText = plat::MakeHandle(GetComponent<plat::Text>("Content/confirm_btn/Horizontal/start_text"));
    if (plat::GameObject* b = GetGameObject("Content/confirm_btn")) startBtn = b->handle();
    if (plat::GameObject* h = GetGameObject("Content/confirm_btn/Horizontal/heartImg")) heartImg = h->handle();
    horizontal = plat::MakeHandle(GetComponent<plat::RectTransform>("Content/confirm_btn/Horizontal"));
    progressGreen =
        plat::MakeHandle(GetComponent<plat::Image>("Content/BlackBackground/Slider/progressBg/progressGreen"));
    if (plat::Image* fill = progressGreen.Get()) {
        // RefreshSlider sets a fill amount, which needs a filled image that grows along its width.
        fill->type = plat::Image::Type::Filled;
        fill->fillMethod = plat::Image::FillMethod::Horizontal;
    }
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClick_Start(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    // Dots are taken in child order, and RefreshSlider reads dot i as stage i + 1. Dots and cards
    // are appended without clearing, so this has to run once per panel object.
    if (plat::GameObject* d = GetGameObject("Content/BlackBackground/Slider/Dots"))
        for (plat::Transform* c : d->transform()->children()) dots.push_back(c->gameObject()->handle());
    for (const char* name : {"1", "2", "3"}) {
        plat::GameObject* g = GetGameObject(std::string("Content/BlackBackground/") + name);
        if (!g) continue;
        auto* c = g->GetComponent<FrogStartPanel_FrogItem>();
        if (!c) c = g->AddComponent<FrogStartPanel_FrogItem>();
        c->Bind();
        cards.push_back(plat::MakeHandle(c));
    }
}

// An index outside the collected cards gives null. There can be fewer than three, as OnAwake
// passes over a stage object it does not find.
FrogStartPanel_FrogItem* FrogRankingStartPanel::card(int i) const {
    return i >= 0 && static_cast<size_t>(i) < cards.size() ? cards[static_cast<size_t>(i)].Get() : nullptr;
}

void FrogRankingStartPanel::OnOpen() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    // Has to be set before RefreshSlider, which reads the member and does not ask the manager
    // again.
    currentStage = m ? m->CurrentStage() : 1;
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::Event_FrogDerby));
    if (plat::Text* t = desTmp.Get()) {
        t->SetText(UtilsString::LanguageText(currentStage == 1 ? Language_Key::Event_FrogDerbyStart
                                                               : Language_Key::Event_FrogDerbStageStart));
        t->resizeTextMaxSize = 47;
        if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>()) r->SetSizeDelta({820, 180});
    }
    if (plat::Text* t = startText.Get()) t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
    if (plat::GameObject* b = startBtn.Get()) b->SetActive(true);
    RefreshPerSecond({});
    RefreshSlider();
    for (size_t i = 0; i < cards.size(); ++i)
        if (FrogStartPanel_FrogItem* c = cards[i].Get()) c->Initialize(static_cast<int>(i));
    // Comes after the start text is set, because the layout is worked out from that text's
    // preferred width.
    RefreshButton();
}

// Dots up to the current stage are shown, the passed ones with a check and the current one with
// the loop effect. In stage 2 dot 0 is checked, dot 1 has the effect, later dots are hidden and
// the bar is half full.
void FrogRankingStartPanel::RefreshSlider() {
    for (size_t i = 0; i < dots.size(); ++i) {
        plat::GameObject* d = dots[i].Get();
        if (!d) continue;
        const int n = static_cast<int>(i) + 1;
        d->SetActive(static_cast<int>(i) < currentStage);
        if (plat::Transform* c = d->transform()->Find("checkImg")) c->gameObject()->SetActive(n < currentStage);
        if (plat::Transform* c = d->transform()->Find("effect_circleloop"))
            c->gameObject()->SetActive(n == currentStage);
    }
    if (plat::Image* fill = progressGreen.Get())
        fill->SetFillAmount(currentStage == 2 ? 0.5f : currentStage == 3 ? 1.0f : 0.0f);
}

// Centres the start text, with the heart to its right while the unlimited lives are unclaimed, by
// setting x positions counted from the row's left edge. It has to run again whenever the text or
// the claimed flag changes.
void FrogRankingStartPanel::RefreshButton() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    plat::Text* text = startText.Get();
    plat::RectTransform* row = horizontal.Get();
    plat::GameObject* heartGo = heartImg.Get();
    const bool withHeart = m && !m->hasClaimInfiniteLife && heartGo;
    if (heartGo) heartGo->SetActive(withHeart);
    if (!text || !row) return;
    auto* textRect = text->gameObject()->GetComponent<plat::RectTransform>();
    if (!textRect) return;
    const float W = row->sizeDelta().x;
    const float P = text->preferredWidth();
    if (withHeart) {
        auto* heart = heartGo->GetComponent<plat::RectTransform>();
        const float I = heart ? heart->sizeDelta().x : 0;
        // The 75 units are a margin of 25 on both sides and a gap of 25 before the heart. With W =
        // 400, I = 60 and P = 200, w is 200, x is (400 - 200 - 25 - 60) / 2 = 57.5 and the heart
        // starts at 282.5, which leaves 57.5 on its right as well. A longer text is cut to 265 and
        // starts at x = 25.
        const float w = std::min(P, W - I - 75);
        const float x = (W - w - 25 - I) / 2;
        textRect->SetSizeDelta({w, textRect->sizeDelta().y});
        textRect->SetAnchoredPosition({x, textRect->anchoredPosition().y});
        if (heart) heart->SetAnchoredPosition({x + w + 25, heart->anchoredPosition().y});
    } else {
        // Without the heart only the two margins of 25 are kept: a row of 400 limits the text to
        // 350.
        const float w = std::min(P, W - 50);
        textRect->SetSizeDelta({w, textRect->sizeDelta().y});
        textRect->SetAnchoredPosition({(W - w) / 2, textRect->anchoredPosition().y});
    }
}

void FrogRankingStartPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &FrogRankingStartPanel::RefreshPerSecond);
}

void FrogRankingStartPanel::RemoveListener() {
    UnRegisterAll();
}

void FrogRankingStartPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const auto& item = FrogActivityDataMgr::qVOPSItem;
    if (plat::Text* t = timeTmp.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

// The panel closes first in each case. Without a manager that is all that happens, and with the
// lives already claimed the race screen opens at once.
void FrogRankingStartPanel::OnClick_Start() {
    FrogActivityDataMgr* m = FrogActivityDataMgr::Instance();
    OnClickClose();
    if (!m) return;
    if (m->hasClaimInfiniteLife) {
        UIManager::Instance().OpenUI<FrogActivityPanel>();
        return;
    }
    // Set before the animation starts, so that another start during it cannot grant the lives
    // again.
    m->hasClaimInfiniteLife = true;
    // The mask stays on from here until finish takes it off, just before the race screen opens.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    Tool_Animation::PlayGetPropAnimation({static_cast<int>(AssetType::Life), 1, 900}, [] {
        auto finish = [] {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            UIManager::Instance().OpenUI<FrogActivityPanel>();
        };
        // The wait hangs on the UIRoot and not on this panel, which is already closed. Without a
        // root finish runs at once, as the mask would otherwise stay on.
        if (UIRoot* root = UIRoot::Instance())
            racedelay::Delay(root, 0.5f, finish);
        else
            finish();
    });
    // The grant does not wait for the animation's end. Its 900 is the same amount the animation is
    // given, so the two have to be changed together.
    AssetDataMgr::GetAssetData(AssetType::Life).AddUnlimitedTime(900, QVCResGetFrom::frogBeginRewards);
}

void FrogRankingStartPanel::OnClickClose() {
    UIManager::Instance().CloseUI<FrogRankingStartPanel>(false, true);
}
