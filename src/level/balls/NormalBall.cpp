#include "level/balls/NormalBall.h"

#include <cmath>

#include "app/AssetLoader.h"
#include "app/AssetPreload.h"
#include "app/PlayerDataMgr.h"
#include "core/EngineRandom.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/ClearEffectQueue.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/covers/ExtraObstacleBase.h"
#include "level/balls/kinds/BallSheet.h"
#include "level/balls/marks/BallMarkBase.h"
#include "level/balls/props/ExtraProp.h"
#include "level/balls/props/SpecialCollect.h"
#include "level/chain/Chain.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "progression/TowerSkinDataMgr.h"

void NormalBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void NormalBall::Awake() {
    if (plat::Transform* t = transform.Get()) {
        if (plat::Transform* model = t->Find("model"))
            spriteRenderer = plat::MakeHandle(model->gameObject()->GetComponent<plat::SpriteRenderer>());
        if (plat::Transform* tail = t->Find("tail"))
            tailRenderer = plat::MakeHandle(tail->gameObject()->GetComponent<plat::TrailRenderer>());
        m_animator = plat::MakeHandle(t->gameObject()->GetComponent<plat::Animator>());
        if (plat::Animator* a = m_animator.Get()) a->SetEnabled(false);
    }
    BaseBall::Awake();
}

int NormalBall::SurplusClear() const {
    ExtraObstacleType t = GetExtraObstacleType();
    if (t == ExtraObstacleType::ChainTowLayer || t == ExtraObstacleType::VineTowLayer) return 3;
    if (t == ExtraObstacleType::None) return 1;
    return 2;
}

void NormalBall::Release() {
    SetTailActive(false);
    SetLight(false);
    BaseBall::Release();
    ObjectPool<NormalBall>::Release(this);
}

plat::Color NormalBall::StyleColor(BallStyle style) {
    switch (style) {
        case BallStyle::Orange:
            return {1.0f, 0.6667f, 0.1922f, 1};
        case BallStyle::Yellow:
            return {1.0f, 0.9451f, 0.0588f, 1};
        case BallStyle::Blue:
            return {0.0588f, 0.7882f, 1.0f, 1};
        case BallStyle::Red:
            return {1.0f, 0.3255f, 0.2941f, 1};
        case BallStyle::Green:
            return {0.0588f, 1.0f, 0.3255f, 1};
        case BallStyle::Purple:
            return {0.6667f, 0.1922f, 1.0f, 1};
        case BallStyle::White:
            return {0.95f, 0.95f, 0.95f, 1};
        default:
            return {0.6f, 0.6f, 0.6f, 1};
    }
}

void NormalBall::RefreshSkin() {
    if (!IsLoaded() || Style() == BallStyle::None) return;
    // The ball skin's frame (GetBallSkin of its style and clear style); a skin without a sheet
    // is the white ball in its colour.
    m_SkinName.assign(AssetPreload::SkinName(static_cast<int>(Style()), static_cast<int>(ClearStyle())));
    if (!ShowBallSheet(spriteRenderer.Get(), m_SkinName, SpriteIndex())) {
        if (plat::SpriteRenderer* r = spriteRenderer.Get(); r && r->frameCount > 1) {
            r->sprite.assign(kWhiteBall);
            r->frameIndex = 0;
            r->frameCount = 1;
        }
        SetColor(StyleColor(ClearStyle()));
    }
}

void NormalBall::DrawBall() {
    RefreshSkin();
    RefreshExtraProp();
    RefreshSpecialCollect();
    RefreshExtraObstacle();
    SetTailActive(tailActiveSelf);
}

plat::Color NormalBall::TailColor(BallStyle style) {
    switch (style) {
        case BallStyle::Orange:
            return {1, 0.6667f, 0.1922f, 1};
        case BallStyle::Yellow:
            return {1, 0.9451f, 0.0588f, 1};
        case BallStyle::Blue:
            return {0.0588f, 0.7882f, 1, 1};
        case BallStyle::Red:
            return {1, 0.3255f, 0.2941f, 1};
        case BallStyle::Green:
            return {0.0588f, 1, 0.3255f, 1};
        case BallStyle::Purple:
            return {0.6667f, 0.1922f, 1, 1};
        default:
            return {1, 1, 1, 1};
    }
}

plat::Color NormalBall::LightColor(BallStyle clearStyle) {
    switch (clearStyle) {
        case BallStyle::Yellow:
            return {0.96f, 0.757f, 0.039f, 1};
        case BallStyle::Blue:
            return {0.125f, 0.661f, 1, 1};
        case BallStyle::Red:
            return {0.905f, 0.032f, 0, 1};
        case BallStyle::Green:
            return {0.125f, 1, 0.152f, 1};
        case BallStyle::Purple:
            return {0.7628f, 0.1254f, 1, 1};
        case BallStyle::White:
            return {0.4716f, 0.4716f, 0.4716f, 1};
        default:  // orange and anything outside the colours
            return {1, 0.185f, 0, 1};
    }
}

plat::GameObject* NormalBall::TailObject(plat::Handle<plat::GameObject>& slot, const std::string& name) {
    if (plat::GameObject* go = slot.Get()) return go;
    plat::GameObject* go = AssetLoader::InstantiateSync(
        "Assets/Arts/Prefabs/Scene/BallTail/" + name + ".prefab", transform.Get());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(plat::Vector3{});
    go->SetActive(false);
    slot = plat::MakeHandle(go);
    return go;
}

// A trail is drawn just under its ball and the ball's shadow.
void NormalBall::SetTailOrder(plat::GameObject* tail) {
    if (auto* t = tail->GetComponent<plat::TrailRenderer>()) t->sortingOrder = layer - 2;
    for (plat::Transform* child : tail->transform()->children())
        if (auto* p = child->gameObject()->GetComponent<plat::ParticleSystem>()) p->sortingOrder = layer - 2;
}

void NormalBall::SetTailActive(bool active) {
    plat::Transform* root = transform.Get();
    if (!IsLoaded() || !root || !root->Find("tail")) return;
    const TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int skin = skins ? skins->useSkin : 0;
    const bool subscribed = player && player->SDK_sub_state >= 1;
    static const char* const kExtra[4] = {"tail_jiachong", "tail_laoying", "tail_paotai", "tail_gongnu"};
    const int style = static_cast<int>(Style());
    // The trail this skin flies with: a trail object in place of the default one, or an extra
    // object shown instead of it.
    plat::GameObject* chosen = nullptr;
    plat::GameObject* extra = nullptr;
    if (skin == 1 && style >= 0 && style < 7) {
        plat::Handle<plat::GameObject>& slot = tailRenderer_1[static_cast<size_t>(style)];
        chosen = slot.Get() ? slot.Get() : TailObject(slot, "tail_qingwa_" + std::to_string(style));
    } else if (skin >= 2 && skin <= 5)
        extra = TailObject(tailRenderer_2to5[static_cast<size_t>(skin - 2)], kExtra[skin - 2]);
    else if (skin == 6 || subscribed)
        chosen = TailObject(tailRenderer_6, "tail_hudie");
    plat::GameObject* defaultTail = root->Find("tail")->gameObject();
    if (!chosen) chosen = defaultTail;
    if (!active) {
        chosen->SetActive(false);
        if (extra) extra->SetActive(false);
        return;
    }
    if (plat::TrailRenderer* t = tailRenderer.Get()) t->startColor = t->endColor = TailColor(Style());
    if (extra) {
        SetTailOrder(extra);
        extra->SetActive(true);
        return;
    }
    chosen->SetActive(false);
    if (auto* t = chosen->GetComponent<plat::TrailRenderer>()) t->Clear();
    SetTailOrder(chosen);
    chosen->SetActive(true);
}

namespace {
// Glows put out, hidden (under the ball that last wore them), with their parts. Which ball
// objects a level lights differs from run to run, so a glow kept per ball would be made again
// mid-level; a shared one goes to whichever ball is lit next.
struct FreeGlow {
    plat::Handle<plat::GameObject> glow;
    std::vector<plat::Handle<plat::ParticleSystem>> particles;
    std::vector<plat::Handle<plat::Drawable>> drawn;
};
std::vector<FreeGlow>& FreeGlows() {
    static std::vector<FreeGlow> glows = [] {
        std::vector<FreeGlow> v;
        v.reserve(32);
        return v;
    }();
    return glows;
}
}  // namespace

size_t NormalBall::FreeGlowCount() {
    size_t n = 0;
    for (const FreeGlow& g : FreeGlows()) n += g.glow.Get() != nullptr;
    return n;
}

void NormalBall::SetLight(bool isOpen) {
    plat::Transform* root = transform.Get();
    if (!IsLoaded() || !root) return;
    if (!LightObj.Get()) {
        if (!isOpen) return;  // nothing to put out
        // A glow another ball put out is taken first (the parts swap in, no list is copied).
        auto& free = FreeGlows();
        while (!LightObj.Get() && !free.empty()) {
            FreeGlow& top = free.back();
            if (plat::GameObject* go = top.glow.Get()) {
                go->transform()->SetParent(root, false);
                go->transform()->SetLocalPosition(plat::Vector3{});
                LightObj = top.glow;
                particleSystems.swap(top.particles);
                effects.swap(top.drawn);
            }
            free.pop_back();
        }
    }
    if (!LightObj.Get()) {
        plat::GameObject* go =
            AssetLoader::InstantiateSync("Assets/Arts/Prefabs/Scene/BallTail/colors.prefab", root);
        if (!go) return;
        go->transform()->SetLocalPosition(plat::Vector3{});
        LightObj = plat::MakeHandle(go);
        std::vector<plat::ParticleSystem*> found;
        go->GetComponentsInChildren<plat::ParticleSystem>(found, true);
        particleSystems.clear();
        for (plat::ParticleSystem* p : found) particleSystems.push_back(plat::MakeHandle(p));
        std::vector<plat::Drawable*> drawn;
        go->GetComponentsInChildren<plat::Drawable>(drawn, true);
        effects.clear();
        for (plat::Drawable* d : drawn) effects.push_back(plat::MakeHandle(d));
    }
    plat::GameObject* glow = LightObj.Get();
    glow->SetActive(false);
    if (!isOpen) {
        if (plat::Animator* a = m_animator.Get()) a->SetEnabled(false);
        root->SetLocalScale(plat::Vector3{1, 1, 1});
        // Put out: the glow goes back for the next ball to light.
        FreeGlow& back = FreeGlows().emplace_back();
        back.glow = LightObj;
        back.particles.swap(particleSystems);
        back.drawn.swap(effects);
        LightObj = {};
        return;
    }
    if (!particleSystems.empty())
        if (plat::ParticleSystem* first = particleSystems.front().Get())
            first->startColor = LightColor(ClearStyle());
    glow->SetActive(true);
    if (plat::Animator* a = m_animator.Get()) {
        a->SetEnabled(true);
        if (a->HasState("NormalBall_Scale")) a->Play("NormalBall_Scale", 0, 0);
    }
    for (const plat::Handle<plat::Drawable>& h : effects) {
        plat::Drawable* r = h.Get();
        if (!r) continue;
        r->sortingOrder = layer - 1;
        if (auto* sr = dynamic_cast<plat::SpriteRenderer*>(r))
            sr->maskInteraction =
                isMask ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
    }
}

void NormalBall::OnCollision(BallStyle ballStyle) {
    // The cover decides (ice breaks under a shot of the ball's own colour, snow under any shot).
    if (ExtraObstacleBase* cover = extraObstacle) cover->OnCollision(ballStyle);
}

void NormalBall::Attach(VornObject* attachment, const char* part) {
    if (!attachment || !IsLoaded()) return;
    plat::Transform* root = transform.Get();
    plat::Transform* parent = root ? root->Find(part) : nullptr;
    attachment->SetParent(parent ? parent : root, false);
    attachment->SetLocalPosition(plat::Vector3{0, 0, 0});
}

void NormalBall::RefreshExtraProp() {
    // A push-back badge turns with the ball; the others stay upright.
    if (extraProp) Attach(extraProp, extraProp->type == ExtraPropType::Back ? "model" : "");
}

void NormalBall::RefreshSpecialCollect() {
    Attach(specialCollect, "collect");
}

void NormalBall::RefreshExtraObstacle() {
    Attach(extraObstacle, "obstacle");
}

void NormalBall::SetLayer(int layer_) {
    BaseBall::SetLayer(layer_);
    if (!IsLoaded()) return;
    if (extraObstacle) extraObstacle->SetLayer(layer + 1);
    if (extraProp) extraProp->SetLayer(layer + 2);
    if (specialCollect) specialCollect->SetLayer(layer + 1);
}

void NormalBall::SetMask(bool isMask_) {
    BaseBall::SetMask(isMask_);
    if (!IsLoaded()) return;
    if (extraObstacle) extraObstacle->SetMask(isMask);
    if (extraProp) extraProp->SetMask(isMask);
    if (specialCollect) specialCollect->SetMask(isMask);
}

void NormalBall::UpdateRenderPosition(float interpolation) {
    BaseBall::UpdateRenderPosition(interpolation);
    if (extraObstacle) extraObstacle->UpdateRenderPosition(interpolation);
}

void NormalBall::EndShot() {
    if (auto p = Position()) EffectManager::Instance().PlayClearEffect(Style(), *p);
    TransitionState("died");
}

bool NormalBall::InsertBall(const plat::Vector3& dir, const plat::Vector3& v) {
    float ld = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    float lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (ld * lv < 1e-15f) return true;
    float cos = (dir.x * v.x + dir.y * v.y + dir.z * v.z) / (ld * lv);
    return cos > 0;  // angle below 90 degrees: the shot arrives from behind the hit ball
}

bool NormalBall::InsertBallByFC(const plat::Vector3& s, const plat::Vector3& flight, const plat::Vector3& h,
                                const plat::Vector3& dir) {
    constexpr float kRadius = 41;
    const float fl = std::sqrt(flight.x * flight.x + flight.y * flight.y);
    const float dl = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (fl < 1e-12f || dl < 1e-12f) return InsertBall(dir, flight);
    const float fx = flight.x / fl, fy = flight.y / fl;
    const float tx = dir.x / dl, ty = dir.y / dl;
    // Ray against the hit ball's circle; a start inside the circle hits at the start.
    const float mx = s.x - h.x, my = s.y - h.y;
    const float b = mx * fx + my * fy;
    const float c = mx * mx + my * my - kRadius * kRadius;
    bool hitCircle = false;
    float px = 0, py = 0;
    if (c <= 0) {
        hitCircle = true;
        px = s.x, py = s.y;
    } else if (b < 0 && b * b - c >= 0) {
        const float t = -b - std::sqrt(b * b - c);
        hitCircle = true;
        px = s.x + fx * t, py = s.y + fy * t;
    }
    float qx, qy;
    if (hitCircle) {
        // The foot of the perpendicular from the hit point onto the tangent through the ball.
        const float k = (px - h.x) * tx + (py - h.y) * ty;
        qx = h.x + tx * k, qy = h.y + ty * k;
    } else {
        // Where the flight line crosses the tangent line (both infinite).
        const float cross = fx * ty - fy * tx;
        if (std::fabs(cross) < 1e-6f) {
            Log::E("平行了");
            return InsertBall(dir, flight);
        }
        const float a = ((h.x - s.x) * ty - (h.y - s.y) * tx) / cross;
        qx = s.x + fx * a, qy = s.y + fy * a;
    }
    const float vx = qx - h.x, vy = qy - h.y;
    const float vl = std::sqrt(vx * vx + vy * vy);
    if (dl * vl < 1e-15f) return false;
    // More than 45 degrees off the direction of travel: the point lies behind the ball.
    return (dir.x * vx + dir.y * vy) / (dl * vl) < std::cos(45.0f * plat::Mathf::Deg2Rad);
}

void NormalBall::OnShooted(ICollision* collision) {
    if (!collision) return;
    switch (collision->CollisionType()) {
        case ::CollisionType::Ball:
            break;
        case ::CollisionType::Boss:
            TransitionState("died");
            return;
        case ::CollisionType::TreeHole:
        case ::CollisionType::Wood:
        case ::CollisionType::Octopus:
            SoundManager::PlayAudioEffect("ShootInWall");
            EndShot();
            return;
        case ::CollisionType::GainBall:
        case ::CollisionType::Mole:
        case ::CollisionType::CycloneNinja:
            // A reward ball fires on the touch (its own collision hook); the shot ends there.
            EndShot();
            return;
        default:
            return;
    }
    auto* hit = static_cast<BaseBall*>(collision);
    Path* path = hit->OwnerPath();
    if (!path) return;
    ownerPath = path;
    plat::Vector3 dir = path->GetDirectionAtDis(hit->progress);
    plat::Vector3 me = FixPosition(), h = hit->FixPosition();
    const GameRoot* root = GameRoot::Instance();
    bool after = root && root->isNewInsertBall
                     ? InsertBallByFC(me, {-shootDirction.x, -shootDirction.y, 0}, h, dir)
                     : InsertBall(dir, {h.x - me.x, h.y - me.y, h.z - me.z});
    // A colour reward ball hit directly, or touching the spot the shot would take, takes the
    // shot's colour and fires; the shot ends there.
    BaseBall* beside = after ? (!hit->isBreak ? hit->next : nullptr)
                             : (hit->prev && !hit->prev->isBreak ? hit->prev : nullptr);
    // A potion of the shot's colour, hit or right beside the spot, is cleared by it.
    for (BaseBall* bottle : {hit, beside}) {
        if (!bottle || bottle->Style() != BallStyle::BottleBall || bottle->ClearStyle() != Style() ||
            !bottle->StateEquals("going"))
            continue;
        if (GameData* data = bottle->playerData)
            data->m_ClearElement->SingleClear(bottle, ClearType::Normal, ClearAudioType::Normal);
        EndShot();
        return;
    }
    for (BaseBall* colours : {hit, beside}) {
        if (!colours || colours->Style() != BallStyle::ColoursBall || !colours->StateEquals("going"))
            continue;
        colours->SetClearStyle(ClearStyle());
        if (GameData* data = colours->playerData)
            data->m_ClearElement->SingleClear(colours, ClearType::Normal, ClearAudioType::Normal);
        EndShot();
        return;
    }
    // A mole right beside the spot the shot would take is hit instead.
    if (beside &&
        (beside->Style() == BallStyle::DiglettBall || beside->Style() == BallStyle::DiglettEliteBall) &&
        beside->playerData) {
        beside->playerData->m_ClearElement->SingleClear(beside, ClearType::Normal, ClearAudioType::Normal);
        EndShot();
        return;
    }
    // Between two touching cat boxes the shot toggles one of them: the partner when only the hit
    // box is open, else the hit box.
    if (beside && hit->Style() == BallStyle::Peekaboo && beside->Style() == BallStyle::Peekaboo) {
        auto first = [](const BaseBall* b) {
            const BallParams& p = b->Vo().extraParams;
            return p && !p->empty() ? (*p)[0] : 0;
        };
        BaseBall* toggled = first(hit) != 0 && first(beside) == 0 ? beside : hit;
        if (GameData* data = toggled->playerData)
            data->m_ClearElement->SingleClear(toggled, ClearType::Normal, ClearAudioType::Normal);
        EndShot();
        return;
    }
    // Joined pairs no shot ball is inserted between: two ore gems, a guard with a guard or a
    // crown, two king guards.
    const BallStyle hs = hit->Style();
    const BallStyle ns = beside ? beside->Style() : BallStyle::None;
    auto isKing = [](BallStyle s) { return s == BallStyle::KingGuardBall || s == BallStyle::KingGuardBall2; };
    if (beside &&
        ((hs == BallStyle::GemDiscolour && ns == BallStyle::GemDiscolour) ||
         (hs == BallStyle::GuardBall && (ns == BallStyle::GuardBall || ns == BallStyle::CrownBall)) ||
         (hs == BallStyle::CrownBall && ns == BallStyle::GuardBall) || (isKing(hs) && isKing(ns)))) {
        EndShot();
        return;
    }
    // No shot ball goes between two machine parts, gap or not; the hit part still flips.
    BaseBall* across = after ? hit->next : hit->prev;
    if (hs == BallStyle::Machine && across && across->Style() == BallStyle::Machine) {
        EndShot();
        return;
    }
    // Nor between two touching bulbs.
    if (hs == BallStyle::BuldBall && ns == BallStyle::BuldBall) {
        EndShot();
        return;
    }
    Chain* chain = path->GetChain();
    float target;
    if (after) {
        target = (hit->isBreak || !hit->next) ? hit->progress - 82 : hit->progress;
        chain->InsertAfter(hit, this);
    } else {
        target = hit->progress + 82;
        chain->InsertBefore(hit, this);
    }
    TransitionState("going");
    TransitionMoveState("insert", BallArgs::Three(target, hit->layer, after));
    // A cat box the shot lands beside is toggled by it.
    if (hs == BallStyle::Peekaboo && hit->playerData)
        hit->playerData->m_ClearElement->SingleClear(hit, ClearType::Normal, ClearAudioType::Normal);
}

void NormalBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    int delay = EngineRandom::Range(0, 150);
    m_Style = Style();
    // A covered ball shows no burst of its own: its cover plays its effect and sound.
    if (GetExtraObstacleType() == ExtraObstacleType::None)
        ClearEffectQueue::Schedule(delay, m_Style, m_LogicPosition, clearType, audioType, 0, index);
    BaseBall::OnClear(clearType, delay, ClearAudioType::Normal);
}
