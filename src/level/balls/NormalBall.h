#pragma once
// The ordinary colour ball: inserted into a chain where a shot hits, cleared in runs of its
// colour, drawn in its colour.
#include <array>
#include <vector>

#include "level/balls/BaseBall.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class Drawable;
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace plat

class NormalBall : public BaseBall {
public:
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/Scene/Ball/NormalBall.prefab";

    void OnInit() override;
    int SurplusClear() const override;
    void Release() override;
    void RefreshSkin() override;
    void OnCollision(BallStyle ballStyle) override;
    void OnShooted(ICollision* collision) override;
    void DrawBall() override;
    void OnClear(ClearType clearType, int index, ClearAudioType audioType) override;
    void SetTailActive(bool active) override;
    void SetLight(bool isOpen) override;
    void RefreshExtraProp() override;
    void RefreshSpecialCollect() override;
    void RefreshExtraObstacle() override;
    void SetLayer(int layer_) override;
    using BaseBall::SetLayer;
    void SetMask(bool isMask_) override;
    void UpdateRenderPosition(float interpolation) override;

    // Side rule of an insertion: true when the shot ball goes behind the hit ball.
    static bool InsertBall(const plat::Vector3& goingDir, const plat::Vector3& shotToHit);
    // The newer side rule (the level root's isNewInsertBall): the shot flying from `shot` along
    // `flight` meets the hit ball `hit` (radius 41) at a point, or else its flight line crosses
    // the track's tangent at `hit`; the side is where that point lies along the tangent `dir`.
    static bool InsertBallByFC(const plat::Vector3& shot, const plat::Vector3& flight,
                               const plat::Vector3& hit, const plat::Vector3& dir);
    // The colour a ball of this style is drawn in (placeholder art).
    static plat::Color StyleColor(BallStyle style);

    // The trail of a flight in this style's colour.
    static plat::Color TailColor(BallStyle style);
    // The glow's colour for a clear colour.
    static plat::Color LightColor(BallStyle clearStyle);

    BallStyle m_Style = BallStyle::None;
    // The plain picture a ball without a sheet of its own is drawn with (tinted by its colour).
    static constexpr const char* kWhiteBall = "Assets/Arts/Textures/Scene/Ball/white_ball.png";
    std::string m_SkinName;  // the skin RefreshSkin last looked up (kept: every ball asks)
    bool tailActiveSelf = false;

    // Flight trails: the default one (part "tail"), the per-colour trails of shooter skin 1, the
    // extra trail objects of skins 2 to 5 and the trail of skin 6; skin trails are made on first
    // use and kept with the pooled ball.
    plat::Handle<plat::TrailRenderer> tailRenderer;
    std::array<plat::Handle<plat::GameObject>, 7> tailRenderer_1{};
    std::array<plat::Handle<plat::GameObject>, 4> tailRenderer_2to5{};
    plat::Handle<plat::GameObject> tailRenderer_6;
    // The highlight glow while lit (made on first use, put back for any ball once out: see
    // FreeGlowCount), and the root's pulse animator.
    static size_t FreeGlowCount();
    plat::Handle<plat::GameObject> LightObj;
    plat::Handle<plat::Animator> m_animator;
    std::vector<plat::Handle<plat::ParticleSystem>> particleSystems;
    std::vector<plat::Handle<plat::Drawable>> effects;

protected:
    const char* ClassName() const override { return "NormalBall"; }
    // Caches the "model" picture before the base awake step draws the ball.
    void Awake() override;

private:
    // The shot ball ends without entering the chain.
    void EndShot();
    // Puts an attachment under a part of the ball (the root when the part is missing).
    void Attach(VornObject* attachment, const char* part);
    // The skin trail template at "Assets/Arts/Prefabs/Scene/BallTail/<name>.prefab", made once
    // into slot under the ball; an empty handle when the template is missing.
    void SetTailOrder(plat::GameObject* tail);
    plat::GameObject* TailObject(plat::Handle<plat::GameObject>& slot, const std::string& name);
};
