#pragma once
// Base of every ball of a level: chain balls, balls in the shooter's queue, shot balls in flight and
// loose balls rolling on their own. A ball kind is a subclass that overrides the virtual hooks; the
// base holds the description, the place on a track and in its chain, the life and move state
// machines, the sorting layer and mask, the attachments, and the common clear.
//
// Balls are pooled scene objects: UtilsCore::GetBallObj hands one out, the owner calls Init and
// InitData, and the "died" life state returns it to its pool through Release.
#include <optional>
#include <string>
#include <string_view>

#include "core/BallVo.h"
#include "core/EventEnums.h"
#include "core/FrameObject.h"
#include "core/StateMachine.h"
#include "platform/engine/Math.h"

class GameData;
class Path;
class ExtraProp;
class ExtraObstacleBase;
class SpecialCollect;
class BallMarkBase;
class SpriteAnimation;
namespace plat {
class SpriteRenderer;
class BoxCollider2D;
class Transform;
}  // namespace plat

// Sounds a clear may play.
enum class ClearAudioType : int { None = 0, Normal = 1, Rocket = 2, Sprite = 3 };
// Sorting layers of balls.
enum class BallLayer : int { Going = 5, Insert = 20, Shooting = 90, Ready = 91 };
enum class BallMarkType : int { None = -1, Light = 0, Aim = 1 };
// What a hit test touched; bosses and scene objects add their own kinds.
enum class CollisionType : int {
    Ball = 0,
    Prop = 1,
    Boss = 2,
    TreeHole = 3,
    Mole = 4,
    GainBall = 5,
    Wood = 6,
    Octopus = 7,
    CycloneNinja = 8
};

// The hit-test face shared by balls, bosses and scene objects.
class ICollision {
public:
    virtual ~ICollision() = default;
    virtual ::CollisionType CollisionType() const = 0;
    virtual float Radius() const = 0;
    virtual plat::Vector3 FixPosition() const = 0;
};

// Aligned to a cache line, so that the field groups below (each read together by a walk over the
// chain) fall on the lines they were laid out for.
class alignas(64) BaseBall : public FrameObject, public ICollision {
public:
    BaseBall();
    ~BaseBall() override;

    // --- binding and description ---
    // Binds the ball to a level state and a track at progress extraTime (alive, no gap), then Init().
    void Init(GameData* playerData, Path* ownerPath, float extraTime);
    void InitData(const BallVo& vo);
    void InitData(BallStyle style, BallStyle clearStyle, ExtraObstacleType extraObstacleType,
                  SpecialCollectType specialCollectType, BallParams extraParams, BallStyle variantStyle,
                  BallStyle variantClearStyle, BallParams variantExtraParams);
    void InitModel();

    // --- states ---
    // Whether the ball's kind has that life state; a missing one is logged once per kind.
    bool HasState(std::string_view state) const;
    void TransitionState(std::string_view state, const StateArgs& args = StateMachine::NoArgs());
    void TransitionMoveState(std::string_view state, const StateArgs& args = StateMachine::NoArgs());
    // Inline: asked for every ball several times a frame, mostly with a literal name.
    bool StateEquals(std::string_view state) const { return stateMachine.StateEquals(state); }
    bool MoveStateEquals(std::string_view state) const { return moveStateMachine.StateEquals(state); }
    // The move state object of that name when it is the current one, else nullptr.
    StateBase* GetMoveState(std::string_view state) const {
        return moveStateMachine.StateEquals(state) ? moveStateMachine.CurState() : nullptr;
    }
    StateMachine& LifeMachine() { return stateMachine; }
    StateMachine& MoveMachine() { return moveStateMachine; }

    // --- attachments ---
    void SetExtraObstacle(ExtraObstacleType type, bool isBase = true, float angle = 0,
                          const StateArgs& args = StateMachine::NoArgs());
    void SetExtraProp(ExtraPropType type);
    void SetSpecialCollect(SpecialCollectType type);
    void SetMark(BallMarkType type);
    // Hands a clear to the cover, if any: it loses a layer or leaves, with its effect and sound.
    void BreakCoverLayer(ClearType clearType);
    // Releases cover, prop badge and collectable (into their pools) and forgets them.
    void ReleaseAttachments();

    // --- kind changes ---
    void SetStyle(BallStyle style, BallStyle clearStyle);
    static BaseBall* GenerateAndReplaceBall(BallStyle style, BallStyle clearStyle, BaseBall* oldBall);
    void UpdateSkin();
    void PlayAnimation();
    void StopAnimation();

    // --- virtual hooks of the ball kinds ---
    void EarlyUpdateLogic() override;
    void UpdateLogic() override;
    void LateUpdateLogic() override;
    float Radius() const override { return 41; }
    plat::Vector3 FixPosition() const override { return m_LogicPosition; }
    ::CollisionType CollisionType() const override { return ::CollisionType::Ball; }
    virtual int SurplusClear() const { return surplusClear; }
    virtual void Release();
    virtual void InitStateMachine();
    virtual void SetGrey(bool /*isGrey*/) {}
    virtual void RefreshSkin() {}
    virtual void RefreshExtraProp() {}
    virtual void RefreshSpecialCollect() {}
    virtual void RefreshExtraObstacle() {}
    virtual void CheakClear() {}
    virtual void SetLight(bool /*isOpen*/) {}
    // Inline, so that a kind's override can inline it: every riding ball asks for its layer each
    // logic frame, and only a change reaches the renderers (see m_DrawnSprite).
    virtual void SetLayer(int layer_) {
        layer = layer_;
        if (!IsLoaded()) return;
        const void* spriteToken = spriteRenderer.Token().get();
        if (layer != m_DrawnLayer || spriteToken != m_DrawnSpriteToken ||
            shadowRenderer.Token().get() != m_DrawnShadowToken || !spriteToken)
            DrawLayer();
        if (mark) MarkLayer();
    }
    void SetLayer(BallLayer layer) { SetLayer(static_cast<int>(layer)); }
    virtual void SetMask(bool isMask);
    virtual void SetTailActive(bool /*active*/) {}
    virtual void OnInitData() {}
    // The kind's own set-up after binding (a kind that overrides it adds `using BaseBall::Init;`).
    virtual void Init() {}
    virtual void OnCollision(BallStyle /*ballStyle*/) {}
    virtual void OnShooted(ICollision* /*collision*/) {}
    virtual void DrawBall() {}
    virtual void OnClear(ClearType clearType, int index, ClearAudioType audioType);
    virtual BallStyle SuckStyle(int /*extraParam*/) { return ClearStyle(); }
    virtual void RefreshVo() {}
    virtual void PlayGenerateAnimation(float /*delay*/) {}

    // --- track following ---
    void RefreshPosition();
    void RefreshRotation();
    // Both of the above from one position lookup.
    void RefreshPositionAndRotation();
    void Rotate();
    void RefreshLayer();
    void PathNodeActionCheck();
    void PathIsChangeCheck();
    // Handles a ball that left its track at either end; true when it did.
    bool ProgressChecking();
    bool IsToEnd() const;
    bool IsToTempEnd() const;
    // Length the ball takes in its chain: 82, or less while it is being inserted. Inline: the
    // chain re-lays every ball from its neighbour each logic frame.
    float size() { return moveStateMachine.StateEquals("insert") ? InsertingSize() : 82; }
    float InsertingSize();
    bool IsCanCollision() const { return progress > 82 && layer > 4; }

    // --- classification ---
    bool IsNormal(bool isClearStyle) const;
    bool IsButterflyNormal(bool isClearStyle) const;
    bool IsObstacle() const;
    bool IsClear() const;
    bool IsCanClear() const;
    bool IsFoodBall() const;
    bool IsRollBall() const;
    bool IsGainBall() const;
    bool IsSprite() const;
    bool IsHasExtraObstacle() const;
    bool IsNoneObstacle() const;
    bool IsHasOneExtraObstacle() const;
    bool IsHasExtraProp() const;
    bool IsNoneProp() const;
    bool IsCanAddProp() const;
    bool IsTail() const;
    bool IsReduce() const;
    bool stoneIndexAdded() const;
    bool stoneIndexAddedSelsect() const;
    bool IsInsertClear(BallStyle style) const;

    // --- properties ---
    GameData* PlayerData() const { return playerData; }
    BallStyle Style() const { return vo.style; }
    void SetStyleField(BallStyle s) { vo.style = s; }
    BallStyle ClearStyle() const { return vo.clearStyle; }
    void SetClearStyle(BallStyle s) { vo.clearStyle = s; }
    const BallVo& Vo() const { return vo; }
    const BallParams& ExtraParams() const { return vo.extraParams; }
    const BallParams& VariantExtraParams() const { return vo.variantExtraParams; }
    Path* OwnerPath() const { return ownerPath; }
    float Progress() const { return progress; }
    void SetProgress(float p);
    bool IsBreak() const { return isBreak; }
    // Keeps the track's list of gaps in step with the flag.
    void SetIsBreak(bool value);
    int Layer() const { return layer; }
    bool ColliderEnabled() const { return colliderEnabled; }
    void SetColliderEnabled(bool on);
    plat::Vector3 ModelEulerAngles() const { return modelEulerAngles; }
    void SetModelEulerAngles(plat::Vector3 angles);
    void SetColor(plat::Color c);
    int SpriteIndex() const;
    ExtraPropType GetExtraPropType() const;
    SpecialCollectType GetSpecialCollectType() const;
    ExtraObstacleType GetExtraObstacleType() const;
    BallMarkType GetBallMarkType() const;
    ExtraProp* GetExtraProp() const { return extraProp; }
    ExtraObstacleBase* GetExtraObstacle() const { return extraObstacle; }
    SpecialCollect* GetSpecialCollect() const { return specialCollect; }
    BallMarkBase* BallMark() const { return mark; }

    // --- fields (other level code reads and writes them directly) ---
    // Every riding ball reads the first ones in each phase of every logic frame; they are kept
    // together (a cache line per group below) so that stepping a ball touches few lines.
    Path* ownerPath = nullptr;
    float progress = 0;
    bool isBreak = false;  // with the links: the walks to a part's head or tail read both
    BaseBall* next = nullptr;  // toward the tail
    BaseBall* prev = nullptr;  // toward the head

    StateMachine stateMachine;
    StateMachine moveStateMachine;

    GameData* playerData = nullptr;
    ExtraProp* extraProp = nullptr;
    ExtraObstacleBase* extraObstacle = nullptr;
    SpecialCollect* specialCollect = nullptr;
    BallMarkBase* mark = nullptr;
    int layer = 0;
    float lastProgress = 0;
    bool isMask = false;
    bool isEnterWormhole = false;
    // The last direction Rotate turned the model to and its angle: a ball on a straight stretch
    // keeps its direction for many frames, and the angle is a pure function of it.
    bool m_HasRotatedDirection = false;
    float m_RotatedAngle = 0;
    // The layer SetLayer last gave the two renderers (see m_DrawnSprite).
    int m_DrawnLayer = 0;

    plat::Vector3 m_RotatedDirection{};
    plat::Vector3 modelDirction{};
    plat::Vector3 modelEulerAngles{};
    plat::Handle<plat::Transform> modelTrans;

    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    plat::Handle<plat::SpriteRenderer> shadowRenderer;
    // The renderers' life tokens when SetLayer last set their order (m_DrawnSprite keeps them).
    const void* m_DrawnSpriteToken = nullptr;
    const void* m_DrawnShadowToken = nullptr;

    BallVo vo;
    plat::Vector2 shootDirction{};
    bool isSpriteSelect = false;
    bool isButterflySelect = false;
    bool isDyeSelect = false;
    plat::Handle<plat::BoxCollider2D> collider;
    bool colliderEnabled = false;
    plat::Handle<SpriteAnimation> spriteAnimation;
    std::optional<float> spaceProgress;
    bool isAllSuck = false;
    bool isFirstTarget = false;
    bool isGrab = false;
    bool beClearOnce = false;
    int delayBomb = 0;
    bool isColorSelect = false;
    int clearLockCount = 0;
    mutable int surplusClear = 1;  // SurplusClear() keeps its last answer here

private:
    // SetLayer's writes: the layer to both renderers, and to the mark.
    void DrawLayer();
    void MarkLayer();
    // The renderers SetLayer last set the order of. Nothing else sets these renderers' order, and
    // a riding ball asks for its layer every logic frame: an unchanged layer on the same renderers
    // is not written again. The copies keep the renderers' life tokens, so that a new renderer
    // can never take the token address of an old one.
    plat::Handle<plat::SpriteRenderer> m_DrawnSprite;
    plat::Handle<plat::SpriteRenderer> m_DrawnShadow;

protected:
    // Once the template has loaded: find "model" and "shadow", apply the collider and layer, draw.
    void OnCreate() override;
    void Awake() override;
    // The class name the scene object takes back when the ball has no name of its own.
    virtual const char* ClassName() const { return "BaseBall"; }
};
