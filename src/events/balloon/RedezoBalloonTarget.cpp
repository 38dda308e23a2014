/*
 * Runs one reward box of the ladder, with confirmIndex as its key into the config rows and reward
 * states. The panel decides when the claim button shows; a click here claims through ClaimSteps,
 * which records the reward and adds the resources before FlyRewards shows them. Claiming the final
 * remaining reward from the last box also ends the activity and closes the window.
 */
#include "events/balloon/RedezoBalloonTarget.h"

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "events/BalloonDataMgr.h"
#include "events/balloon/RedezoBalloonPanel.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

plat::GameObject* RedezoBalloonTarget::Child(const char* path) const {
    plat::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void RedezoBalloonTarget::Awake() {
    if (plat::GameObject* g = Child("ImgBtn")) ImgBtn = g->handle();
    if (plat::GameObject* g = Child("confirmBtn")) confirmBtn = g->handle();
    if (plat::GameObject* g = Child("flyAsset")) flyAssetPrefab = g->handle();
    if (plat::GameObject* g = Child("centrTrans")) centrTrans = g->handle();
    if (plat::GameObject* g = Child("box_1")) bingoSke = g->handle();
    if (auto* a = gameObject()->GetComponent<plat::Animator>()) animator = plat::MakeHandle(a);
    if (plat::GameObject* g = ImgBtn.Get())
        if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener([this] { ClickImgBtn(); });
    if (plat::GameObject* g = confirmBtn.Get())
        if (auto* b = g->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { ClickConfirmBtn(); });
}

// Both a missing button and a hidden one count as not shown.
bool RedezoBalloonTarget::ConfirmBtnShown() const {
    plat::GameObject* g = confirmBtn.Get();
    return g && g->activeSelf();
}

void RedezoBalloonTarget::ShowOpened(bool on) {
    if (plat::GameObject* g = bingoSke.Get()) g->SetActive(on);
}

bool RedezoBalloonTarget::OpenedShown() const {
    plat::GameObject* g = bingoSke.Get();
    return g && g->activeSelf();
}

// Without doAnim the button simply takes the given state. With it, just the change from hidden to
// shown is handled, so repeated calls from the panel's steps do not restart the sound and
// animation.
void RedezoBalloonTarget::SetConfirmBtnShow(bool show, bool doAnim) {
    plat::GameObject* btn = confirmBtn.Get();
    if (!btn) return;
    if (!doAnim) {
        btn->SetActive(show);
        return;
    }
    if (btn->activeSelf()) return;
    btn->SetActive(show);
    if (!show) return;
    plat::Animator* a = animator.Get();
    SoundManager::PlayAudioEffect("TreasureFull");
    if (!a || !a->HasState("confirm_btn_In")) return;
    a->SetEnabled(true);
    a->Play("confirm_btn_In", 0, 0);
    // The timer counts in milliseconds: a clip of 0.5 s gives 500.
    const int ms = static_cast<int>(a->GetClipLength("confirm_btn_In") * 1000);
    plat::Handle<plat::GameObject> h = confirmBtn;
    // When the clip's time is up the button is put into its resting scale and full opacity,
    // wherever the animation left it. The handle covers a button destroyed in the meantime.
    m_BtnTimer = TimerManager::Instance().Delay(ms, [h] {
        plat::GameObject* b = h.Get();
        if (!b) return;
        b->transform()->SetLocalScale({0.45f, 0.45f, 0.45f});
        if (auto* g = b->GetComponent<plat::CanvasGroup>()) g->alpha = 1;
    });
}

// Shows what the box holds, whatever its claim state. The tip is placed at centrTrans, or at the
// box itself if the prefab has none.
void RedezoBalloonTarget::ClickImgBtn() {
    BalloonDataMgr* m = BalloonDataMgr::Instance();
    UIRoot* root = UIRoot::Instance();
    if (!m || !root) return;
    const auto& rows = m->BalloonConfigDatas();
    if (confirmIndex < 0 || static_cast<size_t>(confirmIndex) >= rows.size()) return;
    plat::GameObject* at = centrTrans.Get();
    root->ShowTips(rows[static_cast<size_t>(confirmIndex)].rewards,
                   at ? at->transform()->position() : transform()->position(), {0, 0}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), ImgBtn.Get(), 0);
}

// Callers have already checked that the manager exists, the index is not negative and the reward
// is claimable; none of that is tested again here.
void RedezoBalloonTarget::ClaimSteps() {
    BalloonDataMgr* m = BalloonDataMgr::Instance();
    SoundManager::PlayAudioEffect("claim");
    if (plat::GameObject* b = confirmBtn.Get()) b->SetActive(false);
    if (plat::GameObject* ske = bingoSke.Get()) {
        ske->SetActive(true);
        if (auto* s = ske->GetComponent<plat::SkeletonAnimation>()) {
            s->state().ClearTracks();
            s->state().SetAnimation(0, "animation", false);
        }
    }
    SoundManager::PlayAudioEffect("Tick");
    // The state and the resources are settled before the flight starts, so closing the window
    // midway costs the player nothing but the animation.
    m->ChangedRewardState(confirmIndex, BalloonRewardState::Rewarded);
    const auto& rows = m->BalloonConfigDatas();
    // Kept in the member because FlyRewards takes its list from there.
    rewards = static_cast<size_t>(confirmIndex) < rows.size()
                  ? rows[static_cast<size_t>(confirmIndex)].rewards
                  : std::vector<int>{};
    Tool::AddRes(rewards, QVCResGetFrom::balloonRewards);
    plat::Routines::Start(this, FlyRewards());
}

void RedezoBalloonTarget::ClickConfirmBtn() {
    BalloonDataMgr* m = BalloonDataMgr::Instance();
    if (!m || confirmIndex < 0) return;
    const int last = static_cast<int>(m->BalloonConfigDatas().size()) - 1;
    const bool claimable = m->RewardState(confirmIndex) == BalloonRewardState::CanReward;
    // The last reward of the run takes its own path, ahead of the canCleamItem test. With five
    // boxes this is box 4 when it is the single one left to claim.
    if (m->HaveCanRewards() == 1 && confirmIndex == last) {
        if (claimable) {
            m->EndDoDot();
            ClaimSteps();
        }
        m->ActivityOver();
        TypeEventSystem::Send(EventType::BalloonRewardChange{});
        // Runs on after the box is gone with its window.
        TimerManager::Instance()
            .Delay(1000,
                   [] {
                       if (UIManager::Instance().IsOpen<RedezoBalloonPanel>())
                           UIManager::Instance().CloseUI<RedezoBalloonPanel>();
                   })
            .Detach();
        return;
    }
    // Refused while the panel offers claim-all, and for a box that is locked or already claimed.
    if (!m->canCleamItem || !claimable) return;
    ClaimSteps();
    // Lets listeners such as BalloonIcon refresh their count of claimable rewards.
    TypeEventSystem::Send(EventType::BalloonRewardChange{});
}

plat::Routine RedezoBalloonTarget::FlyRewards() {
    // A local copy, as the member could be replaced while the routine is waiting.
    const std::vector<int> flying = rewards;
    // Stops before an incomplete triple: 7 values give two flights and the seventh is ignored.
    for (size_t i = 0; i + 2 < flying.size(); i += 3) {
        plat::GameObject* prefab = flyAssetPrefab.Get();
        plat::Transform* up = transform()->parent();
        // Climbs to the box's third ancestor, or as far as the hierarchy goes, so the copy is not
        // a child of the box.
        for (int k = 0; k < 2 && up && up->parent(); ++k) up = up->parent();
        if (prefab && up) {
            plat::GameObject* copy = plat::GameObject::Instantiate(*prefab, up);
            copy->SetActive(true);
            ++m_Flown;
            if (plat::Transform* c = copy->transform()->Find("AssetContainer")) {
                auto* ac = c->gameObject()->GetComponent<AssetContainer>();
                if (!ac) ac = c->gameObject()->AddComponent<AssetContainer>();
                ac->Initialize(static_cast<AssetType>(flying[i]), flying[i + 1] == 1, flying[i + 2]);
            }
            if (auto* a = copy->GetComponent<plat::Animator>(); a && a->HasState("FlyAsset_Up"))
                a->Play("FlyAsset_Up", 0, 0);
            copy->transform()->SetLocalScale({0.65f, 0.65f, 1});
            // Set in world space, because the copy hangs under a different parent than the box it
            // starts from.
            copy->transform()->SetPosition(transform()->position());
        }
        co_await plat::WaitSeconds(0.3f);
    }
}
