/*
 * Runs the player's props from the tap to the end of their effect: it checks for a target, charges
 * the prop, starts the effect and records the use so that a replay can repeat it. Taps enter
 * through UseProp and recorded ones through ReplayUseProp; both go through ReleaseSkill to
 * StartRelease. The paint bucket and the drill finish inside that call. The colour bomb and the
 * hammer go on as timed steps, set by Wait and carried out by LogicStep until Finish. While
 * isReleasing or m_Step is set, no other prop can start.
 */
#include "level/elements/SkillElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DifficultyControl.h"
#include "app/GameEventStatistics.h"
#include "app/QVCResUseTo.h"
#include "app/QuvaneSDK.h"
#include "app/configs/AssetConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "fx/BaseEffect.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/SkillPanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/action/ActionManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "shooter/skills/DrillSkill.h"
#include "shooter/skills/SkillObject.h"
#include "ui/QVAdaptation.h"

namespace {
constexpr int kFrozenBuff = 10005;
constexpr int kColorBombBuff = 10022;
// The UI root is laid out at 1080 x 1920; the colour-bomb rockets start on its bottom edge.
constexpr float kUiHeight = 1920;
// The hammer flies from its button to the blow; its flight time follows the distance from the
// button's place in the game window's layout rather than from the drawn HUD, so that a level plays
// the same with or without a window.
const plat::Vector3 kHammerButton{300, -800, 0};

// Every skill type not listed here is charged and counted as a drill, so a new type needs its own
// case.
AssetType AssetOf(SkillType t) {
    switch (t) {
        case SkillType::PaintBucket:
            return AssetType::PaintBucket;
        case SkillType::ColorBomb:
            return AssetType::ColorBomb;
        case SkillType::Hammer:
            return AssetType::Hammer;
        default:
            return AssetType::Drill;
    }
}

// Guards the cast to SkillType in ParsePropArgs: 3, negative values and anything above 4 are
// refused.
bool KnownSkill(int v) {
    return v == 0 || v == 1 || v == 2 || v == 4;
}

// The whole text must be the number: "12a", " 5", "+5" and an empty field fail, as does a value
// out of range for T.
template <typename T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, so a
// replay aims at exactly the recorded point. It ignores the locale, so the decimal sign cannot
// turn into the comma that separates the fields.
void AppendNumber(std::string& s, float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}
}  // namespace

SkillElement::SkillElement(GameData* playerData_) : BaseElement(playerData_), m_Picker(playerData_) {
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(this, &SkillElement::GameOverCallback));
}

void SkillElement::GameOverCallback(const EventType::GameOver&) {
    // The level is decided: a prop still playing its effect stops, and a ball it reserved for a
    // rocket not yet made is free again.
    Release();
}

SkillElement::~SkillElement() = default;

// Can be called at any moment, also when no prop is running: it stops the tick, forgets the
// current step and takes the hammer picture away. Rockets already launched belong to the skill
// object element and are not touched here.
void SkillElement::Release() {
    m_Tick.Release();
    m_Step = Step::None;
    m_Wait = 0;
    if (m_Pending && !m_Pending->m_IsKilled) TargetPicker::Unreserve(m_Pending);
    m_Pending = nullptr;
    isReleasing = false;
    HideHammer();
}

// Converts seconds to logic frames of 0.02 s, rounded up and at least 1. The small subtraction
// keeps float noise from adding a frame: 0.5 s may divide to slightly more than 25 and must still
// give 25, while 0.51 s (25.5) gives 26.
int SkillElement::FramesOf(float seconds) {
    const int n = static_cast<int>(std::ceil(seconds / 0.02f - 1e-3f));
    return n < 1 ? 1 : n;
}

void SkillElement::EnterSkillRelease(SkillType skillType_, bool isFree_) {
    if (!playerData->IsPlaying()) return;
    playerData->TransitionState("skill", StateArgs{skillType_, isFree_});
}

// Places a drill on each path for the player to confirm or cancel. A false moveState marks that
// open choice: CancelDrill acts only while it lasts, and ReleaseSkill ends it.
void SkillElement::PickDrill(bool isFree_) {
    if (isReleasing) return;
    moveState = false;
    for (Path* p : playerData->m_PathElement->m_Paths)
        if (p) playerData->m_SkillObjectElement->Create(SkillObjectType::Drill, {p});
    EnterSkillRelease(SkillType::Drill, isFree_);
}

void SkillElement::CancelDrill() {
    if (moveState) return;
    const auto& live = playerData->m_SkillObjectElement->SkillObjects();
    // Releasing a drill may shorten the list during the walk, so each index is checked against the
    // current size before it is used.
    for (size_t i = live.size(); i > 0; --i)
        if (i <= live.size() && live[i - 1]->type == SkillObjectType::Drill) live[i - 1]->Release();
    moveState = true;
    if (playerData->StateEquals("skill")) playerData->TransitionState("playing");
    SkillPanel::CloseForRelease();
}

BaseBall* SkillElement::NewSelectTargetBall(bool isTarget, BallStyle targetBallType) {
    return m_Picker.NewSelectTargetBall(isTarget, targetBallType);
}

bool SkillElement::ReleaseSkill(SkillType skillType_, plat::Vector3 touchPos_, bool isFree_) {
    // There is one m_Step, one m_Wait and one m_Pending, so a second prop would overwrite the
    // progress of the first.
    if (isReleasing || m_Step != Step::None) return false;
    skillType = skillType_;
    touchPos = touchPos_;
    isFree = isFree_;
    moveState = true;
    return StartRelease();
}

bool SkillElement::UseProp(SkillType skillType_, plat::Vector3 touchPos_, bool isFree_) {
    if (!GameData::HasMyGameData()) return false;
    SkillElement* skills = GameData::MyGameData()->m_SkillElement.get();
    if (!skills || !skills->ReleaseSkill(skillType_, touchPos_, isFree_)) return false;
    // Recorded once it started: a miss or a prop that cannot be paid changes nothing.
    ActionManager::Instance().RecordAction(ActionInfo(GameController::g_CurLogicFrame, ActionType::UseProp, 0,
                                                      PropArgs(skillType_, touchPos_, isFree_)));
    return true;
}

bool SkillElement::ReplayUseProp(SkillType skillType_, plat::Vector3 touchPos_, bool isFree_) {
    // The recorded taps paused the level between them, so they all fall on this logic frame.
    if (skillType_ == SkillType::Drill && moveState) PickDrill(isFree_);
    // The hammer is used from the "skill" state, so the replay enters it first; the blow in
    // LogicStep switches back to "playing".
    if (skillType_ == SkillType::Hammer) EnterSkillRelease(skillType_, isFree_);
    // Paid when it was recorded: the replay neither needs nor charges the replaying player's props.
    if (ReleaseSkill(skillType_, touchPos_, true)) return true;
    // A recorded prop that cannot start here must not leave the level in the "skill" state, or the
    // replay would stop there.
    CancelDrill();
    SkillPanel::CloseForRelease();
    if (playerData->StateEquals("skill")) playerData->TransitionState("playing");
    return false;
}

// Writes type, x, y and the free flag, separated by commas; type 2 at (120.5, -300), paid, becomes
// "2,120.5,-300,0". ParsePropArgs reads the same order, so the two must change together.
std::string SkillElement::PropArgs(SkillType skillType_, plat::Vector3 touchPos_, bool isFree_) {
    std::string s;
    s.reserve(40);
    s += std::to_string(static_cast<int>(skillType_));
    s += ',';
    AppendNumber(s, touchPos_.x);
    s += ',';
    AppendNumber(s, touchPos_.y);
    s += ',';
    s += isFree_ ? '1' : '0';
    return s;
}

bool SkillElement::ParsePropArgs(std::string_view args, SkillType& skillType_, plat::Vector3& touchPos_,
                                 bool& isFree_) {
    std::string_view f[4];
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a comma and the last takes all that remains. Too few
        // fields fail here; a fifth one leaves something like "0,1" in the last field, which
        // ParseNumber refuses.
        const size_t end = i < 3 ? args.find(',', at) : args.size();
        if (end == std::string_view::npos || at > end) return false;
        f[i] = args.substr(at, end - at);
        at = end + 1;
    }
    int type = 0, free = 0;
    float x = 0, y = 0;
    // A record is outside input: only the four props, finite points and a 0/1 flag.
    if (!ParseNumber(f[0], type) || !KnownSkill(type) || !ParseNumber(f[1], x) || !ParseNumber(f[2], y) ||
        !std::isfinite(x) || !std::isfinite(y) || !ParseNumber(f[3], free) || (free != 0 && free != 1))
        return false;
    // The outputs are written only after every field has passed, so a refused record leaves the
    // caller's values as they were.
    skillType_ = static_cast<SkillType>(type);
    touchPos_ = {x, y, 0};
    isFree_ = free == 1;
    return true;
}

// Pays for the prop, or returns true at once for a free one. StartRelease calls it after the
// target checks and before any effect, so a refusal costs nothing and starts nothing.
bool SkillElement::Spend() {
    if (isFree) return true;
    LevelManager& lm = LevelManager::Instance();
    AssetData::ExtraSets details = {{"lv", std::to_string(lm.PlayingPlusLevel())},
                                    {"lv_topic", BeforeElement::LevelTopic()},
                                    {"lv_mode", std::to_string(static_cast<int>(lm.difficulty))}};
    if (AssetDataMgr::GetAssetData(AssetOf(skillType)).Cost(1, QVCResUseTo::levels, details)) return true;
    Log::E("道具不足：", static_cast<int>(skillType));
    return false;
}

// Reports the use by level type: Theme levels send a fixed value per prop, Event levels a third of
// the prop's configured price, and other levels nothing. Drills are not counted in Event levels.
void SkillElement::Statistics() {
    LevelManager& lm = LevelManager::Instance();
    const AssetType asset = AssetOf(skillType);
    if (lm.playingLevelType == LevelType::Theme) {
        if (DifficultyControl* dc = DifficultyControl::Instance()) dc->UseAsset(asset, 1);
        const int value = skillType == SkillType::PaintBucket ? 633
                          : skillType == SkillType::Drill     ? 1900
                                                              : 1300;
        QuvaneSDK::onLevelUse("main", value, 1);
        return;
    }
    if (lm.playingLevelType != LevelType::Event || skillType == SkillType::Drill) return;
    EventManager* events = EventManager::Instance();
    const EventData* e = events ? events->GetEvent(lm.playingTheme) : nullptr;
    const AssetConfigData* row = AssetConfig::GetData(static_cast<int>(asset));
    if (e && row)
        if (GameEventStatistics* stats = GameEventStatistics::Instance())
            stats->EventConsume(e->group, row->price / 3);
}

// Sets the next step and its delay. The tick is created only when none is alive, so the steps of
// one prop, which call this from inside LogicStep, keep sharing a single timer.
void SkillElement::Wait(Step step, int frames) {
    m_Step = step;
    m_Wait = frames;
    if (!m_Tick.IsAlive()) m_Tick = TimerManager::Instance().FixUpdate([this] { LogicStep(); });
}

// The normal end of a timed prop. Unlike Release it has no reserved ball to give back, because the
// steps leading here have already cleared m_Pending.
void SkillElement::Finish() {
    m_Step = Step::None;
    m_Wait = 0;
    m_Tick.Release();
    isReleasing = false;
    HideHammer();
}

namespace {
constexpr int kHammerEffect = 10015;
constexpr float kHammerSmall = 0.3f;
}  // namespace

void SkillElement::ShowHammerFlight(plat::Vector3 to, float seconds) {
    HideHammer();
    // Kept for SwingHammer, so that the way back takes as long as the way out.
    m_HammerTime = seconds;
    // The picture starts its flight once loaded; a blow that comes first leaves it at the button.
    // The callback keeps nothing of the element: the level may be gone when a load completes.
    m_Hammer = EffectManager::Instance().Play(kHammerEffect, kHammerButton, [to, seconds](BaseEffect* fx) {
        plat::GameObject* go = fx && !fx->IsReleased() ? fx->GameObject() : nullptr;
        if (!go) return;
        plat::Transform* t = go->transform();
        t->SetLocalScale({kHammerSmall, kHammerSmall, 1});
        // Both tweens are tied to the transform with SetTarget; that is how SwingHammer and
        // HideHammer find and stop them.
        plat::Tween::Move(t, {to.x, to.y, t->position().z}, seconds)
            .SetEase(plat::Ease::OutQuad)
            .SetTarget(t);
        plat::Tween::Scale(t, 1.0f, seconds).SetEase(plat::Ease::OutQuad).SetTarget(t);
        if (auto* anim = go->GetComponent<plat::Animator>(); anim && anim->HasState("normal"))
            anim->Play("normal", 0, 0);
    });
}

// Only the picture is handled here. If the effect is gone or has no object yet, this returns and
// LogicStep still lands the blow.
void SkillElement::SwingHammer() {
    BaseEffect* fx = m_Hammer.Get();
    plat::GameObject* go = fx ? fx->GameObject() : nullptr;
    if (!go) return;
    if (auto* anim = go->GetComponent<plat::Animator>(); anim && anim->HasState("animation"))
        anim->Play("animation", 0, 0);
    plat::Transform* t = go->transform();
    // The flight may still be running; left alive, it would pull on the same transform as the
    // return tweens started below.
    plat::Tweens::Kill(t);
    plat::Tween::Move(t, {kHammerButton.x, kHammerButton.y, t->position().z}, m_HammerTime)
        .SetDelay(0.4f)
        .SetEase(plat::Ease::OutSine)
        .SetTarget(t);
    plat::Tween::Scale(t, kHammerSmall, m_HammerTime)
        .SetDelay(0.4f)
        .SetEase(plat::Ease::OutSine)
        .SetTarget(t);
}

void SkillElement::HideHammer() {
    BaseEffect* fx = m_Hammer.Get();
    // The tweens are stopped before the effect is released, so none goes on moving an object that
    // is no longer the hammer.
    if (plat::GameObject* go = fx ? fx->GameObject() : nullptr) plat::Tweens::Kill(go->transform());
    if (fx) fx->Release();
    m_Hammer = {};
}

void SkillElement::LaunchRocket(BaseBall* target, int index) {
    // The start position comes from g_Random, unlike the sound below, because it affects the
    // rocket's flight and has to repeat in a replay. Adding, removing or reordering draws from it
    // changes the numbers that follow.
    const int x = GameData::g_Random.Range(-400, 400);
    // Which of the two launch sounds plays needs no replay: the engine's own random picks it.
    if (index % 2 == 1)
        SoundManager::PlayAudioEffect(EngineRandom::Range(1, 3) == 1 ? "PropRocket01" : "PropRocket02");
    SkillObject* rocket = playerData->m_SkillObjectElement->Create(
        SkillObjectType::RocketPropFly,
        {target, plat::Vector3{static_cast<float>(x), -0.5f * kUiHeight, 0}, -1});
    // A rocket that could not be made gives its ball back for the next pick, without a reticle.
    if (!rocket) {
        TargetPicker::Unreserve(target);
        return;
    }
    target->SetMark(BallMarkType::Aim);
}

// Picks the ball for the next rocket and waits the gap before launching. When kMaxRockets is
// reached or no ball is left, it moves on to waiting for the rockets in flight.
void SkillElement::NextRocket() {
    BaseBall* target = m_Rocket < kMaxRockets ? NewSelectTargetBall(false, BallStyle::None) : nullptr;
    if (!target) {
        Wait(Step::RocketsTail, 1);
        return;
    }
    // Reserved while it waits for its rocket; given back if the level ends meanwhile.
    m_Pending = target;
    Wait(Step::RocketGap, kRocketGapFrames);
}

// Converts a screen point to the ball root's coordinates. A world point (100, 500) with the anchor
// at y 40 and the ball root at (0, 60) becomes (100, 400). Without a GameRoot the main camera
// converts; with neither, the screen values are used as they are.
plat::Vector3 SkillElement::ScreenToHitPoint(plat::Vector2 screen, const GameData* level) {
    plat::Vector3 p{screen.x, screen.y, 0};
    if (GameRoot* root = GameRoot::Instance())
        p = root->ScreenToWorldPoint(p);
    else if (plat::Camera* cam = plat::Camera::main())
        p = cam->ScreenToWorldPoint(p);
    // Points drawn with the interface are raised by the game-UI anchor; the hit is lowered by it.
    if (QV_Adaptation* a = QV_Adaptation::instance)
        if (plat::Transform* anchor = a->gameUITrans.Get()) p.y -= anchor->position().y;
    if (level)
        if (plat::Transform* balls = level->BallRoot()) p = p - balls->position();
    p.z = 0;
    return p;
}

// Returns true once the prop is paid for and started; false means nothing was charged. The paint
// bucket and the drill clear isReleasing before returning, while the colour bomb and the hammer
// leave it set until Finish.
bool SkillElement::StartRelease() {
    GameData* data = playerData;
    // The touch point is the hit point already: it was converted from the screen where the touch
    // came in (ScreenToHitPoint), so a record keeps the level-unit point that it replays.
    const plat::Vector3 hit = touchPos;
    switch (skillType) {
        case SkillType::PaintBucket: {
            if (!Spend()) return false;
            // Set even though this prop ends within the call: a ReleaseSkill made from one of the
            // calls below is refused.
            isReleasing = true;
            EffectManager::Instance().Play(10081, plat::Vector3{0, 0, 0});
            data->TransitionState("playing");
            TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Static});
            SoundManager::PlayAudioEffect("Frozen");
            data->m_BuffElement->AddBuff(kFrozenBuff);
            Statistics();
            isReleasing = false;
            return true;
        }
        case SkillType::ColorBomb: {
            // Only asks whether there is a ball to aim at, so that the prop is not paid for
            // without one.
            if (!NewSelectTargetBall(true, BallStyle::None)) {
                data->TransitionState("playing");
                return false;
            }
            if (!Spend()) return false;
            isReleasing = true;
            Statistics();
            data->m_BuffElement->AddBuff(kColorBombBuff);
            m_Rocket = 0;
            if (BaseBall* first = NewSelectTargetBall(false, BallStyle::None)) LaunchRocket(first, 0);
            // The first rocket leaves at once with index 0; the later ones start from index 1,
            // each after kRocketGapFrames.
            m_Rocket = 1;
            NextRocket();
            return true;
        }
        case SkillType::Hammer: {
            const plat::Vector2 at{hit.x, hit.y};
            // A log or tentacle within reach takes the blow too, so it alone is worth the prop.
            if (!data->m_ClearElement->AdornmentElement(at, kHammerRadius) &&
                !data->m_ClearElement->CircleClearHasBall(at, kHammerRadius))
                return false;
            if (!Spend()) return false;
            isReleasing = true;
            Statistics();
            SkillPanel::CloseForRelease();
            const float dx = hit.x - kHammerButton.x, dy = hit.y - kHammerButton.y;
            // The flight lasts the distance divided by 3000, held between 0.4 and 0.5 s. A hit at
            // (300, 550) is 1350 units from the button and takes 0.45 s; with the extra 0.1 s the
            // blow falls after 28 logic frames (27.5 rounded up).
            const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / 3000.0f, 0.4f, 0.5f);
            ShowHammerFlight(hit, t);
            SoundManager::PlayAudioEffect("PropHammer");
            Wait(Step::HammerSwing, FramesOf(t + 0.1f));
            return true;
        }
        case SkillType::Drill: {
            if (!Spend()) return false;
            if (LevelManager::Instance().playingLevelType == LevelType::Theme) Statistics();
            // The drills already exist, made by PickDrill; releasing the prop only calls Show on
            // them. The index is checked again each time in case a call shortens the list.
            const auto& live = data->m_SkillObjectElement->SkillObjects();
            for (size_t i = live.size(); i > 0; --i)
                if (i <= live.size() && live[i - 1]->type == SkillObjectType::Drill)
                    static_cast<DrillSkill*>(live[i - 1])->Show();
            SkillPanel::CloseForRelease();
            data->TransitionState("playing");
            isReleasing = false;
            return true;
        }
    }
    return false;
}

void SkillElement::LogicStep() {
    if (m_Step == Step::None) return;
    // A wait of 3 runs its step on the third tick. Once the count is 0 the step runs on every
    // tick, which is how RocketsFlying keeps checking.
    if (m_Wait > 0 && --m_Wait > 0) return;
    GameData* data = playerData;
    switch (m_Step) {
        case Step::RocketGap: {
            BaseBall* target = m_Pending;
            // Cleared before the launch: from then on the ball is the rocket's, and a later
            // Release must not give it back.
            m_Pending = nullptr;
            if (target && !target->m_IsKilled && target->isSpriteSelect) LaunchRocket(target, m_Rocket);
            // Counts the attempt even when the ball was lost during the gap, so kMaxRockets limits
            // the attempts and not the rockets launched.
            ++m_Rocket;
            NextRocket();
            return;
        }
        case Step::RocketsTail:
            // After its one-frame wait the tail becomes the polling step and makes its first check
            // on the same tick.
            m_Step = Step::RocketsFlying;
            [[fallthrough]];
        case Step::RocketsFlying:
            if (data->m_SkillObjectElement->HasSkillObject(SkillObjectType::RocketPropFly)) return;
            // The speed buff is lifted only once no rocket of this kind is left.
            data->m_BuffElement->RemoveBuffByType(BuffType::BallSpeedInfinite, false);
            Finish();
            return;
        case Step::HammerSwing:
            SwingHammer();
            data->TransitionState("playing");
            if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
            EffectManager::Instance().Play(10016, {touchPos.x, touchPos.y, 0});
            data->m_ClearElement->CircleClear({touchPos.x, touchPos.y}, kHammerRadius, ClearType::Prop,
                                              ClearAudioType::None, BallStyle::None, true);
            // The prop stays busy through the rest, so the hammer can be seen going back before
            // Finish removes it and another prop may start.
            Wait(Step::HammerRest, kHammerRestFrames);
            return;
        case Step::HammerRest:
            Finish();
            return;
        case Step::None:
            return;
    }
}
