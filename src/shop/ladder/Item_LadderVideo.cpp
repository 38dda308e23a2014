/*
 * Drives the widgets of one ladder step. SetState puts a look on at once, while Unlock and Ing
 * reach the claimed and the current look with a fade; the panel uses the first for a full redraw
 * and the other two after a claim. These calls and SetCoinCount run Bind first, so a step can be
 * used right after its component is added. Taps leave through buyFunc, which the owner sets.
 */
#include "shop/ladder/Item_LadderVideo.h"

#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Item_LadderVideo::Bind() {
    if (m_Bound) return;
    // Set before the lookups, so the click listener is added only once. A child not found now
    // stays an empty handle, and the setters skip it.
    m_Bound = true;
    plat::Transform* t = transform();
    auto find = [t](const char* path) -> plat::GameObject* {
        plat::Transform* c = t->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    if (plat::GameObject* g = find("bg_img")) {
        bgImg = plat::MakeHandle(g->GetComponent<plat::Image>());
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
    }
    if (plat::GameObject* g = find("coin_text"))
        coinCountTMP = plat::MakeHandle(g->GetComponent<plat::Text>());
    if (plat::GameObject* g = find("bingo")) bingoSpine = g->handle();
    if (plat::GameObject* g = find("select")) selectGObj = plat::MakeHandle(g->GetComponent<plat::Image>());
}

void Item_LadderVideo::SetCoinCount(int coins) {
    Bind();
    m_Coins = coins;
    if (plat::Text* t = coinCountTMP.Get()) t->SetText(std::to_string(coins));
}

void Item_LadderVideo::SetState(State s) {
    Bind();
    _state = s;
    if (plat::GameObject* g = bingoSpine.Get()) g->SetActive(s == State::Unlock);
    if (plat::Image* i = bgImg.Get()) i->raycastTarget = s == State::Ing;
    if (plat::Image* i = selectGObj.Get()) {
        // A fade left over from Unlock or Ing would keep changing the alpha, so it is stopped
        // before the final look is set.
        plat::Tweens::Kill(i);
        i->gameObject()->SetActive(s == State::Ing);
        plat::Color c = i->color();
        // Unlock leaves the highlight at alpha 0; without this reset a step made current again
        // would be active but invisible.
        c.a = 1;
        i->SetColor(c);
    }
}

void Item_LadderVideo::Unlock() {
    Bind();
    _state = State::Unlock;
    if (plat::GameObject* g = bingoSpine.Get()) {
        g->SetActive(true);
        if (auto* sk = g->GetComponent<plat::SkeletonAnimation>())
            sk->state().SetAnimation(0, "animation", false);
    }
    if (plat::Image* i = bgImg.Get()) i->raycastTarget = false;
    if (plat::Image* i = selectGObj.Get()) {
        plat::Tweens::Kill(i);
        // The fade's end may come after the image is gone, so the callback keeps a handle and
        // checks it.
        plat::Handle<plat::Image> h = plat::MakeHandle(i);
        plat::Tween::Fade(i, 0, 1.0f).SetEase(plat::Ease::OutSine).OnComplete([h] {
            if (plat::Image* img = h.Get()) img->gameObject()->SetActive(false);
        });
    }
}

void Item_LadderVideo::Ing() {
    Bind();
    _state = State::Ing;
    if (plat::Image* i = bgImg.Get()) i->raycastTarget = true;
    if (plat::Image* i = selectGObj.Get()) {
        plat::Tweens::Kill(i);
        i->gameObject()->SetActive(true);
        i->SetColor({1, 1, 1, 0});
        plat::Tween::Fade(i, 1, 0.5f).SetEase(plat::Ease::OutSine);
    }
}

void Item_LadderVideo::OnClick() {
    if (buyFunc) buyFunc();
}
