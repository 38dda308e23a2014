#pragma once
// The theme selector of the explore page: a vertical strip of theme tiles that snaps to a theme
// when a drag ends (one theme per flick or short drag, the nearest tile after a long one) and
// fades the tiles with their distance from the resting position. The shown theme's tile opens
// the chapter panel. When a new theme has been reached the strip plays its unlock: the old
// theme's tick, the glide to the new tile and its lock falling away.
#include <vector>

#include "core/EventType.h"
#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class MapItem;
class QV_SuperimpositionScroll;
namespace plat {
class GameObject;
class RectTransform;
}  // namespace plat

class MainSandTablePanel final : public plat::Component {
public:
    void Awake() override;
    void Update(float dt) override;

    void OnStartMoveFunc();
    void OnMoveEndFunc(float time);
    // The theme a release at content y `posY` after a drag of `time` seconds snaps to.
    int SnapTarget(float posY, float time) const;
    void MoveToTheme(int target, float duration);

    int themeId = 0;
    std::vector<plat::Handle<MapItem>> inPages;
    MapItem* Tile(int i) const;
    float ContentY() const;
    void SetContentY(float y);

private:
    void SetAllAlpha(float y);
    void OnOpenUnLockChapterAnimation(const EventType::OpenUnLockChapterAnimation&);

    plat::Handle<QV_SuperimpositionScroll> m_PanelTrans;
    plat::Handle<plat::RectTransform> contentRTrans;
    plat::Handle<plat::GameObject> unlockEffectGo, m_GetImgTick;
    TypeEventUnregister<EventType::OpenUnLockChapterAnimation> m_OnUnlock;
    TimerHandle m_Step1, m_Step2;
};
