#include "level/scene/Birdcage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/EventType.h"
#include "core/GameLayer.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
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
    birdTweet.fill(0);
    for (plat::Tween& t : m_BirdFlights) t.Kill();
    m_TweetShown.fill(false);
    m_LandShown.fill(false);
    topHideFrame = 0;
    flights.Setup(m_PlayerData);
    ShowChild("top", true);
    ShowChild("breakEffect", false);
    // The birds back on their perches, as the template sets them.
    if (plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr) {
        const auto& list = birds->children();
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->gameObject()->SetActive(true);
            if (i >= BirdCount) continue;
            // Perched birds sit on the game layer among the scene objects, under the interface.
            list[i]->gameObject()->SetLayer(static_cast<int>(GameLayer::Game));
            if (!m_PerchKnown) {
                m_Perch[i] = list[i]->localPosition();
                m_PerchTurn[i] = list[i]->localEulerAngles().z;
            } else {
                list[i]->SetLocalPosition(m_Perch[i]);
                list[i]->SetLocalEulerAngles({0, 0, m_PerchTurn[i]});
            }
        }
        m_PerchKnown = true;
    }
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
        const int leave = now + FirstBirdFrames + i * BirdSpacingFrames;
        birdTweet[k] = leave + BirdTweetFrames;
        birdArrival[k] = leave + BirdFlightFrames;
    }
    m_TweetShown.fill(false);
    m_LandShown.fill(false);
    PlanBirdFlights();
    StartBirdFlights();
    TypeEventSystem::Send(EventType::BirdcageBreak{});
}

// Where the birds fly (the HUD's target row, 50 below it) and through which knee point: straight
// below the target when birds stand on both sides of it, else above the bird nearest to it
// horizontally; 400 below the lowest bird.
void Birdcage::PlanBirdFlights() {
    plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr;
    if (!birds || birds->children().empty()) return;
    const GameRoot* root = GameRoot::Instance();
    plat::Vector3 p =
        GameRoot::LocalPointExchange(root ? root->transform() : nullptr, birds,
                                     {GameWindow::targetScenePos.x, GameWindow::targetScenePos.y});
    m_BirdTarget = {p.x, p.y - 50, 0};
    const auto& list = birds->children();
    const size_t n = std::min<size_t>(list.size(), BirdCount);
    float lowest = list[0]->localPosition().y;
    float h = list[0]->localPosition().x;
    bool across = false;
    for (size_t i = 0; i < n; ++i) {
        const plat::Vector3 b = list[i]->localPosition();
        m_BirdFrom[i] = {b.x, b.y};
        m_BirdTurn[i] = list[i]->localEulerAngles().z;
        lowest = std::min(lowest, b.y);
        if (i == 0 || across) continue;
        if ((b.x - p.x >= 0) != (h - p.x >= 0)) {
            across = true;
        } else if (std::fabs(b.x - p.x) < std::fabs(h - p.x)) {
            h = b.x;
        }
    }
    m_Knee = {across ? p.x : h, lowest - 400};
}

// The birds' flights run on the engine's frame time, not on logic frames: they go on after the
// break has ended the level. Each takes off onto the top layer as its flight begins, turns upright
// over 0.5 s as it leaves its perch, tweets, then flies its curve over 1 s and lands in the counter,
// which counts it down. Breaking the last cage wins the level and stops the logic frames, so the
// tweets, the landings' sounds and the counter's number follow the drawn flights; the logic's own
// clock (birdArrival) counts the arrivals for the level's figures.
void Birdcage::StartBirdFlights() {
    plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr;
    if (!birds) return;
    const auto& list = birds->children();
    constexpr float kFrame = 0.02f;
    for (size_t i = 0; i < std::min<size_t>(list.size(), BirdCount); ++i) {
        m_BirdFlights[i].Kill();
        const float delay =
            static_cast<float>(FirstBirdFrames + static_cast<int>(i) * BirdSpacingFrames) * kFrame;
        const float total = (kTakeOffFrames + kCurveFrames) * kFrame;
        m_BirdFlights[i] =
            plat::Tween::Value(0.0f, total, total, [this, i](float e) { DrawBird(i, e / 0.02f); })
                .SetEase(plat::Ease::Linear)
                .SetDelay(delay)
                .SetTarget(list[i])
                .OnStart([this, i] { TakeOff(Bird(i)); })
                .OnComplete([this, i] { ShowLanding(i); });
    }
}

void Birdcage::DrawBird(size_t i, float e) {
    plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr;
    if (!birds || i >= birds->children().size()) return;
    plat::Transform* bird = birds->children()[i];
    bird->SetLocalEulerAngles({0, 0, m_BirdTurn[i] * (1 - std::clamp(e / kTurnFrames, 0.0f, 1.0f))});
    if (e >= static_cast<float>(BirdTweetFrames)) ShowTweet(i);
    if (e < kTakeOffFrames) return;
    const float u = std::clamp((e - kTakeOffFrames) / kCurveFrames, 0.0f, 1.0f);
    const float a = 1 - u;
    const plat::Vector2 q = m_BirdFrom[i] * (a * a) + m_Knee * (2 * a * u) +
                            plat::Vector2{m_BirdTarget.x, m_BirdTarget.y} * (u * u);
    bird->SetLocalPosition({q.x, q.y, 0});
}

plat::GameObject* Birdcage::Bird(size_t i) {
    plat::Transform* birds = View() ? View()->transform()->Find("birdTrans") : nullptr;
    return birds && i < birds->children().size() ? birds->children()[i]->gameObject() : nullptr;
}

void Birdcage::HideBird(size_t i) {
    if (plat::GameObject* bird = Bird(i)) bird->SetActive(false);
}

void Birdcage::ShowTweet(size_t i) {
    if (i >= BirdCount || m_TweetShown[i]) return;
    m_TweetShown[i] = true;
    SoundManager::PlayAudioEffect("BirdTweet");
}

// Only the HUD hears the landing: it lowers the shown bird count. The level's target figures
// change on the logic's BirdFlyEnd alone, which the drawing never sends.
void Birdcage::ShowLanding(size_t i) {
    HideBird(i);
    if (i >= BirdCount || m_LandShown[i]) return;
    m_LandShown[i] = true;
    SoundManager::PlayAudioEffect("TargetCollect2");
    TypeEventSystem::Send(EventType::BirdLandShown{});
}

void Birdcage::UpdateLogic() {
    if (m_IsKilled || !m_Broken) return;
    const int now = GameController::g_CurLogicFrame;
    if (topHideFrame != 0 && now >= topHideFrame) {
        topHideFrame = 0;
        ShowChild("top", false);
    }
    for (size_t i = 0; i < birdArrival.size(); ++i) {
        if (birdTweet[i] != 0 && now >= birdTweet[i]) {
            birdTweet[i] = 0;
            ShowTweet(i);
        }
        if (birdArrival[i] == 0 || now < birdArrival[i]) continue;
        birdArrival[i] = 0;
        ShowLanding(i);
        TypeEventSystem::Send(EventType::BirdFlyEnd{});
    }
}

// The bird leaves its perch on the top layer, drawn above the other scene objects and the
// in-level window's bars it flies into: the transition animation, then its flying loop (when the
// bird has a skeleton).
void Birdcage::TakeOff(plat::GameObject* bird) {
    if (!bird) return;
    bird->SetLayer(static_cast<int>(GameLayer::GameTop));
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
    birdTweet.fill(0);
    for (plat::Tween& t : m_BirdFlights) t.Kill();
    // Released while its last ball flew: it no longer holds the result.
    if (m_Holding && m_PlayerData && m_PlayerData->m_BallElement &&
        m_PlayerData->m_BallElement->birdcageCount > 0)
        --m_PlayerData->m_BallElement->birdcageCount;
    m_Holding = false;
    BaseAdornment::Release();
}
