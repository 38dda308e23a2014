/*
 * Carries a pooled ball from its placing on a track to its return to the pool. Init ties it to a
 * path, InitData gives it a description and attachments, and Awake applies the stored layer, mask
 * and collider settings once the model exists. A life machine and a move machine then run side by
 * side, life first in each phase. OnClear decides whether a hit is absorbed or sends the ball to
 * "died", and Release undoes the links, flags and attachments for the next use. The description in
 * vo, the attachment pointers and the chain's list of gaps have to agree throughout, so changes go
 * through the setters.
 */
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
#include "level/balls/covers/ExtraObstacleBase.h"
#include "level/balls/marks/BallMarkAim.h"
#include "level/balls/marks/BallMarkLight.h"
#include "level/balls/props/ExtraProp.h"
#include "level/balls/props/SpecialCollect.h"
#include "level/chain/Chain.h"
#include "level/elements/EnergyElement.h"
#include "level/track/Path.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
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

// Setters called before the model is loaded only store their value, so the last lines apply those
// values again. A prefab without a "model" child ends up with no collider and no animation, and
// the handle checks elsewhere allow for that.
void BaseBall::Awake() {
    if (plat::Transform* t = transform.Get()) {
        if (plat::Transform* model = t->Find("model")) {
            modelTrans = MakeTransformHandle(model);
            collider = plat::MakeHandle(model->gameObject()->GetComponent<plat::BoxCollider2D>());
            // The shooter's aim line stops at whatever its ray finds with this tag.
            if (collider.Get()) model->gameObject()->SetTag("Ball");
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
    // Runs before ownerPath is replaced, so it clears the gap on the path the ball is leaving.
    // After Release that pointer is null and only the flag changes.
    SetIsBreak(false);
    playerData = playerData_;
    ownerPath = ownerPath_;
    progress = extraTime;
    beClearOnce = false;
    // The hook without arguments comes last so that it finds the path, the progress and the flags
    // already set.
    Init();
}

void BaseBall::InitData(const BallVo& vo_) {
    // Attachments of an earlier life go first (with their layers and timers); the new
    // description brings its own.
    ReleaseAttachments();
    // Has to stand between the release and the setters. An attachment letting go writes None into
    // vo and would wipe the new description, while SetExtraObstacle reads the new style to decide
    // whether a cover is allowed.
    vo = vo_;
    SetExtraObstacle(vo.extraObstacleType, true, 0);
    SetSpecialCollect(vo.specialCollectType);
    // A pooled ball usually has its name already; a long name copied again would allocate.
    const std::string_view wanted =
        vo.name.empty() ? std::string_view(ClassName()) : std::string_view(vo.name);
    const plat::GameObject* go = GetGameObjectRaw();
    if (!go || go->name() != wanted) SetName(std::string(wanted));
    OnInitData();
    // A ball that is not loaded yet is drawn by Awake instead.
    if (IsLoaded()) DrawBall();
}

void BaseBall::InitData(BallStyle style, BallStyle clearStyle, ExtraObstacleType extraObstacleType,
                        SpecialCollectType specialCollectType, BallParams extraParams, BallStyle variantStyle,
                        BallStyle variantClearStyle, BallParams variantExtraParams) {
    // Starts from a copy so that fields without a parameter, such as the name, are kept. The copy
    // also keeps the values out of reach of ReleaseAttachments, which can change vo while the new
    // description is being applied.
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
    // The list is shared by all balls and gains one entry per kind and state, so the scan stays
    // short.
    logged.emplace_back(std::string(kind), std::string(state));
    plat::Debug::LogError(std::string(kind) + " (style " + std::to_string(static_cast<int>(Style())) +
                          ") has no life state \"" + std::string(state) + "\"; it stays where it is");
    return false;
}

// A request for a life state this kind lacks is dropped, and the caller is not told; code that
// depends on the change has to ask HasState itself.
void BaseBall::TransitionState(std::string_view state, const StateArgs& args) {
    if (!HasState(state)) return;
    stateMachine.TransitionState(state, args);
}

// Unlike life states, move states are passed on without a check that the ball has them.
void BaseBall::TransitionMoveState(std::string_view state, const StateArgs& args) {
    moveStateMachine.TransitionState(state, args);
}

// None only forgets the cover and does not return it to its pool. To take one off, release the
// cover, which then reports back here.
void BaseBall::SetExtraObstacle(ExtraObstacleType type, bool isBase, float angle, const StateArgs& args) {
    if (type == ExtraObstacleType::None) {
        // The cover let go of the ball (it released itself) or was taken off.
        extraObstacle = nullptr;
        vo.extraObstacleType = ExtraObstacleType::None;
        RefreshExtraObstacle();
        return;
    }
    // A cover is never replaced by another one, and only colour balls carry covers.
    if (extraObstacle && extraObstacle->type != ExtraObstacleType::None) return;
    const int style = static_cast<int>(Style());
    // Piece 153 of the fish fossil, for example, is outside 0 to 99 and gets no cover.
    if (style < 0 || style > 99) return;
    ExtraObstacleBase* cover = ExtraObstacleBase::FromPool(type);
    if (!cover) {
        // The pool had nothing for this type, so the description is put back in line with a ball
        // that has no cover.
        vo.extraObstacleType = ExtraObstacleType::None;
        return;
    }
    vo.extraObstacleType = type;
    extraObstacle = cover;
    cover->layer = layer + 1;
    cover->InitData(this, type, isBase, angle, args);
    cover->SetMask(isMask);
    RefreshExtraObstacle();
}

// Follows the rules of SetExtraObstacle: None only drops the pointer, a prop already held wins
// over a new one, and styles outside 0 to 99 are refused.
void BaseBall::SetExtraProp(ExtraPropType type) {
    Log::I("附加道具 = ", ExtraPropName(type));
    if (type == ExtraPropType::None) {
        extraProp = nullptr;
        vo.extraPropType = ExtraPropType::None;
        RefreshExtraProp();
        return;
    }
    if (extraProp && extraProp->type != ExtraPropType::None) return;
    const int style = static_cast<int>(Style());
    if (style < 0 || style > 99) return;
    vo.extraPropType = type;
    extraProp = ObjectPool<ExtraProp>::Get();
    RefreshExtraProp();
    extraProp->InitData(this, type, layer + 2);
    extraProp->SetMask(isMask);
}

// There is no style limit here, so kinds that may not carry a cover or a prop can still hold a
// collectible.
void BaseBall::SetSpecialCollect(SpecialCollectType type) {
    Log::I("特殊收集物 = ", SpecialCollectName(type));
    if (type == SpecialCollectType::None) {
        specialCollect = nullptr;
        vo.specialCollectType = SpecialCollectType::None;
        return;
    }
    if (specialCollect && specialCollect->type != SpecialCollectType::None) return;
    vo.specialCollectType = type;
    specialCollect = ObjectPool<SpecialCollect>::Get();
    RefreshSpecialCollect();
    specialCollect->InitData(this, type, layer + 1);
    specialCollect->SetMask(isMask);
}

void BaseBall::ReleaseAttachments() {
    // Each releases itself into its pool and lets go of this ball.
    if (ExtraProp* p = extraProp) p->Release();
    if (SpecialCollect* c = specialCollect) c->Release();
    if (ExtraObstacleBase* o = extraObstacle) o->Release();
    // Cleared here as well, so that the result does not depend on each attachment having reported
    // back.
    extraProp = nullptr;
    specialCollect = nullptr;
    extraObstacle = nullptr;
}

void BaseBall::SetMark(BallMarkType type) {
    // Going from Aim to Light takes two calls: a new type is ignored while a mark is on, and only
    // None takes it off.
    if (mark && mark->type != BallMarkType::None && type != BallMarkType::None) return;
    // Taking the mark off releases it, so no reticle stays behind over an empty spot.
    if (BallMarkBase* old = mark) {
        // The pointer goes first, so a call back into SetMark during the release finds no mark and
        // cannot release it twice.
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

// Ends in one of three ways: nothing happens when both styles already match, the ball is redressed
// in place when both styles share a prefab, or another ball takes its place and this one dies.
// After the third, a caller still holding this pointer has a ball that is no longer in the chain.
// Cover, prop and collectible do not pass to the new ball.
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
    // The new ball is already tied to the path when it takes over the place, and progress and
    // position are copied while this one still holds them.
    ownerPath->GetChain()->Replace(this, ball);
    ball->SetLocalPosition(m_LogicPosition);
    ball->SetProgress(progress);
    ball->lastProgress = lastProgress;
    // Placed here rather than through the state's argument: a position does not fit a state
    // argument's own storage, and this runs in logic frames (sand storms).
    ball->m_LastPosition = ball->m_LogicPosition = m_LogicPosition;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    // Init has set this to false, so it can only be carried over afterwards.
    ball->beClearOnce = beClearOnce;
    // Last, because dying may reset the fields that were copied above.
    TransitionState("died");
}

// Always takes a new ball, even where SetStyle would only redress the old one, and returns it.
// Null means nothing was replaced and oldBall lives on. Unlike SetStyle it also works off a track,
// where the chain step is skipped, and it does not carry beClearOnce over.
BaseBall* BaseBall::GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall) {
    if (!oldBall) return nullptr;
    BaseBall* ball = UtilsCore::GetBallObj(style);
    if (!ball) return nullptr;
    if (oldBall->playerData) ball->SetParent(oldBall->playerData->BallRoot(), false);
    ball->SetLocalPosition(oldBall->LocalPosition());
    ball->Init(oldBall->playerData, oldBall->ownerPath, 0);
    ball->InitData(style, clearStyle, ExtraObstacleType::None, SpecialCollectType::None, nullptr,
                   BallStyle::None, BallStyle::None, nullptr);
    // The last ball of a chain has no next and the first no prev. Both cases are only logged and
    // the replacement goes on.
    if (!oldBall->next) Log::E("111");
    if (!oldBall->prev) Log::E("222");
    if (oldBall->ownerPath) oldBall->ownerPath->GetChain()->Replace(oldBall, ball);
    ball->SetProgress(oldBall->progress);
    ball->lastProgress = oldBall->lastProgress;
    // The old ball's position is set directly (a position carried in the state's arguments
    // would be copied to the heap).
    ball->m_LastPosition = ball->m_LogicPosition = oldBall->m_LogicPosition;
    ball->TransitionState("going");
    ball->TransitionMoveState("normal");
    ball->RefreshLayer();
    oldBall->TransitionState("died");
    return ball;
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
    // Tested after both machines have run, since a clear started in them can take the prop or the
    // cover off within this same tick.
    if (extraProp) extraProp->UpdateLogic();
    if (extraObstacle) extraObstacle->UpdateLogic();
}

void BaseBall::LateUpdateLogic() {
    stateMachine.LateUpdate();
    moveStateMachine.LateUpdate();
}

void BaseBall::Release() {
    // A ball alone in its chain has no neighbours, so it is recognised by being the head. A ball
    // that was taken out earlier meets none of the three tests and is not deleted twice.
    if (ownerPath && (prev || next || ownerPath->GetChain()->Head() == this))
        ownerPath->GetChain()->DeleteNode(this);
    next = nullptr;
    prev = nullptr;
    // Needs ownerPath, which is dropped further down: with a null path the chain would keep
    // listing a gap at a pooled ball.
    SetIsBreak(false);
    isSpriteSelect = isButterflySelect = isDyeSelect = isColorSelect = false;
    isAllSuck = isFirstTarget = isEnterWormhole = isMask = isGrab = false;
    progress = lastProgress = 0;
    layer = 0;
    delayBomb = 0;
    clearLockCount = 0;
    surplusClear = 1;
    spaceProgress.reset();
    // Leaving the move state runs its OnExit while the ball still has its path, and the next user
    // starts from "normal".
    TransitionMoveState("normal");
    for (auto* r : {spriteRenderer.Get(), shadowRenderer.Get()})
        if (r) r->maskInteraction = plat::SpriteMaskInteraction::None;
    ReleaseAttachments();
    SetMark(BallMarkType::None);
    if (plat::Transform* m = modelTrans.Get()) {
        m->SetLocalScale({1, 1, 1});
        m->SetLocalEulerAngles({0, 0, 0});
    }
    if (IsLoaded()) SetGrey(false);
    ownerPath = nullptr;
    // StateMoveSuck reads this right after a merge to learn that a ball it still points to is
    // gone. It stays true until the next Init.
    m_IsKilled = true;
    SetColliderEnabled(false);
    // Renamed only when its name changed: a long class name copied again would allocate.
    if (const plat::GameObject* go = GetGameObjectRaw(); !go || go->name() != ClassName())
        SetName(std::string(ClassName()));
}

// Layers stack around the ball's own. At layer 10 the shadow is drawn at 9, the ball at 10, a
// cover or collectible at 11, and a prop or mark at 12, so neighbouring values are not free for
// other uses.
void BaseBall::DrawLayer() {
    if (auto* r = spriteRenderer.Get()) r->sortingOrder = layer;
    if (auto* s = shadowRenderer.Get()) s->sortingOrder = layer - 1;
    m_DrawnLayer = layer;
    m_DrawnSprite = spriteRenderer;
    m_DrawnShadow = shadowRenderer;
    m_DrawnSpriteToken = spriteRenderer.Token().get();
    m_DrawnShadowToken = shadowRenderer.Token().get();
}

// There is no null test, so it may only be called while a mark is on.
void BaseBall::MarkLayer() {
    mark->SetLayer(layer + 2);
}

// Before loading only the flag is kept, and Awake calls this again with it.
void BaseBall::SetMask(bool isMask_) {
    isMask = isMask_;
    if (!IsLoaded()) return;
    auto mode = isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
    if (auto* r = spriteRenderer.Get()) r->maskInteraction = mode;
    if (auto* s = shadowRenderer.Get()) s->maskInteraction = mode;
}

void BaseBall::OnClear(ClearType clearType, int index, ClearAudioType /*audioType*/) {
    // These two types pass through the cover and the style list below: the cover still gets its
    // hit, but it cannot save the ball.
    if (clearType == ClearType::Stone || clearType == ClearType::Result) {
        BreakCoverLayer(clearType);
    } else {
        switch (Style()) {
            case BallStyle::Stone:
            case BallStyle::DonutBall:
            case BallStyle::BreadBall:
            case BallStyle::CakeBall:
            case BallStyle::OreoBall:
            case BallStyle::OreoOneBall:
            case BallStyle::DesertStone:
                // These leave their chain only by their own rules.
                BreakCoverLayer(clearType);
                // Returns the ball to its normal life and skips everything below: no energy, no
                // event, and it keeps its place in the chain.
                TransitionState("going");
                return;
            default:
                break;
        }
        // The type is read first: the cover may release itself in its own clear.
        const ExtraObstacleType cover = GetExtraObstacleType();
        BreakCoverLayer(clearType);
        // One hit is spent on the cover. An Impact on a ball under Ice calls the ice's OnClear and
        // puts the ball back to "going"; once the cover is gone, the next hit gets past this
        // point. Cover types not listed here are hit too, but the ball is cleared along with them.
        switch (cover) {
            case ExtraObstacleType::VineOneLayer:
            case ExtraObstacleType::VineTowLayer:
            case ExtraObstacleType::Snow:
            case ExtraObstacleType::ChainOneLayer:
            case ExtraObstacleType::ChainTowLayer:
            case ExtraObstacleType::Ice:
            case ExtraObstacleType::CandyPaper:
            case ExtraObstacleType::Cobweb:
                TransitionState("going");
                return;
            default:
                break;
        }
    }
    if (clearType != ClearType::Result)
        if (ExtraProp* p = extraProp) {
            // Detached before its own clear runs, so a prop whose effect comes back to this ball
            // is not set off again. A Result clear leaves the prop unused.
            extraProp = nullptr;
            vo.extraPropType = ExtraPropType::None;
            p->OnClear();
        }
    if (SpecialCollect* c = specialCollect) c->OnClear();
    if (clearType != ClearType::Result && playerData && playerData->m_EnergyElement)
        playerData->m_EnergyElement->CollectEnergy(m_LogicPosition, index, PopTextType::Normal);
    // With Stone the ball is not taken out of the chain here, though it still goes on to the event
    // and the state change.
    if (clearType != ClearType::Stone && ownerPath) ownerPath->GetChain()->ClearBall(this);
    // Sent before "died", while style, position, frame and angle are still those of the cleared
    // ball.
    TypeEventSystem::Send(EventType::ClearBall{clearType, Style(), ClearStyle(),
                                               plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                               SpriteIndex(), modelEulerAngles.z});
    // A hatching egg has already left the chain and sent its event by now; only the change to
    // "died" is held back, except at the Result clear.
    if (Style() == BallStyle::DinosaurEgg && clearType != ClearType::Result) return;
    TransitionState("died");
}

void BaseBall::BreakCoverLayer(ClearType clearType) {
    if (ExtraObstacleBase* cover = extraObstacle) cover->OnClear(clearType);
}

// Use this where the picture should follow. Writing progress directly, as the suck and kickback
// states do, does not turn the animation.
void BaseBall::SetProgress(float p) {
    progress = p;
    // Rolling kinds turn their frames with the distance travelled.
    if (SpriteAnimation* a = spriteAnimation.Get()) a->SetProgress(p);
}

// The flag and the chain's list of gaps change together here, so isBreak should not be written
// directly. Init and Release pass false without looking at the old value, which means RemoveBreak
// also gets balls that were never listed. Off a track only the flag changes.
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

void BaseBall::SetColor(plat::Color c) {
    if (auto* r = spriteRenderer.Get()) r->color = c;
}

// Gives 0 without an animation, which a caller cannot tell from the first frame.
int BaseBall::SpriteIndex() const {
    const SpriteAnimation* a = spriteAnimation.Get();
    return a ? a->SpriteIndex() : 0;
}

// An attachment that is held but reports None counts as absent, here and in the setters, which
// then let a new one take its place.
ExtraPropType BaseBall::GetExtraPropType() const {
    return extraProp ? extraProp->type : ExtraPropType::None;
}
SpecialCollectType BaseBall::GetSpecialCollectType() const {
    return specialCollect ? specialCollect->type : SpecialCollectType::None;
}
ExtraObstacleType BaseBall::GetExtraObstacleType() const {
    return extraObstacle ? extraObstacle->type : ExtraObstacleType::None;
}
BallMarkType BaseBall::GetBallMarkType() const {
    return mark ? mark->type : BallMarkType::None;
}
