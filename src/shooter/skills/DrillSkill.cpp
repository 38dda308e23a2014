/*
 * Drives a drill along a track from near its end back to the middle, clearing balls from the
 * chain's head as it reaches them. InitData places it and draws a preview; Show pauses the tracks
 * and starts the ready wait; UpdateLogic then goes through ready, run and burst, told apart by
 * m_ReadyFrames, move and m_DieFrame. Progress falls during the run, so layer records are kept in
 * reverse. The clips and preview are drawing only, while frame counts decide when the stages
 * change.
 */
#include "shooter/skills/DrillSkill.h"

#include <cmath>

#include "core/Log.h"
#include "core/ObjectPool.h"
#include "fx/SoundItem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/ClearElement.h"
#include "level/elements/SkillElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/track/PathRenderer.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shooter/skills/Ghost.h"

void DrillSkill::OnInit() {
    RegisterTrackComponents();
    RegisterGhostComponent();
    SetAssetAddress("Scene/SkillObject/DrillSkill");
}

void DrillSkill::Awake() {
    plat::Transform* t = transform.Get();
    if (!t) return;
    if (plat::Transform* a = t->Find("Arrow"))
        ghost = plat::MakeHandle(a->gameObject()->GetComponent<Ghost>());
    if (plat::Transform* l = t->Find("TemplateLine")) templateLine = l->gameObject()->handle();
    if (plat::Transform* c = t->Find("spine")) {
        spine = c->gameObject()->handle();
        skeletonAnimation = plat::MakeHandle(c->gameObject()->GetComponent<plat::SkeletonAnimation>());
    }
    if (plat::Transform* c = t->Find("effect_zuantou_baozha")) boom = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("effect_zuantouchongci_tuowei")) trail = c->gameObject()->handle();
}

void DrillSkill::ShowPart(const plat::Handle<plat::GameObject>& part, bool on) {
    if (plat::GameObject* go = part.Get()) go->SetActive(on);
}

// The preview lines are created under the drill's parent, so switching the drill off would leave
// them visible.
void DrillSkill::OnDisable() {
    ClearLineRenderer();
}

void DrillSkill::InitData() {
    SetDrawOrder(kOpenOrder);
    beforOrder = kOpenOrder;
    currentIndex = -1;
    SetOutsideMasks(false);
    ShowPart(boom, false);
    ShowPart(trail, false);
    ShowPart(spine, true);
    move = false;
    m_DieFrame = 0;
    m_ReadyFrames = 0;
    pathData = args.Get<Path*>(0);
    if (!pathData) {
        // Nothing to run along: it ends at once and is never registered.
        Log::E("钻头没有轨道");
        Release();
        return;
    }
    const float length = pathData->TotalDistance();
    // On a track 3000 long the run goes from 2990 to 1500, and moveSpeed is 1490 / kSteps per
    // frame. At a length of 20 or less the start is not above the end, so the first moving frame
    // ends the run.
    satrProgress = length - 10;
    endProgress = length * 0.5f;
    moveSpeed = (satrProgress - endProgress) / kSteps;
    currentProgress = satrProgress;
    Place();
    m_LastPosition = m_LogicPosition;
    SetLocalPosition(m_LogicPosition);
    SoundManager::PlayAudioEffect("PropDrill_in");
    BuildLayerRecords();
    DrawPreview();
    // The arrow preview races along the lines once the drill has come in. It is drawn only, and
    // the level is paused while the player decides, so the clip's own clock starts it.
    auto arrow = [this] {
        // Show may have cleared the lines before the clip completes; the arrow must not appear
        // then.
        if (lineRenderers.empty() || !pathData) return;
        ShowGhost(true);
        if (Ghost* g = ghost.Get())
            g->initialize(pathData, currentProgress, endProgress, LocalEulerAngles().value_or(plat::Vector3{}));
    };
    if (plat::TrackEntry* in = PlayClip("in", false))
        in->Complete.Add([arrow](plat::TrackEntry&) { arrow(); });
    else
        arrow();
}

plat::TrackEntry* DrillSkill::PlayClip(const char* clip, bool loop) {
    plat::SkeletonAnimation* s = skeletonAnimation.Get();
    if (!s || !s->HasAnimation(clip)) return nullptr;
    // Resetting first drops the previous clip's entry and its callbacks, so an old Complete cannot
    // fire into the new clip.
    s->Initialize(true);
    plat::TrackEntry* e = s->state().SetAnimation(0, clip, loop).Get();
    // The clips' "FX" key shakes the camera (drawing only).
    if (e)
        e->Event.Add([](plat::TrackEntry&, const plat::SpineEvent& ev) {
            if (ev.name != "FX") return;
            if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
        });
    return e;
}

int DrillSkill::ClipFrames(const char* clip) const {
    const plat::SkeletonAnimation* s = skeletonAnimation.Get();
    const plat::SpineAnimationDef* def = s ? s->data().FindAnimation(clip) : nullptr;
    if (!def || !(def->duration > 0)) return 0;
    // Rounds up to whole frames: 0.51 s gives 25.5 and so 26. The small subtraction keeps 0.5 s at
    // 25 when the division lands a hair above it.
    return static_cast<int>(std::ceil(def->duration / 0.02f - 1e-3f));
}

void DrillSkill::BuildLayerRecords() {
    NodeLayerRecordList.clear();
    if (!pathData) return;
    const auto& records = pathData->NodeLayerRecordList();
    const size_t n = records.size();
    NodeLayerRecordList.reserve(n);
    // Four records with layers a, b, c, d come out in the order 3, 2, 1, 0 with layers c, d, a, b.
    // Running backwards turns a pair's last record into its first, hence the swapped layers.
    for (size_t k = n; k-- > 0;) {
        // Pairs (0, 1), (2, 3), ...: each takes its partner's layer; a last one alone keeps its own.
        const size_t partner = k % 2 == 0 ? (k + 1 < n ? k + 1 : k) : k - 1;
        NodeLayerRecordList.push_back({records[k].progress, records[partner].layer});
    }
}

void DrillSkill::ApplyLayerRecord() {
    for (size_t k = 0; k < NodeLayerRecordList.size(); ++k) {
        const int i = static_cast<int>(k);
        const NodeLayerRecord& r = NodeLayerRecordList[k];
        // Records already used and records still out of reach are passed over. A start at progress
        // 1000 takes effect once currentProgress is 1000 + kReach or less, an end once it is 1000
        // - kReach or less.
        if (i <= currentIndex || r.progress < currentProgress - kReach) continue;
        int order;
        if (i % 2 == 0) {
            order = r.layer <= 4 ? r.layer : kOpenOrder;
        } else {
            // The end of a layer: only once the drill is a reach past it.
            if (currentProgress + kReach > r.progress) return;
            order = kOpenOrder;
        }
        SetDrawOrder(order);
        beforOrder = order;
        currentIndex = i;
        return;
    }
}

void DrillSkill::ApplyJoint() {
    if (!pathData) return;
    for (float g : pathData->GroupHeadProgressList())
        if (currentProgress >= g - kJointBefore && currentProgress <= g + kJointAfter) {
            // beforOrder is left alone here, so the order from the layer records comes back once
            // the drill leaves the joint.
            SetDrawOrder(kJointOrder);
            SetOutsideMasks(true);
            return;
        }
    if (DrawOrder() != beforOrder) SetDrawOrder(beforOrder);
    SetOutsideMasks(false);
}

void DrillSkill::SetDrawOrder(int order) {
    if (plat::SkeletonAnimation* s = skeletonAnimation.Get()) s->sortingOrder = order;
}

int DrillSkill::DrawOrder() const {
    const plat::SkeletonAnimation* s = skeletonAnimation.Get();
    return s ? s->sortingOrder : kOpenOrder;
}

void DrillSkill::SetOutsideMasks(bool on) {
    if (plat::SkeletonAnimation* s = skeletonAnimation.Get())
        s->maskInteraction = on ? plat::SpriteMaskInteraction::VisibleOutsideMask : plat::SpriteMaskInteraction::None;
}

bool DrillSkill::DrawnOutsideMasks() const {
    const plat::SkeletonAnimation* s = skeletonAnimation.Get();
    return s && s->maskInteraction == plat::SpriteMaskInteraction::VisibleOutsideMask;
}

void DrillSkill::ShowGhost(bool on) {
    if (Ghost* g = ghost.Get()) g->gameObject()->SetActive(on);
}

PathRenderer* DrillSkill::GetLineRenderer() {
    PathRenderer* line = nullptr;
    // Handles to lines that no longer exist are dropped on the way; the template is copied when
    // none is left.
    while (!line && !lineRendererPool.empty()) {
        line = lineRendererPool.back().Get();
        lineRendererPool.pop_back();
    }
    if (!line) {
        plat::GameObject* t = templateLine.Get();
        plat::Transform* root = transform.Get();
        if (!t || !root) return nullptr;
        plat::GameObject* copy = plat::GameObject::Instantiate(*t, root->parent());
        line = copy ? copy->GetComponent<PathRenderer>() : nullptr;
        if (!line) return nullptr;
    }
    line->Show();
    lineRenderers.push_back(plat::MakeHandle(line));
    return line;
}

void DrillSkill::ClearLineRenderer() {
    for (auto& h : lineRenderers)
        if (PathRenderer* line = h.Get()) {
            line->Hide();
            lineRendererPool.push_back(h);
        }
    lineRenderers.clear();
}

void DrillSkill::DrawPreview() {
    ClearLineRenderer();
    if (!pathData) return;
    // The index of the sampled point at the end of the sweep, within its point group.
    int b = static_cast<int>(std::floor(endProgress / Path::kPointsDistance));
    const auto& moves = pathData->MovePointList();
    size_t found = 0;
    // A group of n points spans n - 1 steps. With groups of 101 and 201 points and b = 150, the
    // first group takes 100, leaving found = 1 and b = 50; the line then starts at drawn point 42.
    while (found + 1 < moves.size() && b >= static_cast<int>(moves[found].size()) - 1) {
        b -= static_cast<int>(moves[found].size()) - 1;
        ++found;
    }
    const auto& groups = pathData->DrawPointList();
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& points = groups[g];
        if (points.empty() || g < found) continue;
        if (g > found) {
            if (points.size() < 2) continue;
            if (PathRenderer* line = GetLineRenderer()) line->DrawLine(kPreviewStyle, points);
            continue;
        }
        // A later group's drawn points start 8 samples into its moving points.
        const int from = b >= 9 && g != 0 ? b - 8 : b;
        // At least two points must remain from here on to make a line.
        if (from < 0 || from > static_cast<int>(points.size()) - 2) continue;
        m_LinePoints.assign(points.begin() + from, points.end());
        if (PathRenderer* line = GetLineRenderer()) line->DrawLine(kPreviewStyle, m_LinePoints);
    }
}

void DrillSkill::Place() {
    if (!pathData) return;
    // currentProgress and satrProgress must be set first: one gives the place, both give the
    // angles.
    m_LogicPosition = pathData->GetPositionAtDis(currentProgress);
    const plat::Vector3 angles = pathData->GetBackDirectionAtDis(satrProgress, currentProgress);
    SetLogicRotation(angles);
    SetLocalEulerAngles(angles);
}

void DrillSkill::Show() {
    ClearLineRenderer();
    // The preview goes even when the start is refused. A drill already readying, running or
    // bursting is refused, so a second call cannot restart it.
    if (!playerData || !playerData->m_SkillElement->moveState || move || m_DieFrame || m_ReadyFrames) return;
    ShowGhost(false);
    for (Path* p : playerData->m_PathElement->m_Paths)
        if (p) p->TransitionState("pause");
    // "ready" plays on the window's clock; the run waits its length in logic frames, so that
    // the drill starts on the same frame headless and in a window.
    PlayClip("ready", false);
    m_ReadyFrames = ClipFrames("ready");
    if (m_ReadyFrames == 0) StartRun();
}

void DrillSkill::StartRun() {
    m_ReadyFrames = 0;
    moveSpeed = (satrProgress - endProgress) / kSteps;
    currentProgress = satrProgress;
    move = true;
    PlayClip("animation", true);
    ShowPart(trail, true);
    soundItem_go = plat::MakeHandle(SoundManager::PlayAudioEffect("PropDrill_go"));
}

void DrillSkill::UpdateLogic() {
    // A non-zero m_DieFrame marks the burst; it shuts out the stages below until the release.
    if (m_DieFrame) {
        if (GameController::g_CurLogicFrame >= m_DieFrame) Release();
        return;
    }
    // With 25 ready frames the 25th update starts the run and makes its first move.
    if (m_ReadyFrames > 0 && --m_ReadyFrames == 0) StartRun();
    if (move) Moving();
}

void DrillSkill::Moving() {
    if (!pathData) {
        move = false;
        DrillOver();
        return;
    }
    if (currentProgress > endProgress) {
        ApplyLayerRecord();
        Place();
        // One ball at most is struck per frame: the first unmarked one from the head, once it is
        // within kReach. The mark is set before the clear so that the next frame looks further
        // along; a guarded crown is marked too but not cleared, and the drill goes on past it.
        BaseBall* b = pathData->GetChain()->Head();
        while (b && b->beClearOnce) b = b->next;
        if (b && b->progress >= currentProgress - kReach) {
            b->beClearOnce = true;
            if (!ClearElement::IsGuardedCrown(b))
                playerData->m_ClearElement->SingleClear(b, ClearType::Prop, ClearAudioType::Normal);
        }
        currentProgress -= moveSpeed;
    } else {
        move = false;
        DrillOver();
    }
    // Drawing only: the joints are checked in every moving frame, the last one too.
    ApplyJoint();
}

void DrillSkill::DrillOver() {
    // Moving marks from the head without gaps, so the walk can stop at the first unmarked ball.
    // Survivors must lose the mark, or a later drill would pass them by.
    if (pathData)
        for (BaseBall* b = pathData->GetChain()->Head(); b && b->beClearOnce; b = b->next)
            b->beClearOnce = false;
    ShowPart(boom, true);
    ShowPart(spine, false);
    ShowPart(trail, false);
    // Voices are pooled: stop ours only while it still plays the running sound.
    if (SoundItem* go = soundItem_go.Get(); go && go->isPlaying && go->clipName == "PropDrill_go")
        go->Stop(false);
    soundItem_go = {};
    SoundManager::PlayAudioEffect("PropDrill_Break");
    // An absolute frame, compared in UpdateLogic; the release waits for it so that the burst can
    // be seen.
    m_DieFrame = GameController::g_CurLogicFrame + kBurstFrames;
}

void DrillSkill::Release() {
    ClearLineRenderer();
    ShowGhost(false);
    // Its clips' callbacks go with it: a pooled drill starts its next life without them.
    if (plat::SkeletonAnimation* s = skeletonAnimation.Get()) s->Initialize(true);
    move = false;
    m_DieFrame = 0;
    m_ReadyFrames = 0;
    pathData = nullptr;
    SkillObject::Release();
    ObjectPool<DrillSkill>::Release(this);
}
