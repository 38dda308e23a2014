/*
 * Keeps a count of layers for the pumpkin and shows it through the child model_1, the shell, which
 * is active while layerNum is 2 or more. OnClear drives the changes: an ordinary hit takes a layer
 * and redraws, an Impact hit puts a lost layer back, and a Result clear goes straight to the base.
 * Hits that leave the ball alive end in the going state. The shell is looked up anew at each use,
 * and its absence is tolerated.
 */
#include "level/balls/kinds/PumpkinBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"

plat::GameObject* PumpkinBall::Shell() const {
    plat::Transform* t = transform.Get();
    plat::Transform* shell = t ? t->Find("model_1") : nullptr;
    return shell ? shell->gameObject() : nullptr;
}

void PumpkinBall::OnInitData() {
    LayeredBall::OnInitData();
    // The regrowth in OnClear switches the animator on, so it is switched off here for a ball that
    // starts anew.
    if (plat::Transform* t = transform.Get())
        if (auto* anim = t->gameObject()->GetComponent<plat::Animator>()) anim->SetEnabled(false);
    if (plat::GameObject* shell = Shell())
        if (auto* r = shell->GetComponent<plat::SpriteRenderer>()) r->color = plat::Color::white();
}

void PumpkinBall::DrawBall() {
    // The pumpkin's own picture under the shell, in its own colours.
    DrawOwnPicture("Assets/Arts/Textures/Scene/Ball/Kinds/PumpkinBall.png");
    if (plat::GameObject* shell = Shell()) shell->SetActive(layerNum >= 2);
}

void PumpkinBall::SetLayer(int layer) {
    BaseBall::SetLayer(layer);
    if (plat::GameObject* shell = Shell())
        if (auto* r = shell->GetComponent<plat::SpriteRenderer>()) r->sortingOrder = layer + 1;
}

void PumpkinBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // An impact never costs a layer; with the shell still on it only resets the flag and the
    // state.
    if (clearType == ClearType::Impact) {
        // Another pumpkin slammed into it: the shell grows back.
        if (layerNum == 1) {
            layerNum = 2;
            SoundManager::PlayAudioEffect("Match_PumpkinRecover");
            if (plat::Transform* t = transform.Get()) {
                if (auto* anim = t->gameObject()->GetComponent<plat::Animator>()) {
                    anim->SetEnabled(true);
                    anim->Play("PumpkinBall_model_1", -1, 0);
                }
                EffectManager::Instance().Play(10671, t, {}, false);
            }
            DrawBall();
        }
        isFirstTarget = false;
        TransitionState("going");
        return;
    }
    // From 2 the count drops to 1 and the shell goes; from 1 it drops to 0 and the ball clears.
    --layerNum;
    SoundManager::PlayAudioEffect("Match_Pumpkin");
    if (layerNum <= 0) {
        EffectManager::Instance().Play(10673, m_LogicPosition);
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (layerNum == 1) {
        DrawBall();
        isFirstTarget = true;
        EffectManager::Instance().Play(10672, m_LogicPosition);
    }
    TransitionState("going");
}
