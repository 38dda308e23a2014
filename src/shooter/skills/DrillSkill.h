#pragma once
// The drill prop on one track: placed at the track's far end facing back, it waits for the
// player's confirmation; then, with the tracks paused, it runs back to the middle of the track in
// 100 equal steps, one per logic frame, clearing at most one ball per frame from the head, and
// bursts. Cancelled, it goes without effect.
#include <vector>

#include "level/track/Path.h"
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

class BaseBall;
class Ghost;
class PathRenderer;
class SoundItem;
namespace plat {
class SkeletonAnimation;
class TrackEntry;
}  // namespace plat

class DrillSkill final : public SkillObject {
public:
    static constexpr int kSteps = 100;
    static constexpr float kReach = 60;
    static constexpr int kBurstFrames = 25;  // 0.5 s from the burst to its end
    static constexpr int kPreviewStyle = 10086;
    // Drawing orders: the usual one, and the one at a track joint (under the track's cover).
    static constexpr int kOpenOrder = 30;
    static constexpr int kJointOrder = 9;
    // A joint reaches this far before and after a group's head.
    static constexpr float kJointBefore = 82;
    static constexpr float kJointAfter = 164;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // The player confirmed: pause the tracks, play "ready" and start the run when it ends (only
    // once the prop's move flag is set).
    void Show();
    bool IsMoving() const { return move; }
    // Between the confirmation and the run: the logic frames of "ready" still to go.
    int ReadyFramesLeft() const { return m_ReadyFrames; }
    // The length of one of the drill's clips in whole logic frames (0 without the clip): the
    // level counts its waits in logic frames, so a run plays the same with or without a window.
    int ClipFrames(const char* clip) const;
    // The preview lines of the swept stretch, from the end of the track back to its middle
    // (drawn only). Lines are pooled beside the drill.
    void DrawPreview();
    PathRenderer* GetLineRenderer();
    void ClearLineRenderer();
    const std::vector<plat::Handle<PathRenderer>>& LineRenderers() const { return lineRenderers; }
    Ghost* GetGhost() const { return ghost.Get(); }
    // The drill's drawing order now (that of its animation) and how it meets sprite masks.
    int DrawOrder() const;
    bool DrawnOutsideMasks() const;

    float satrProgress = 0;
    float endProgress = 0;
    float currentProgress = 0;
    Path* pathData = nullptr;
    bool move = false;
    float moveSpeed = 0;
    // The track's layer records as the drill meets them running back: last first, each pair's
    // layers swapped (the drill passes a layer's start where a ball passes its end).
    std::vector<NodeLayerRecord> NodeLayerRecordList;
    int currentIndex = -1;  // the last record applied
    int beforOrder = kOpenOrder;  // the order to go back to after a joint

protected:
    void OnInit() override;
    void Awake() override;
    void OnDisable() override;
    void InitData() override;

private:
    void Moving();
    void DrillOver();
    void Place();
    void ShowGhost(bool on);
    void BuildLayerRecords();
    // The layer records the drill has reached (one per frame at most).
    void ApplyLayerRecord();
    // At a track joint the drill draws under the track's cover, outside its masks.
    void ApplyJoint();
    void SetDrawOrder(int order);
    void SetOutsideMasks(bool on);
    void StartRun();
    // Plays a clip on the drill's skeleton (drawn only); the entry, or nullptr without it.
    plat::TrackEntry* PlayClip(const char* clip, bool loop);
    static void ShowPart(const plat::Handle<plat::GameObject>& part, bool on);

    int m_DieFrame = 0;  // logic frame of the release after the burst; 0 while none is due
    int m_ReadyFrames = 0;  // logic frames of "ready" left before the run; 0 while not waiting
    plat::Handle<plat::SkeletonAnimation> skeletonAnimation;
    plat::Handle<Ghost> ghost;
    plat::Handle<plat::GameObject> templateLine;
    plat::Handle<plat::GameObject> spine, boom, trail;
    plat::Handle<SoundItem> soundItem_go;  // the running sound, stopped when the run ends
    std::vector<plat::Handle<PathRenderer>> lineRenderers;
    std::vector<plat::Handle<PathRenderer>> lineRendererPool;
    std::vector<plat::Vector3> m_LinePoints;  // reused for the partial first line
};
