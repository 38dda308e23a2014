#include "level/scene/Birdcage.h"

#include <cstdio>
#include <string>

#include "core/EventType.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void Birdcage::InitData() {
    m_Clear = TypeEventSystem::Register<EventType::ClearBall>(this, &Birdcage::ClearBallCallback);
    m_FlyEnd = TypeEventSystem::Register<EventType::BallFlyEnd>(this, &Birdcage::BallFlyEndCallback);
    state = State::CLOSE;
    needStyle = static_cast<BallStyle>(param1);
    remainNum = showRemainNum = param2;
    m_Broken = false;
    m_Holding = false;
    birdArrival.fill(0);
    birdLeave.fill(0);
    birdTweet.fill(0);
    topHideFrame = 0;
    flights.Setup(m_PlayerData);
    ShowChild("top", true);
    ShowChild("breakEffect", false);
    if (plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr)
        for (plat::Transform* bird : birds->children()) bird->gameObject()->SetActive(true);
}

const char* Birdcage::StyleSpriteName() const {
    std::snprintf(m_Sprite, sizeof m_Sprite, "Birdcage_%d", static_cast<int>(needStyle));
    return m_Sprite;
}

void Birdcage::Draw() {
    RefreshNum();
    if (plat::GameObject* type = Child("top/type"))
        if (auto* sr = type->GetComponent<plat::SpriteRenderer>())
            sr->sprite =
                std::string("Assets/Arts/Textures/Scene/AdornmentOther/") + StyleSpriteName() + ".png";
}

void Birdcage::RefreshNum() {
    if (plat::GameObject* num = Child("top/num"))
        if (auto* text = num->GetComponent<plat::Text>()) text->SetText(std::to_string(showRemainNum));
}

void Birdcage::ShowChild(const char* name, bool shown) {
    if (plat::GameObject* go = Child(name)) go->SetActive(shown);
}

void Birdcage::ClearBallCallback(const EventType::ClearBall& e) {
    if (m_IsKilled || state != State::CLOSE || !CollectorFlights::Accepts(e, needStyle)) return;
    flights.Launch(e, logicPosition);
    const int had = remainNum--;
    if (had >= 2) return;
    if (had == 1 && m_PlayerData && m_PlayerData->m_BallElement) {
        ++m_PlayerData->m_BallElement->birdcageCount;
        m_Holding = true;
    }
    if (remainNum < 0) remainNum = 0;
    state = State::OPEN;
}

void Birdcage::BallFlyEndCallback(const EventType::BallFlyEnd& e) {
    // A broken cage takes no more arrivals: one break, and its number never goes below zero.
    if (m_IsKilled || m_Broken || !flights.IsArrival(e, needStyle) || showRemainNum <= 0) return;
    --showRemainNum;
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) anim->Play("scale", -1, 0);
    SoundManager::PlayAudioEffect("TargetCollect");
    RefreshNum();
    if (showRemainNum == 0) Break(GameController::g_CurLogicFrame);
}

void Birdcage::Break(int now) {
    m_Broken = true;
    state = State::OPEN;
    if (m_Holding && m_PlayerData && m_PlayerData->m_BallElement &&
        m_PlayerData->m_BallElement->birdcageCount > 0)
        --m_PlayerData->m_BallElement->birdcageCount;
    m_Holding = false;
    ShowChild("breakEffect", false);
    ShowChild("breakEffect", true);
    SoundManager::PlayAudioEffect("BoxBreak");
    topHideFrame = now + 1;
    for (int i = 0; i < BirdCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        birdLeave[k] = now + FirstBirdFrames + i * BirdSpacingFrames;
        birdTweet[k] = birdLeave[k] + BirdTweetFrames;
        birdArrival[k] = birdLeave[k] + BirdFlightFrames;
    }
    TypeEventSystem::Send(EventType::BirdcageBreak{});
}

void Birdcage::UpdateLogic() {
    if (m_IsKilled || !m_Broken) return;
    const int now = GameController::g_CurLogicFrame;
    if (topHideFrame != 0 && now >= topHideFrame) {
        topHideFrame = 0;
        ShowChild("top", false);
    }
    plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr;
    for (size_t i = 0; i < birdArrival.size(); ++i) {
        plat::GameObject* bird =
            birds && i < birds->children().size() ? birds->children()[i]->gameObject() : nullptr;
        if (birdLeave[i] != 0 && now >= birdLeave[i]) {
            birdLeave[i] = 0;
            TakeOff(bird);
        }
        if (birdTweet[i] != 0 && now >= birdTweet[i]) {
            birdTweet[i] = 0;
            SoundManager::PlayAudioEffect("BirdTweet");
        }
        if (birdArrival[i] == 0 || now < birdArrival[i]) continue;
        birdArrival[i] = 0;
        if (bird) bird->SetActive(false);
        SoundManager::PlayAudioEffect("TargetCollect2");
        TypeEventSystem::Send(EventType::BirdFlyEnd{});
    }
}

// The bird leaves its perch above the other scene objects: the transition animation, then its
// flying loop (when the bird has a skeleton).
void Birdcage::TakeOff(plat::GameObject* bird) {
    if (!bird) return;
    bird->SetLayer(13);
    if (auto* skeleton = bird->GetComponent<plat::SkeletonAnimation>()) {
        skeleton->state().SetAnimation(0, "guodu", false);
        skeleton->state().AddAnimation(0, "idle_fly", true, 0);
    }
}

void Birdcage::Release() {
    m_Clear.Dispose();
    m_FlyEnd.Dispose();
    flights.Release();
    birdArrival.fill(0);
    birdLeave.fill(0);
    birdTweet.fill(0);
    // Released while its last ball flew: it no longer holds the result.
    if (m_Holding && m_PlayerData && m_PlayerData->m_BallElement &&
        m_PlayerData->m_BallElement->birdcageCount > 0)
        --m_PlayerData->m_BallElement->birdcageCount;
    m_Holding = false;
    BaseAdornment::Release();
}
