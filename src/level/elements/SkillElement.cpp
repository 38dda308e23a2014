#include "level/elements/SkillElement.h"

#include <algorithm>
#include <cmath>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DifficultyControl.h"
#include "app/GameEventStatistics.h"
#include "app/QVCResUseTo.h"
#include "app/QuvaneSDK.h"
#include "app/configs/AssetConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "shooter/skills/DrillSkill.h"
#include "shooter/skills/SkillObject.h"

namespace {
constexpr int kFrozenBuff = 10005;
constexpr int kColorBombBuff = 10022;
// The design's UI root is 1080 x 1920; the colour-bomb rockets start on its bottom edge.
constexpr float kUiHeight = 1920;
// TODO(GameWindowProp): where the hammer button stands (GameWindow::GetHammerVector3, once
// the prop buttons are laid out by their items).
const plat::Vector3 kHammerButton{300, -800, 0};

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
}  // namespace

SkillElement::SkillElement(GameData* playerData_) : BaseElement(playerData_), m_Picker(playerData_) {
    m_Events.Add(TypeEventSystem::Register<EventType::GameOver>(this, &SkillElement::GameOverCallback));
}

void SkillElement::GameOverCallback(const EventType::GameOver&) {
    // The level is decided: a prop still playing its effect stops, and a ball it reserved for a
    // rocket not yet made is free again.
    plat::Routines::Stop(m_Routine);
    m_Routine = {};
    if (m_Pending && !m_Pending->m_IsKilled) TargetPicker::Unreserve(m_Pending);
    m_Pending = nullptr;
    isReleasing = false;
}

SkillElement::~SkillElement() {
    plat::Routines::Stop(m_Routine);
}

void SkillElement::Release() {
    plat::Routines::Stop(m_Routine);
    m_Routine = {};
    if (m_Pending && !m_Pending->m_IsKilled) TargetPicker::Unreserve(m_Pending);
    m_Pending = nullptr;
    isReleasing = false;
}

void SkillElement::EnterSkillRelease(SkillType skillType_, bool isFree_) {
    if (!playerData->IsPlaying()) return;
    playerData->TransitionState("skill", StateArgs{skillType_, isFree_});
}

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
    for (size_t i = live.size(); i > 0; --i)
        if (i <= live.size() && live[i - 1]->type == SkillObjectType::Drill) live[i - 1]->Release();
    moveState = true;
    if (playerData->StateEquals("skill")) playerData->TransitionState("playing");
}

BaseBall* SkillElement::NewSelectTargetBall(bool isTarget, BallStyle targetBallType) {
    return m_Picker.NewSelectTargetBall(isTarget, targetBallType);
}

void SkillElement::ReleaseSkill(SkillType skillType_, plat::Vector3 touchPos_, bool isFree_) {
    if (isReleasing) return;
    skillType = skillType_;
    touchPos = touchPos_;
    isFree = isFree_;
    moveState = true;
    GameRoot* root = GameRoot::Instance();
    if (!root) {
        Log::E("没有关卡场景，道具无法释放");
        return;
    }
    plat::Routines::Stop(m_Routine);
    m_Routine = plat::Routines::Start(root, ReleaseRoutine());
}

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

plat::Routine SkillElement::ReleaseRoutine() {
    GameData* data = playerData;
    // TODO(GameRoot): screen to level coordinates; touch points arrive in level units here.
    const plat::Vector3 hit = touchPos;
    switch (skillType) {
        case SkillType::PaintBucket: {
            if (!Spend()) co_return;
            isReleasing = true;
            EffectManager::Instance().Play(10081, plat::Vector3{0, 0, 0});
            data->TransitionState("playing");
            TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::Static});
            SoundManager::PlayAudioEffect("Frozen");
            data->m_BuffElement->AddBuff(kFrozenBuff);
            Statistics();
            isReleasing = false;
            co_return;
        }
        case SkillType::ColorBomb: {
            if (!NewSelectTargetBall(true, BallStyle::None)) {
                data->TransitionState("playing");
                co_return;
            }
            if (!Spend()) co_return;
            isReleasing = true;
            Statistics();
            data->m_BuffElement->AddBuff(kColorBombBuff);
            for (int i = 0; i < kMaxRockets; ++i) {
                BaseBall* target = NewSelectTargetBall(false, BallStyle::None);
                if (!target) break;
                if (i > 0) {
                    // Reserved while it waits for its rocket; given back if the level ends meanwhile.
                    m_Pending = target;
                    co_await plat::WaitSeconds(0.0835f);
                    m_Pending = nullptr;
                    if (target->m_IsKilled || !target->isSpriteSelect) continue;
                }
                const int x = GameData::g_Random.Range(-400, 400);
                // TODO(SoundManager): the unseeded pick of "PropRocket01" or "PropRocket02".
                if (i % 2 == 1) SoundManager::PlayAudioEffect("PropRocket01");
                SkillObject* rocket = data->m_SkillObjectElement->Create(
                    SkillObjectType::RocketPropFly,
                    {target, plat::Vector3{static_cast<float>(x), -0.5f * kUiHeight, 0}, -1});
                // A rocket that could not be made gives its ball back for the next pick.
                if (!rocket) TargetPicker::Unreserve(target);
                target->SetMark(BallMarkType::Aim);
            }
            co_await plat::WaitSeconds(0.0167f);
            co_await plat::WaitUntil([data] {
                return !data->m_SkillObjectElement->HasSkillObject(SkillObjectType::RocketPropFly);
            });
            data->m_BuffElement->RemoveBuffByType(BuffType::BallSpeedInfinite, false);
            isReleasing = false;
            co_return;
        }
        case SkillType::Hammer: {
            // TODO(QV_Adaptation): the hit point is lowered by the game-UI anchor's world y.
            const plat::Vector2 at{hit.x, hit.y};
            // TODO(BaseAdornment): a scene object within reach also takes the blow.
            if (!data->m_ClearElement->CircleClearHasBall(at, kHammerRadius)) co_return;
            if (!Spend()) co_return;
            isReleasing = true;
            Statistics();
            // TODO(SkillPanel): the panel closes here.
            const float dx = hit.x - kHammerButton.x, dy = hit.y - kHammerButton.y;
            const float t = std::clamp(std::sqrt(dx * dx + dy * dy) / 3000.0f, 0.4f, 0.5f);
            // TODO(EffectManager): the hammer (effect 10015) flies from its button and swings.
            SoundManager::PlayAudioEffect("PropHammer");
            co_await plat::WaitSeconds(t + 0.1f);
            data->TransitionState("playing");
            // TODO(GameRoot): the camera shake; TODO(EffectManager): effect 10016 at the blow.
            data->m_ClearElement->CircleClear(at, kHammerRadius, ClearType::Prop, ClearAudioType::None,
                                              BallStyle::None, true);
            co_await plat::WaitSeconds(0.4f);
            co_await plat::WaitSeconds(0.5f);
            isReleasing = false;
            co_return;
        }
        case SkillType::Drill: {
            if (!Spend()) co_return;
            if (LevelManager::Instance().playingLevelType == LevelType::Theme) Statistics();
            const auto& live = data->m_SkillObjectElement->SkillObjects();
            for (size_t i = live.size(); i > 0; --i)
                if (i <= live.size() && live[i - 1]->type == SkillObjectType::Drill)
                    static_cast<DrillSkill*>(live[i - 1])->Show();
            // TODO(SkillPanel): the panel closes here.
            data->TransitionState("playing");
            isReleasing = false;
            co_return;
        }
    }
    isReleasing = false;
}
