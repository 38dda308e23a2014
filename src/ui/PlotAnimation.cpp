/*
 * Runs a story animation from enable to leave. Awake wires the children, OnEnable resets them and
 * starts the Enter routine, and Enter starts voice and skeleton and later reveals the continue
 * prompt. Both buttons end in OnClick_Skip, which tells a skip from a continue by whether the
 * prompt is visible.
 */
#include "ui/PlotAnimation.h"

#include "app/PlayerDataMgr.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIRoot.h"

void PlotAnimation::Awake() {
    plat::Transform* t = transform();
    if (plat::Transform* s = t->Find("SkeletonGraphic"))
        skeletonGraphic = plat::MakeHandle(s->gameObject()->GetComponent<plat::SkeletonAnimation>());
    if (plat::Transform* c = t->Find("ContinueText")) continueTMPGObj = c->gameObject()->handle();
    if (plat::Transform* b = t->Find("Background")) {
        backgroundImg = plat::MakeHandle(b->gameObject()->GetComponent<plat::Image>());
        if (auto* button = b->gameObject()->GetComponent<plat::Button>())
            button->onClick().AddListener([this] { OnClick_Continue(); });
    }
    if (plat::Transform* s = t->Find("Skip"))
        if (auto* button = s->gameObject()->GetComponent<plat::Button>())
            button->onClick().AddListener([this] { OnClick_Skip(); });
}

void PlotAnimation::OnEnable() {
    // Resets what an earlier showing left behind: clicks are ignored until Enter begins, and the
    // background takes no taps until the prompt shows.
    isEnter = false;
    if (plat::GameObject* c = continueTMPGObj.Get()) c->SetActive(false);
    if (plat::Image* bg = backgroundImg.Get()) bg->raycastTarget = false;
    plat::SkeletonAnimation* skel = skeletonGraphic.Get();
    if (skel) {
        // The animation is drawn for a 1080-wide interface.
        UIRoot* root = UIRoot::Instance();
        plat::RectTransform* rect = root ? root->GetComponent<plat::RectTransform>() : nullptr;
        // An interface 1440 wide gives a scale of about 1.33; without a root or a positive width
        // the scale stays 1.
        const float s = rect && rect->rect().width > 0 ? rect->rect().width / 1080 : 1;
        skel->transform()->SetLocalScale({s, s, 1});
        skel->gameObject()->SetActive(false);
    }
    // Stops any earlier run first, so two Enter routines never reveal the prompt at different
    // times.
    plat::Routines::Stop(m_Routine);
    m_Routine = plat::Routines::Start(this, Enter());
}

void PlotAnimation::OnDisable() {
    // Ends the pending wait, so the prompt cannot appear after the object is disabled.
    plat::Routines::Stop(m_Routine);
    m_Routine = {};
}

plat::Routine PlotAnimation::Enter() {
    co_await plat::WaitFrames(1);
    // From here on a skip is accepted. The voice and the music pause follow without a wait
    // between, so a skip always finds both already handled.
    isEnter = true;
    if (SoundItem* voice = SoundManager::PlayAudioEffect("StartAnimation")) soundItem = plat::MakeHandle(voice);
    if (SoundManager* sound = SoundManager::Instance()) sound->PauseMusic();
    if (plat::SkeletonAnimation* skel = skeletonGraphic.Get()) {
        skel->gameObject()->SetActive(true);
        skel->state().SetAnimation(0, "animation", false);
    }
    // The delay counts from the start of the voice and skeleton, and the prompt and the
    // background's taps are enabled together.
    co_await plat::WaitSeconds(kContinueDelay);
    if (plat::GameObject* c = continueTMPGObj.Get()) c->SetActive(true);
    if (plat::Image* bg = backgroundImg.Get()) bg->raycastTarget = true;
}

bool PlotAnimation::ContinueShown() const {
    plat::GameObject* c = continueTMPGObj.Get();
    return c && c->activeSelf();
}

void PlotAnimation::OnClick_Continue() {
    // Both routes share the same exit; before the prompt a background tap does nothing.
    if (ContinueShown()) OnClick_Skip();
}

void PlotAnimation::OnClick_Skip() {
    if (!isEnter) return;
    // Leaving before the prompt counts as a skip and is saved at once; leaving through the prompt
    // does not set the flag.
    if (!ContinueShown())
        if (PlayerDataMgr* player = PlayerDataMgr::Instance()) {
            player->isSkipPlotAnimation = true;
            player->Save();
        }
    // Members are still used after this call, so closeFunc must not destroy this component before
    // it returns.
    if (closeFunc) closeFunc();
    // The voice is stopped only while it still plays this animation's sound: a finished voice
    // goes back to the pool and may be playing another sound by now.
    if (SoundItem* voice = soundItem.Get(); voice && voice->isPlaying && voice->clipName == "StartAnimation")
        voice->Stop(false);
    // Forgetting the voice keeps a later click from stopping it again.
    soundItem = {};
    if (SoundManager* sound = SoundManager::Instance()) sound->UnPauseMusic();
}
