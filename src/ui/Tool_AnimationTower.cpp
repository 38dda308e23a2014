// The shooter-card flights of Tool_Animation: the cards a card panel showed fly to the home
// screen's collection button.
#include <memory>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetLoader.h"
#include "core/EngineRandom.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "core/VornObject.h"
#include "fx/EffectMgr.h"
#include "fx/GetPropAnimation.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TowerCard.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIRoot.h"

// Asks the skin manager what each shown card's surplus brings, notes it on the card and adds it to
// the crowns. The loop stops at the first null or inactive card and does not skip it, so shown
// cards must come first: shown, hidden, shown credits one card. Without a skin manager each card
// is worth 0.
int Tool_Animation::CreditTowerCards(const std::vector<TowerCard*>& towerCards) {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    int total = 0;
    for (TowerCard* card : towerCards) {
        if (!card || !card->gameObject()->activeSelf()) break;
        // The surplus is sold here, once: a card shows what it is worth but sells nothing.
        const int crowns = skins ? skins->CoinDetection(card->id()) : 0;
        card->addCrownCount = crowns;
        if (crowns > 0) AssetDataMgr::GetAssetData(AssetType::Crown).Add(crowns, QVCResGetFrom::none);
        total += crowns;
    }
    return total;
}

// Credits first, then builds one sequence: for each card a callback that launches its copy and a
// 0.1 s pause, then a tail that lifts the mask and runs the completion. Three cards launch at 0,
// 0.1 and 0.2 s and the tail comes at 0.3 + 0.5 = 0.8 s. The tail goes by time and does not wait
// for the arrivals.
void Tool_Animation::PlayGetTowerCardAnimation(const std::vector<TowerCard*>& towerCards,
                                               std::function<void()> completeFunc) {
    // Credited at the tap that closes the panel: a flight cut short by a closed app loses nothing.
    CreditTowerCards(towerCards);
    MainWindow* home = MainWindow::Instance();
    UIRoot* root = UIRoot::Instance();
    plat::GameObject* target = home ? home->GetGameObject("bottom/collection/cubeall/IconBox") : nullptr;
    const bool showing = home && home->IsOpen() && home->IsActive() &&
                         (home->selecId == 0 || home->selecId == 1 || home->selecId == 4);
    if (!showing || !target || !root) {
        if (completeFunc) completeFunc();
        return;
    }
    ResPanel* coins = MainExplorePanel::MainCoinResPanel;
    if (coins) coins->isUpdateUI = false;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    plat::Sequence seq = plat::Sequence::Create();
    plat::Handle<plat::GameObject> to = target->handle();
    for (TowerCard* card : towerCards) {
        if (!card || !card->gameObject()->activeSelf()) break;
        // A copy under the UI root flies, so the card stays in its panel and the panel may close
        // during the flight.
        plat::GameObject* copy = plat::GameObject::Instantiate(*card->gameObject(), root->transform());
        if (!copy) continue;
        copy->transform()->SetPosition(card->transform()->position());
        auto* canvas = copy->GetComponent<plat::Canvas>();
        if (!canvas) canvas = copy->AddComponent<plat::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(20);
        // Taken now, because the card itself may be gone when the callback runs.
        const int id = card->id();
        plat::Handle<plat::GameObject> h = copy->handle();
        seq.AppendCallback([h, to, id] {
            plat::GameObject* g = h.Get();
            plat::GameObject* t = to.Get();
            // Runs on landing, or at once when the copy or the target has gone, so the update
            // event for the skin is sent in both cases.
            auto arrive = [h, id] {
                if (plat::GameObject* c = h.Get()) plat::GameObject::Destroy(c);
                TypeEventSystem::Send(EventType::TowerSkinItemAnimatorUpdate{id});
            };
            if (g && t)
                GetPropAnimation::PlayGetPropAnimation(g->transform(), t->transform(), arrive, 0.4f, 0.25f);
            else
                arrive();
        });
        seq.AppendInterval(0.1f);
    }
    seq.AppendInterval(0.5f).AppendCallback([done = std::move(completeFunc)] {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        if (done) done();
    });
    if (coins) coins->isUpdateUI = true;
}

void Tool_Animation::PlayGetTowerAnimation(int towerId) {
    MainWindow* home = MainWindow::Instance();
    UIRoot* root = UIRoot::Instance();
    if (!home || !root || !home->IsOpen() || home->IsNotSelectBtn(1)) return;
    plat::Transform* view = root->ViewRoot();
    plat::Transform* slot = view ? view->Find("PrizePosition/Content_1/1") : nullptr;
    // Both ways through the last callback lead to lifting this lock: directly when the object has
    // gone, otherwise through the completion of its flight.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, true);
    plat::GameObject* prop = plat::GameObject::Create("FlyProp_Tower", slot ? slot : view);
    prop->AddComponent<plat::RectTransform>()->SetSizeDelta({150, 150});
    // Built inactive; the first callback shows it together with its sound and effect.
    prop->SetActive(false);
    plat::GameObject* icon =
        AssetLoader::InstantiateSync("Assets/Arts/ResIcon/0/Tower.prefab", prop->transform());
    if (icon)
        if (auto* img = icon->GetComponent<plat::Image>())
            img->SetSprite("Assets/Arts/Textures/UI/Collection/Tower_" + std::to_string(towerId) + ".png");
    plat::Handle<plat::GameObject> h = prop->handle();
    plat::Sequence::Create()
        .AppendCallback([h] {
            plat::GameObject* g = h.Get();
            if (!g) return;
            SoundManager::PlayAudioEffect("CollectDaily");
            g->SetActive(true);
            MainExplorePanel* page = MainExplorePanel::Instance();
            EffectMgr::Play(10201, g->transform()->position(), {0, 0, 0},
                            page ? page->transform() : g->transform()->parent());
        })
        .AppendInterval(0.4f)
        .AppendCallback([h] {
            plat::GameObject* g = h.Get();
            if (!g) return UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false);
            // TowerChip is neither Life nor Coin, so this takes the route to the level button,
            // where the count of 0 is not used.
            PlayGetPropAnimation(
                g->transform(), AssetType::TowerChip, 0,
                [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Main, false); }, nullptr);
        });
}

// Puts up the rising "+N" text, then launches five coins 0.07 s apart, the first at 0.07 s and the
// fifth at 0.35 s. The parent and target can go during a wait, so they are kept as handles and
// looked up again after it; once the parent has gone, the remaining coins are dropped.
plat::Routine Tool_Animation::FlyCoins(plat::Transform* parentTrans, plat::Vector3 startPos,
                                       plat::Transform* targetTrans, int addCoinCount,
                                       std::function<void()> updateFunc) {
    UIRoot* root = UIRoot::Instance();
    if (!parentTrans || !root) co_return;
    plat::GameObject* text = plat::GameObject::Create("CointText", parentTrans);
    text->AddComponent<plat::RectTransform>()->SetSizeDelta({300, 80});
    auto* canvas = text->AddComponent<plat::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(25);
    text->AddComponent<plat::Text>()->SetText("+" + std::to_string(addCoinCount));
    text->transform()->SetPosition(startPos);
    plat::Tween::LocalMoveY(text->transform(), text->transform()->localPosition().y + 120, 2.5714285f)
        .OnComplete([h = text->handle()] {
            if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
        });
    plat::Handle<plat::Transform> parent = MakeTransformHandle(parentTrans),
                                  target = MakeTransformHandle(targetTrans);
    for (int i = 0; i < 5; ++i) {
        co_await plat::WaitSeconds(0.07f);
        if (!parent.Get()) co_return;
        // Started on the root and not awaited, so the coins overlap in flight. A target that has
        // gone arrives as null, and the coin then stays where it appeared until it is removed.
        plat::Routines::Start(root, FlyCoin(parent.Get(), startPos, target.Get(), updateFunc, i));
    }
}

// A coin appears, rests 0.2775 s and flies for 1 s. The first coin of a batch therefore reports
// about 0.07 + 0.2775 + 1 = 1.35 s after FlyCoins began. The second wait matches the length of the
// two move tweens, so they must change together.
plat::Routine Tool_Animation::FlyCoin(plat::Transform* parentTrans, plat::Vector3 startPos,
                                      plat::Transform* targetTrans, std::function<void()> updateFunc,
                                      int index) {
    if (!parentTrans) co_return;
    plat::GameObject* coin = plat::GameObject::Create("FlyCoin", parentTrans);
    coin->AddComponent<plat::RectTransform>()->SetSizeDelta({70, 70});
    coin->AddComponent<plat::Image>()->SetSprite("Assets/Arts/Textures/UI/Coin.png");
    auto* canvas = coin->AddComponent<plat::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(18);
    // A random shift of up to 0.2 each way keeps the coins of a batch from covering one another
    // exactly.
    coin->transform()->SetPosition({startPos.x + EngineRandom::Range(-0.2f, 0.2f),
                                    startPos.y + EngineRandom::Range(-0.2f, 0.2f), startPos.z});
    plat::Handle<plat::GameObject> h = coin->handle();
    co_await plat::WaitSeconds(0.2775f);
    if (targetTrans && h.Get()) {
        const plat::Vector3 to = targetTrans->position();
        // InBack first pulls y away from the target while InCubic already moves x towards it,
        // which bends the path.
        plat::Tween::MoveY(coin->transform(), to.y, 1).SetEase(plat::Ease::InBack);
        plat::Tween::MoveX(coin->transform(), to.x, 1).SetEase(plat::Ease::InCubic);
    }
    co_await plat::WaitSeconds(1);
    Utils::Vibrate(1);
    // Runs even if the coin object has gone by now, so the caller still gets its update; the index
    // test keeps it to one call per batch.
    if (index == 0 && updateFunc) updateFunc();
    if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
    SoundManager::PlayAudioEffect("PickCoin");
}

void Tool_Animation::DaJi(plat::Transform* trans, float defaultScale, float targetScale) {
    if (!trans) return;
    // SetTarget below is what lets the next call find and kill this pulse. Cutting it short does
    // not skew the size, since the resting scale is passed in and not read from the object.
    plat::Tweens::Kill(trans);
    plat::Sequence::Create()
        .Append(plat::Tween::Scale(trans, targetScale, 0.07f))
        .Append(plat::Tween::Scale(trans, defaultScale, 0.07f))
        .SetTarget(trans);
}

void Tool_Animation::DaJi(plat::Transform* trans, float targetScale, std::shared_ptr<QuoteTag> quoteTag) {
    if (!trans) return;
    // The resting size is read from the x scale at the start of each round, so the object should
    // be at rest when this is called. Each round ends on that size, which keeps the rounds from
    // drifting: from 1 with a factor of 1.2 it goes to 1.2 and back to 1 in 0.14 s.
    const float s = trans->localScale().x;
    plat::Handle<plat::Transform> h = MakeTransformHandle(trans);
    plat::Sequence::Create()
        .Append(plat::Tween::Scale(trans, s * targetScale, 0.07f))
        .Append(plat::Tween::Scale(trans, s, 0.07f))
        .AppendCallback([h, targetScale, quoteTag] {
            // The tag is read between rounds, so a pulse under way finishes first. With no tag
            // object there is a single pulse.
            if (quoteTag && !quoteTag->tag && h.Get()) DaJi(h.Get(), targetScale, quoteTag);
        })
        .SetTarget(trans);
}

void Tool_Animation::ZoomInAndOut(plat::Transform* transform, float zoomScale, float) {
    if (!transform) return;
    // The zoom is relative to the current x scale: an object at 0.8 with a factor of 1.5 grows to
    // 1.2 and returns to 0.8.
    const float s = transform->localScale().x;
    plat::Sequence::Create()
        .Append(plat::Tween::Scale(transform, s * zoomScale, 0.3f))
        .Append(plat::Tween::Scale(transform, s, 0.3f))
        .SetTarget(transform);
}

void Tool_Animation::DoOpacity(plat::GameObject* uGObj, float opacity, float duration) {
    if (!uGObj) return;
    // The opacity is a final value, not a factor: a graphic that was already half transparent ends
    // at the same opacity as the rest.
    if (auto* g = uGObj->GetComponent<plat::Graphic>())
        plat::Tween::Fade(static_cast<plat::IColorTarget*>(g), opacity, duration);
    for (int i = 0; i < uGObj->transform()->childCount(); ++i)
        DoOpacity(uGObj->transform()->GetChild(i)->gameObject(), opacity, duration);
}

void Tool_Animation::Move(plat::Transform* curTransform, plat::Vector3 targetPoint, float targetScale,
                          float pathDuration, std::function<void()> func) {
    if (!curTransform) return;
    const plat::Vector3 cur = curTransform->position();
    // The path bends through a point five sixths of the way in x but halfway in y: from (0, 0) to
    // (6, 4) it passes (5, 2).
    const plat::Vector3 mid{cur.x + (targetPoint.x - cur.x) * 5 / 6, (cur.y + targetPoint.y) / 2, cur.z};
    plat::Sequence seq = plat::Sequence::Create();
    // Path and scale run side by side from time 0. For 0.6 s and a target scale of 1, the scale
    // reaches 1.06 at 0.4 s and settles to 1 at 0.6 s, when the path ends too; func is appended
    // after both.
    seq.Insert(0, plat::Tween::Path(curTransform, {cur, mid, targetPoint}, pathDuration,
                                    plat::PathType::CatmullRom, 10)
                      .SetEase(plat::Ease::InOutQuint))
        .Insert(0, plat::Tween::Scale(curTransform, targetScale * 1.06f, pathDuration * 2 / 3)
                       .SetEase(plat::Ease::InCubic))
        .Insert(
            pathDuration * 2 / 3,
            plat::Tween::Scale(curTransform, targetScale, pathDuration / 3).SetEase(plat::Ease::OutCubic));
    if (func) seq.AppendCallback(std::move(func));
    seq.SetTarget(curTransform);
}
