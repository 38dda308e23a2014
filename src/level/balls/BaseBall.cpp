#include "level/balls/BaseBall.h"

#include <utility>
#include <vector>

#include "actors/adornments/SceneSnow.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/PopTextManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/marks/BallMarkAim.h"
#include "level/balls/marks/BallMarkLight.h"
#include "level/chain/Chain.h"
#include "level/elements/EnergyElement.h"
#include "level/track/Path.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "ui/SpriteAnimation.h"

namespace {
const char* ExtraPropName(ExtraPropType t) {
    switch (t) {
        case ExtraPropType::Slow:
            return "Slow";
        case ExtraPropType::Stop:
            return "Stop";
        case ExtraPropType::Back:
            return "Back";
        case ExtraPropType::Bomb:
            return "Bomb";
        default:
            return "None";
    }
}
const char* SpecialCollectName(SpecialCollectType t) {
    return t == SpecialCollectType::Snowflake ? "Snowflake" : "None";
}
}  // namespace

BaseBall::BaseBall() {
    m_TweenDisLimit = 82;
}

BaseBall::~BaseBall() {
    StateGoing::Forget(this);
}

void BaseBall::OnCreate() {
    InitStateMachine();
}

void BaseBall::InitStateMachine() {
    AddBaseBallStates(this);
}

void BaseBall::Awake() {
    if (plat::Transform* t = transform.Get()) {
        if (plat::Transform* model = t->Find("model")) {
            modelTrans = MakeTransformHandle(model);
            collider = plat::MakeHandle(model->gameObject()->GetComponent<plat::BoxCollider2D>());
            spriteAnimation = plat::MakeHandle(model->gameObject()->GetComponent<SpriteAnimation>());
        }
        if (plat::Transform* shadow = t->Find("shadow"))
            shadowRenderer = plat::MakeHandle(shadow->gameObject()->GetComponent<plat::SpriteRenderer>());
    }
    if (auto* c = collider.Get()) c->SetEnabled(colliderEnabled);
    DrawBall();
    SetLayer(layer);
    SetMask(isMask);
}

void BaseBall::Init(GameData* playerData_, Path* ownerPath_, float extraTime) {
    m_IsKilled = false;
    SetIsBreak(false);
    playerData = playerData_;
    ownerPath = ownerPath_;
    progress = extraTime;
    beClearOnce = false;
    Init();
}

void BaseBall::InitData(const BallVo& vo_) {
    vo = vo_;
    // Attachments of an earlier life go first; the new description brings its own.
    extraProp = nullptr;
    extraObstacle = nullptr;
    m_AttachedProp = ExtraPropType::None;
    m_AttachedObstacle = ExtraObstacleType::None;
    SetExtraObstacle(vo.extraObstacleType, true, 0);
    SetSpecialCollect(vo.specialCollectType);
    SetName(vo.name.empty() ? std::string(ClassName()) : vo.name);
    OnInitData();
    if (IsLoaded()) DrawBall();
}

void BaseBall::InitData(BallStyle style, BallStyle clearStyle, ExtraObstacleType extraObstacleType,
                        SpecialCollectType specialCollectType, BallParams extraParams, BallStyle variantStyle,
                        BallStyle variantClearStyle, BallParams variantExtraParams) {
    BallVo v = vo;
    v.style = style;
    v.clearStyle = clearStyle;
    v.extraObstacleType = extraObstacleType;
    v.specialCollectType = specialCollectType;
    v.extraParams = std::move(extraParams);
    v.variantStyle = variantStyle;
    v.variantClearStyle = variantClearStyle;
    v.variantExtraParams = std::move(variantExtraParams);
    InitData(v);
}

void BaseBall::InitModel() {
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalPosition({0, 0, 0});
}

bool BaseBall::HasState(std::string_view state) const {
    if (stateMachine.GetState(state)) return true;
    // A kind that lacks a state stays where it is, logged once per kind and state; compared in
    // parts, so a kind asking again every frame neither floods the log nor allocates.
    static std::vector<std::pair<std::string, std::string>> logged;
    const std::string_view kind = ClassName();
    for (const auto& [k, st] : logged)
        if (k == kind && st == state) return false;
    logged.emplace_back(std::string(kind), std::string(state));
    plat::Debug::LogError(std::string(kind) + " (style " + std::to_string(static_cast<int>(Style())) +
                          ") has no life state \"" + std::string(state) + "\"; it stays where it is");
    return false;
}

void BaseBall::TransitionState(std::string_view state, const StateArgs& args) {
    if (!HasState(state)) return;
    stateMachine.TransitionState(state, args);
}

void BaseBall::TransitionMoveState(std::string_view state, const StateArgs& args) {
    moveStateMachine.TransitionState(state, args);
}

bool BaseBall::StateEquals(std::string_view state) const {
    return stateMachine.StateEquals(state);
}

bool BaseBall::MoveStateEquals(std::string_view state) const {
    return moveStateMachine.StateEquals(state);
}

StateBase* BaseBall::GetMoveState(std::string_view state) const {
    return moveStateMachine.StateEquals(state) ? moveStateMachine.CurState() : nullptr;
}

void BaseBall::SetExtraObstacle(ExtraObstacleType type, bool /*isBase*/, float /*angle*/,
                                const StateArgs& /*args*/) {
    // A cover is never replaced by another one, and only colour balls carry covers.
    if (m_AttachedObstacle != ExtraObstacleType::None && type != ExtraObstacleType::None) return;
    if (static_cast<int>(Style()) > 99) return;
    vo.extraObstacleType = type;
    // TODO(ExtraObstacleBase): take the cover object of this type from its pool and initialise it;
    // until the covers exist only the type is attached (the queries and the ball supply read it).
    extraObstacle = nullptr;
    m_AttachedObstacle =
        static_cast<int>(type) >= 0 && static_cast<int>(type) <= 8 ? type : ExtraObstacleType::None;
    RefreshExtraObstacle();
}

void BaseBall::SetExtraProp(ExtraPropType type) {
    Log::I("附加道具 = ", ExtraPropName(type));
    if (m_AttachedProp != ExtraPropType::None && type != ExtraPropType::None) return;
    if (static_cast<int>(Style()) > 99) return;
    vo.extraPropType = type;
    // TODO(ExtraProp): take the timed prop object from its pool (sorting layer + 2); until the props
    // exist only the type is attached.
    extraProp = nullptr;
    m_AttachedProp = type;
    RefreshExtraProp();
}

void BaseBall::SetSpecialCollect(SpecialCollectType type) {
    Log::I("特殊收集物 = ", SpecialCollectName(type));
    if (m_AttachedCollect != SpecialCollectType::None && type != SpecialCollectType::None) return;
    vo.specialCollectType = type;
    // TODO(SpecialCollect): take the collectable from its pool (sorting layer + 1); until the
    // collectables exist only the type is attached.
    specialCollect = nullptr;
    m_AttachedCollect = type;
    if (type != SpecialCollectType::None) RefreshSpecialCollect();
}

void BaseBall::SetMark(BallMarkType type) {
    if (mark && mark->type != BallMarkType::None && type != BallMarkType::None) return;
    // Taking the mark off releases it, so no reticle stays behind over an empty spot.
    if (BallMarkBase* old = mark) {
        mark = nullptr;
        old->Release();
    }
    switch (type) {
        case BallMarkType::Aim:
            mark = ObjectPool<BallMarkAim>::Get();
            break;
        case BallMarkType::Light:
            mark = ObjectPool<BallMarkLight>::Get();
            break;
        default:
            return;
    }
    mark->InitData(this, type);
    if (IsLoaded()) {
        mark->SetParent(transform.Get(), false);
        mark->SetLocalPosition(plat::Vector3{0, 0, 0});
    }
}

void BaseBall::SetStyle(BallStyle style, BallStyle clearStyle) {
    if (style == Style() && clearStyle == ClearStyle()) return;
    if (UtilsCore::IsUseSamePrefab(Style(), style)) {
        vo.style = style;
        vo.clearStyle = clearStyle;
        RefreshSkin();
        return;
    }
    // A ball off any track has no place to hand over: nothing is taken from a pool for it.
    if (!ownerPath) {
        plat::Debug::LogError("SetStyle: a " + std::string(ClassName()) +
                              " off any track cannot become style " +
                              std::to_string(static_cast<int>(style)));
        return;
    }
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return;
    if (playerData) ball->SetParent(playerData->BallRoot(), false);
    ball->Init(playerData, ownerPath, 0);
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                   BallStyle::None, BallStyle::None, nullptr);
    ownerPath->GetChain()->Replace(this, ball);
    ball->SetLocalPosition(m_LogicPosition);
    ball->SetProgress(progress);
    ball->lastProgress = lastProgress;
    ball->TransitionState("going", BallArgs::One(m_LogicPosition));
    ball->TransitionMoveState("normal");
    ball->beClearOnce = beClearOnce;
    TransitionState("died");
}

void BaseBall::GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall) {
    if (!oldBall) return;
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return;
    if (oldBall->playerData) ball->SetParent(oldBall->playerData->BallRoot(), false);
    ball->SetLocalPosition(oldBall->LocalPosition());
    ball->Init(oldBall->playerData, oldBall->ownerPath, 0);
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                   BallStyle::None, BallStyle::None, nullptr);
    if (!oldBall->next) Log::E("111");
    if (!oldBall->prev) Log::E("222");
    if (oldBall->ownerPath) oldBall->ownerPath->GetChain()->Replace(oldBall, ball);
    ball->SetProgress(oldBall->progress);
    ball->lastProgress = oldBall->lastProgress;
    ball->TransitionState("going", BallArgs::One(oldBall->m_LogicPosition));
    ball->TransitionMoveState("normal");
    ball->RefreshLayer();
    oldBall->TransitionState("died");
}

void BaseBall::UpdateSkin() {
    isDyeSelect = false;
    DrawBall();
}

void BaseBall::PlayAnimation() {
    if (SpriteAnimation* a = spriteAnimation.Get()) a->Play();
}

void BaseBall::StopAnimation() {
    if (SpriteAnimation* a = spriteAnimation.Get()) a->Stop();
}

void BaseBall::EarlyUpdateLogic() {
    stateMachine.EarlyUpdate();
    moveStateMachine.EarlyUpdate();
}

void BaseBall::UpdateLogic() {
    stateMachine.Update();
    moveStateMachine.Update();
    // TODO(ExtraProp): the attached prop's lifetime and the cover's logic tick here once they exist.
}

void BaseBall::LateUpdateLogic() {
    stateMachine.LateUpdate();
    moveStateMachine.LateUpdate();
}

void BaseBall::Release() {
    if (ownerPath && (prev || next || ownerPath->GetChain()->Head() == this))
        ownerPath->GetChain()->DeleteNode(this);
    next = nullptr;
    prev = nullptr;
    SetIsBreak(false);
    isSpriteSelect = isButterflySelect = isDyeSelect = isColorSelect = false;
    isAllSuck = isFirstTarget = isEnterWormhole = isMask = isGrab = false;
    progress = lastProgress = 0;
    layer = 0;
    delayBomb = 0;
    clearLockCount = 0;
    surplusClear = 1;
    spaceProgress.reset();
    TransitionMoveState("normal");
    for (auto* r : {spriteRenderer.Get(), shadowRenderer.Get()})
        if (r) r->maskInteraction = plat::SpriteMaskInteraction::None;
    extraProp = nullptr;
    specialCollect = nullptr;
    extraObstacle = nullptr;
    SetMark(BallMarkType::None);
    m_AttachedProp = ExtraPropType::None;
    m_AttachedObstacle = ExtraObstacleType::None;
    m_AttachedCollect = SpecialCollectType::None;
    if (plat::Transform* m = modelTrans.Get()) {
        m->SetLocalScale({1, 1, 1});
        m->SetLocalEulerAngles({0, 0, 0});
    }
    if (IsLoaded()) SetGrey(false);
    ownerPath = nullptr;
    m_IsKilled = true;
    SetColliderEnabled(false);
    SetName(std::string(ClassName()));
}

void BaseBall::SetLayer(int layer_) {
    layer = layer_;
    if (!IsLoaded()) return;
    if (auto* r = spriteRenderer.Get()) r->sortingOrder = layer;
    if (auto* s = shadowRenderer.Get()) s->sortingOrder = layer - 1;
    if (mark) mark->SetLayer(layer + 2);
}

void BaseBall::SetMask(bool isMask_) {
    isMask = isMask_;
    if (!IsLoaded()) return;
    auto mode = isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
    if (auto* r = spriteRenderer.Get()) r->maskInteraction = mode;
    if (auto* s = shadowRenderer.Get()) s->maskInteraction = mode;
}

void BaseBall::OnClear(ClearType clearType, int index, ClearAudioType /*audioType*/) {
    const bool coverTakesHit = [&] {
        switch (GetExtraObstacleType()) {
            case ExtraObstacleType::VineOneLayer:
            case ExtraObstacleType::VineTowLayer:
            case ExtraObstacleType::Snow:
            case ExtraObstacleType::ChainOneLayer:
            case ExtraObstacleType::ChainTowLayer:
            case ExtraObstacleType::Ice:
            case ExtraObstacleType::CandyPaper:
            case ExtraObstacleType::Cobweb:
                return true;
            default:
                return false;
        }
    }();
    if (clearType != ClearType::Stone && clearType != ClearType::Result) {
        switch (Style()) {
            case BallStyle::Stone:
            case BallStyle::DonutBall:
            case BallStyle::BreadBall:
            case BallStyle::CakeBall:
            case BallStyle::OreoBall:
            case BallStyle::OreoOneBall:
            case BallStyle::DesertStone:
                // TODO(ExtraObstacleBase): hand the clear to the cover once covers exist.
                TransitionState("going");
                return;
            default:
                break;
        }
        if (coverTakesHit) {
            BreakCoverLayer(clearType);
            TransitionState("going");
            return;
        }
    }
    // TODO(ExtraProp): fire the attached prop's buff (not for Result clears) once props exist.
    if (m_AttachedProp != ExtraPropType::None) SetExtraProp(ExtraPropType::None);
    // TODO(SpecialCollect): count the collectable for the result element once collectables exist.
    if (m_AttachedCollect != SpecialCollectType::None) SetSpecialCollect(SpecialCollectType::None);
    if (clearType != ClearType::Result && playerData && playerData->m_EnergyElement)
        playerData->m_EnergyElement->CollectEnergy(m_LogicPosition, index, PopTextType::Normal);
    if (clearType != ClearType::Stone && ownerPath) ownerPath->GetChain()->ClearBall(this);
    TypeEventSystem::Send(EventType::ClearBall{clearType, Style(), ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               SpriteIndex(), modelEulerAngles.z});
    if (Style() == BallStyle::DinosaurEgg && clearType != ClearType::Result) return;
    TransitionState("died");
}

void BaseBall::BreakCoverLayer(ClearType clearType) {
    // TODO(ExtraObstacleBase): the cover objects (pictures, snow flights to a snowman, cobweb
    // spreading, butterflies) replace this; until then the layers are counted by the cover type.
    const ExtraObstacleType cover = m_AttachedObstacle;
    ExtraObstacleType left = ExtraObstacleType::None;
    int effect = 0;
    const char* sound = nullptr;
    switch (cover) {
        case ExtraObstacleType::VineTowLayer:
            left = ExtraObstacleType::VineOneLayer;
            [[fallthrough]];
        case ExtraObstacleType::VineOneLayer:
            effect = 10011;
            sound = "Match_vineball";
            break;
        case ExtraObstacleType::ChainTowLayer:
            left = ExtraObstacleType::ChainOneLayer;
            [[fallthrough]];
        case ExtraObstacleType::ChainOneLayer:
            effect = 10080;
            sound = "Match_chains";
            break;
        case ExtraObstacleType::Ice:
            effect = 10120;
            sound = "Match_iceball";
            break;
        case ExtraObstacleType::Snow:
            effect = 10057;
            sound = "Match_snow";
            SceneSnow::ClearSceneSnow(playerData, m_LogicPosition);
            break;
        case ExtraObstacleType::CandyPaper:
            if (static_cast<unsigned>(ClearStyle()) <= 6u) effect = 10160 + static_cast<int>(ClearStyle());
            sound = "Match_Candy";
            break;
        case ExtraObstacleType::Cobweb:
            if (clearType != ClearType::Result) {
                effect = 10675;
                sound = "Match_SpiderWeb";
            }
            break;
        default:
            return;
    }
    if (effect) EffectManager::Instance().Play(effect, m_LogicPosition);
    if (sound) SoundManager::PlayAudioEffect(sound);
    // A cover is never replaced by another one: the lower layer takes the place of the upper.
    m_AttachedObstacle = ExtraObstacleType::None;
    SetExtraObstacle(left);
}

void BaseBall::SetProgress(float p) {
    progress = p;
    // Rolling kinds turn their frames with the distance travelled.
    if (SpriteAnimation* a = spriteAnimation.Get()) a->SetProgress(p);
}

void BaseBall::SetIsBreak(bool value) {
    isBreak = value;
    if (!ownerPath) return;
    if (value)
        ownerPath->GetChain()->AddBreak(this);
    else
        ownerPath->GetChain()->RemoveBreak(this);
}

void BaseBall::SetColliderEnabled(bool on) {
    colliderEnabled = on;
    if (auto* c = collider.Get()) c->SetEnabled(on);
}

void BaseBall::SetModelEulerAngles(plat::Vector3 angles) {
    modelEulerAngles = angles;
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalEulerAngles(angles);
}

void BaseBall::SetColor(plat::Color c) {
    if (auto* r = spriteRenderer.Get()) r->color = c;
}

int BaseBall::SpriteIndex() const {
    const SpriteAnimation* a = spriteAnimation.Get();
    return a ? a->SpriteIndex() : 0;
}

ExtraPropType BaseBall::GetExtraPropType() const {
    return m_AttachedProp;
}
SpecialCollectType BaseBall::GetSpecialCollectType() const {
    return m_AttachedCollect;
}
ExtraObstacleType BaseBall::GetExtraObstacleType() const {
    return m_AttachedObstacle;
}
BallMarkType BaseBall::GetBallMarkType() const {
    return mark ? mark->type : BallMarkType::None;
}
