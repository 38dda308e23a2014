/*
 * Shows one element card and ties its demo to the model's looping animation. Opening stores the
 * type in LevelManager, builds the demo from it, lays out the card, then gives the chosen model
 * its skin, events and callbacks. While the loop runs, each animation event restarts the next demo
 * effect, and the loop's completion returns the index to the first one. Clicking close shuts the
 * panel before calling the stored continuation, and closing destroys the demo and resets both
 * models.
 */
#include "home/GuidePanel.h"

#include <algorithm>

#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "home/GuideItem.h"
#include "level/GameController.h"
#include "level/LevelManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

GuidePanel::GuidePanel() = default;
GuidePanel::~GuidePanel() = default;

void GuidePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GuidePanel.prefab";
    m_IsCache = false;
    m_IsBackGroundClose = false;
}

void GuidePanel::OnAwake() {
    descText = plat::MakeHandle(GetComponent<plat::Text>("main/desc"));
    skeletonGraphic = plat::MakeHandle(GetComponent<plat::SkeletonAnimation>("main/model"));
    skeletonGraphic2 = plat::MakeHandle(GetComponent<plat::SkeletonAnimation>("main/model2"));
    closeBtn = plat::MakeHandle(GetGameObject("main/close_btn"));
    m_bg = plat::MakeHandle(GetComponent<plat::RectTransform>("mainBG"));
    m_Main = plat::MakeHandle(GetComponent<plat::RectTransform>("main"));
    if (plat::GameObject* root = GetGameObject("main/effectRoot"))
        effectTransform = MakeTransformHandle(root->transform());
    if (auto* b = GetComponent<plat::Button>("main/close_btn"))
        b->onClick().AddListener([this] { OnClickClose(); });
}

// Starts from the default layout and overrides only what a type needs, so an unlisted type keeps
// all the defaults. Type 58, for example, gets a background 988.4 high at y -70 and its model at
// -388, while mainY stays -12.82.
GuidePanel::Layout GuidePanel::LayoutOf(GuidePanelType t) {
    Layout l;
    switch (static_cast<int>(t)) {
        case 1:
            l.modelY = -290;
            break;
        case 54:
            l.modelY = -223.9f;
            break;
        case 29:
        case 45:
        case 55:
        case 62:
            l.bgSize = {906.7f, 988.4f};
            l.bgY = -70;
            break;
        case 58:
            l.bgSize = {906.7f, 988.4f};
            l.bgY = -70;
            l.modelY = -388;
            break;
        case 60:
            l.bgSize = {906.7f, 1100};
            l.bgY = 0;
            l.modelY = -400;
            l.mainY = 123;
            break;
        default:
            break;
    }
    return l;
}

void GuidePanel::OnOpen() {
    GameController::GamePause();
    auto data = std::dynamic_pointer_cast<GuidePanelData>(m_OpenArgs);
    // An opening without card data falls back to Vine and no continuation.
    type = data ? data->type : GuidePanelType::Vine;
    closeCall = data ? data->closeCall : nullptr;
    m_Closed = false;
    eventIndex = 0;
    // The element's demo scene, made for this type, behind the model.
    LevelManager::Instance().guidePanelType = static_cast<int>(type);
    // The old demo goes before the new one is made, and its effect handles go with it.
    ReleaseDemo();
    m_GuideItem = GuideItem::Get();
    if (m_GuideItem) {
        m_GuideItem->SetParent(effectTransform.Get(), false);
        m_GuideItem->CollectEffects(effects);
    }
    const GuidePanelEntry& entry = GuidePanelCatalogue(type);
    const Layout layout = LayoutOf(type);
    if (plat::RectTransform* bg = m_bg.Get()) {
        bg->SetSizeDelta(layout.bgSize);
        bg->SetAnchoredPosition({0, layout.bgY});
    }
    if (plat::RectTransform* main = m_Main.Get()) main->SetAnchoredPosition({0, layout.mainY});
    plat::SkeletonAnimation* first = skeletonGraphic.Get();
    plat::SkeletonAnimation* second = skeletonGraphic2.Get();
    // Both models are hidden first, so one left active by the prefab or an earlier opening cannot
    // show beside the chosen one.
    if (first) first->gameObject()->SetActive(false);
    if (second) second->gameObject()->SetActive(false);
    plat::SkeletonAnimation* model = GuidePanelUsesSecondModel(type) ? second : first;
    if (model) {
        model->gameObject()->SetActive(true);
        if (auto* r = model->gameObject()->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({0, layout.modelY});
        // The stand-in skeleton learns the element's skin and loop, and shows the element's
        // picture for it.
        if (!entry.skin.empty()) {
            model->AddSkin(entry.skin);
            const GuideElementLook look = GuideElementPicture(type);
            // assign replaces the whole list, so the model holds a picture for this element alone.
            model->skinSprites.assign(1, {entry.skin, look.sprite});
            model->skeleton().color = look.tint;
            // A square on the shorter side keeps the picture within the old size: 300 by 200
            // becomes 200 by 200.
            const float side = std::min(model->size.x, model->size.y);
            model->size = {side, side};
            model->skeleton().SetSkin(entry.skin);
        }
        // A fresh state: the callbacks of an earlier opening go with it.
        model->state().Reset();
        if (!entry.animation.empty() && !model->HasAnimation(entry.animation)) {
            // The stand-in of the element's animation keys the demo's beats as its events.
            model->AddAnimation(entry.animation, GuideItem::kLoopSeconds);
            // The beats at 0.02, 1.0 and 1.15 seconds of the 2-second loop restart effects 0, 1
            // and 2 in turn.
            for (float beat : GuideItem::kBeats) {
                plat::SpineEvent ev;
                ev.name = "effect";
                ev.time = beat;
                model->data().AddEvent(entry.animation, ev);
            }
        }
        // Without this the index would stay past the last effect, and the demo would play through
        // only once.
        model->state().Complete.Add([this](plat::TrackEntry&) { eventIndex = 0; });
        model->state().Event.Add([this](plat::TrackEntry&, const plat::SpineEvent&) { OnModelEvent(); });
        model->state().SetAnimation(0, entry.animation, true);
    }
    if (plat::Text* t = descText.Get()) t->SetText(UtilsString::LanguageText(std::string_view(entry.desc)));
    plat::Routines::Start(gameObject.Get(), ShowCloseButton());
}

plat::Routine GuidePanel::ShowCloseButton() {
    plat::GameObject* btn = closeBtn.Get();
    if (!btn) co_return;
    btn->SetActive(false);
    co_await plat::WaitSeconds(kCloseDelay);
    // The button may have been destroyed during the wait, so the handle is resolved again.
    btn = closeBtn.Get();
    if (!btn) co_return;
    btn->SetActive(true);
    btn->transform()->SetLocalScale({0, 0, 1});
    plat::Tween::Scale(btn->transform(), 1.0f, 0.5f).SetEase(plat::Ease::OutBack).SetUpdate(true);
}

void GuidePanel::OnModelEvent() {
    // More events than effects is allowed: the surplus is ignored until the loop completes.
    if (eventIndex >= static_cast<int>(effects.size())) return;
    GuideItem::Restart(effects[static_cast<size_t>(eventIndex)].Get());
    // Counts even when the effect is gone, so later effects keep their own beats.
    ++eventIndex;
}

void GuidePanel::ReleaseDemo() {
    GuideItem::Release(m_GuideItem);
    effects.clear();
}

void GuidePanel::OnClickClose() {
    if (m_Closed) return;
    m_Closed = true;
    // Moved to a local so that nothing is read from the panel after CloseUI.
    std::function<void()> call = std::move(closeCall);
    closeCall = nullptr;
    // Closing destroys the demo (OnClose); the continuation runs once both are gone.
    UIManager::Instance().CloseUI(this);
    if (call) call();
}

void GuidePanel::OnClose() {
    ReleaseDemo();
    // The callbacks capture this panel, so they must not outlive its closing.
    if (plat::SkeletonAnimation* m = skeletonGraphic.Get()) m->state().Reset();
    if (plat::SkeletonAnimation* m = skeletonGraphic2.Get()) m->state().Reset();
    // The level goes on, unless the card's continuation already started a tutorial over it.
    if (!UIManager::Instance().IsOpen("GuideTips")) GameController::GameContinue();
}
