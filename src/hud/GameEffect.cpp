/*
 * Stretches its rectangle against the view root's offsets each time it is enabled, then polls the
 * game state every update to run or freeze its animator.
 */
#include "hud/GameEffect.h"

#include "level/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/QVAdaptation.h"
#include "ui/UIRoot.h"

void GameEffect::OnEnable() {
    if (!animator.Get()) animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
    if (!rectTransform.Get()) rectTransform = plat::MakeHandle(gameObject()->GetComponent<plat::RectTransform>());
    WantUpdate(true);
    plat::RectTransform* r = rectTransform.Get();
    UIRoot* ui = UIRoot::Instance();
    plat::RectTransform* view = ui ? ui->ViewRootRect() : nullptr;
    if (!r || !view) return;
    // The view's vertical offsets are negated to cancel its insets: a view minimum of 60 gives -60
    // here, a maximum of -80 gives 80.
    QV_Adaptation::SetOffsetMin(*r, {0, -QV_Adaptation::OffsetMin(*view).y});
    QV_Adaptation::SetOffsetMax(*r, {0, -QV_Adaptation::OffsetMax(*view).y});
}

void GameEffect::Update(float) {
    if (plat::Animator* a = animator.Get()) a->speed = GameController::IsPlaying() ? 1.0f : 0.0f;
}
