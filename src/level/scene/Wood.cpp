/*
 * Runs a log through its cycle of entering, drifting, being broken and returning, counted in logic
 * frames. InitData hides the log and subscribes to three events; the opening event schedules the
 * entry, and UpdateLogic then steps the state machine: Default drifts, Suspend stands still, Wait
 * counts down to the return. Shot balls are tested in UpdateLogic, flying skill objects in
 * LateUpdateLogic and blasts when their event arrives, the latter two ending in Break. Release
 * drops the subscriptions before the base class takes over.
 */
#include "level/scene/Wood.h"

#include <cmath>
#include <string>

#include "app/AssetLoader.h"
#include "core/EventType.h"
#include "core/UtilsPhysics.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/SkillObject.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
}  // namespace

// Styles without a case of their own, 1011 among them, share the default effect.
int Wood::BreakEffect(int s) {
    switch (s) {
        case 1014:
            return 10155;
        case 1015:
            return 10156;
        case 1016:
            return 10157;
        case 1017:
            return 10158;
        default:
            return 10124;
    }
}

void Wood::InitData() {
    m_Static = TypeEventSystem::Register<EventType::StaticWood>(this, &Wood::StaticWood);
    m_Clear = TypeEventSystem::Register<EventType::ClearWood>(this, &Wood::ClearWood);
    m_Opening = TypeEventSystem::Register<EventType::OpeningStageChange>(this, &Wood::OpeningIsOverCallback);
    origin = {param3, param4, 0};
    // The position handed in is the far point, so it is saved before the start point from param3
    // and param4 replaces it.
    terminus = logicPosition;
    logicPosition = origin;
    if (plat::GameObject* view = View()) view->transform()->SetLocalPosition(logicPosition);
    // A log taken again from the pool starts fresh: hidden, out of play, until it comes in.
    m_type = WoodType::Default;
    delayFrame = 0;
    isStactic = false;
    isIn = false;
    comeInFrame = 0;
    spriteIndex = 0;
    // While m_IsKilled is set, LateUpdateLogic and ClearWood leave the log alone.
    m_IsKilled = true;
    ShowLog(false);
    m_AnimatorOn = false;
}

std::string Wood::SheetAddress(int style) {
    return "Assets/Arts/Textures/Scene/Adornment/" + std::to_string(style) + ".png";
}

std::string Wood::ShadowAddress(int style) {
    // The plain log's shadow is "shadow_wood", the coloured logs' "shadow_wood1".
    return std::string("Assets/Arts/Textures/Scene/Ball/shadow_") + (style == 1011 ? "wood" : "wood1") +
           ".png";
}

void Wood::Draw() {
    const std::string sheet = SheetAddress(style);
    spriteArray = AssetLoader::LoadMultipleSprites(sheet);
    spriteIndex = 0;
    if (plat::GameObject* model = Child("model"))
        if (auto* sr = model->GetComponent<plat::SpriteRenderer>()) sr->sprite = sheet;
    ShowFrame();
    if (plat::GameObject* shadow = Child("shadow"))
        if (auto* sr = shadow->GetComponent<plat::SpriteRenderer>()) sr->sprite = ShadowAddress(style);
}

void Wood::OpeningIsOverCallback(const EventType::OpeningStageChange& e) {
    // Only the UI stage schedules an entry, and just once: a frame already set or a log already in
    // ends the call.
    if (e.stage != OpeningStage::UI || !m_PlayerData || comeInFrame != 0 || isIn) return;
    // With the shared counter at 0 and the current frame at 300, three logs are due at 300, 320
    // and 340.
    comeInFrame = Now() + m_PlayerData->WoodDelayTime * ComeInSpacing;
    ++m_PlayerData->WoodDelayTime;
}

void Wood::ComeIn() {
    // Sheet frames per logic frame: a param2 of 50 gives 0.5 * 0.2 + 1 = 1.1.
    speed = static_cast<float>(param2) / 100.0f * 0.2f + 1;
    origin = {param3, param4, 0};
    isTerminus = true;
    logicPosition = origin;
    m_type = WoodType::Default;
    spriteIndex = 0;
    isStactic = false;
    isIn = true;
    m_IsKilled = false;
    ShowLog(true);
    delayFrame = Now() + 20;
    m_AnimatorOn = true;
    SoundManager::PlayAudioEffect("Log");
}

void Wood::StaticWood(const EventType::StaticWood& e) {
    isStactic = e.isStatic;
    // A log in Wait keeps that state; isStactic remembers the buff until UpdateLogic picks Suspend
    // or Default on its return.
    if (isStactic && m_type == WoodType::Default) m_type = WoodType::Suspend;
    if (!isStactic && m_type == WoodType::Suspend) m_type = WoodType::Default;
}

bool Wood::Touches(plat::Vector3 at, float radius) const {
    plat::Vector2 u;
    return UtilsPhysics::BoxCircleIntersect(logicPosition, Width, Height, static_cast<float>(r), at, radius,
                                            u) > 0;
}

void Wood::StepFrame(bool forward) {
    const int n = static_cast<int>(spriteArray.size());
    if (n == 0) return;
    if (forward) {
        spriteIndex += speed;
        // The wrap goes to 0 and drops the fraction: with 10 frames and speed 1.1, 9.9 becomes 11
        // and then 0.
        if (spriteIndex >= static_cast<float>(n)) spriteIndex = 0;
    } else {
        spriteIndex -= speed;
        if (spriteIndex < 0) spriteIndex = static_cast<float>(n - 1);
    }
    ShowFrame();
}

void Wood::ShowFrame() {
    const int n = static_cast<int>(spriteArray.size());
    plat::GameObject* model = Child("model");
    auto* sr = model ? model->GetComponent<plat::SpriteRenderer>() : nullptr;
    if (!sr || n == 0) return;
    int i = static_cast<int>(spriteIndex);
    if (i < 0 || i >= n) i = 0;
    sr->frameCount = n;
    sr->frameIndex = i;
}

void Wood::UpdateLogic() {
    if (!isIn) {
        // The entry takes up this whole update; the state machine starts with the next one.
        if (comeInFrame != 0 && Now() >= comeInFrame) ComeIn();
        return;
    }
    const int now = Now();
    switch (m_type) {
        case WoodType::Default: {
            // A log entering at frame 100 has delayFrame 120, so it first drifts and blocks shots
            // at 121.
            if (delayFrame >= now) return;
            PlayInAnimation();
            const plat::Vector3 target = isTerminus ? terminus : origin;
            // param2 sets the drift as well: 50 gives (0.5 + 1) * 2 = 3 units per logic frame.
            const float step = (static_cast<float>(param2) / 100.0f + 1) * 2;
            const float dx = target.x - logicPosition.x, dy = target.y - logicPosition.y;
            const float dist = std::sqrt(dx * dx + dy * dy);
            // With a positive step, a target within reach is taken exactly, so the log neither
            // overshoots it nor divides by a zero distance.
            if (dist <= step)
                logicPosition = target;
            else
                logicPosition = {logicPosition.x + dx / dist * step, logicPosition.y + dy / dist * step, 0};
            if (plat::GameObject* view = View()) view->transform()->SetLocalPosition(logicPosition);
            StepFrame(isTerminus);
            const float ex = target.x - logicPosition.x, ey = target.y - logicPosition.y;
            // The log turns within about 3.16 units, the root of 10, so it may turn before the
            // point itself: a step of 2 from 5 units away leaves 3, and 9 <= 10.
            if (ex * ex + ey * ey <= 10) isTerminus = !isTerminus;
            ShotTest();
            return;
        }
        case WoodType::Wait:
            if (delayFrame >= now) return;
            m_type = isStactic ? WoodType::Suspend : WoodType::Default;
            m_AnimatorOn = true;
            SoundManager::PlayAudioEffect("Log");
            m_IsKilled = false;
            delayFrame = now + 20;
            logicPosition = {param3, param4, 0};
            if (plat::GameObject* view = View()) view->transform()->SetLocalPosition(logicPosition);
            ShowLog(true);
            isTerminus = true;
            spriteIndex = 0;
            return;
        case WoodType::Suspend:
            if (delayFrame >= now) return;
            ShotTest();
            PlayInAnimation();
            return;
    }
}

void Wood::ShotTest() {
    if (!m_PlayerData || !m_PlayerData->m_BallElement) return;
    std::vector<BaseBall*>& shots = m_PlayerData->m_BallElement->shootBalls;
    for (size_t i = shots.size(); i-- > 0;) {
        if (i >= shots.size()) continue;
        BaseBall* ball = shots[i];
        if (ball && Touches(ball->m_LogicPosition, ShotRadius)) ball->OnShooted(this);
    }
}

void Wood::LateUpdateLogic() {
    if (!isIn || m_IsKilled || !m_PlayerData || !m_PlayerData->m_SkillObjectElement) return;
    for (SkillObject* s : m_PlayerData->m_SkillObjectElement->SkillObjects()) {
        if (!s || (s->type != SkillObjectType::RocketFly && s->type != SkillObjectType::BoomerangFly))
            continue;
        if (Touches(s->m_LogicPosition, FlightRadius)) {
            // The return after the first hit means two flights in one frame break the log once.
            Break();
            return;
        }
    }
}

void Wood::ClearWood(const EventType::ClearWood& e) {
    if (!isIn || m_IsKilled) return;
    // The event's rotation serves as the blast radius around its position.
    if (Touches({e.position.x, e.position.y, 0}, e.rotation)) Break();
}

void Wood::Break() {
    SoundManager::PlayAudioEffect("Match_Wooden");
    m_IsKilled = true;
    delayFrame = Now() + UtilsTime::Seconds2Frame(delay);
    m_type = WoodType::Wait;
    ShowLog(false);
    EffectManager::Instance().Play(BreakEffect(style), logicPosition);
}

void Wood::PlayInAnimation() {
    // ComeIn and the return from Wait set this flag, so the animation plays once per entry, on the
    // first update after the delay.
    if (!m_AnimatorOn) return;
    m_AnimatorOn = false;
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) anim->Play("Wood_In", -1, 0);
}

void Wood::ShowLog(bool shown) {
    for (const char* name : {"model", "shadow", "effect_wood_yan"})
        if (plat::GameObject* go = Child(name)) go->SetActive(shown);
}

void Wood::Release() {
    // InitData registers anew at the next use, so the handlers of this one are dropped first.
    m_Static.Dispose();
    m_Clear.Dispose();
    m_Opening.Dispose();
    ShowLog(false);
    isIn = false;
    comeInFrame = 0;
    BaseAdornment::Release();
}
