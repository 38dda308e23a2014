#pragma once
// One tile of the theme selector: a theme's island, locked (grey, with a lock and a bubble on
// tap) or reached (in colour, with an enter button), a completion tick once the theme is done,
// and its fade with the distance from the selector's resting position.
#include <vector>

#include "core/Timer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace plat

class MapItem final : public plat::Component {
public:
    void Awake() override;

    void InitData(int themdId, int preId);
    void SetAlpha(float moveY);
    bool isRange(float posY) const { return nextCenter <= posY && posY <= center; }
    int GetTheme(float posY) const;
    bool IsLocked() const;
    void OnClickEnterBtn();
    void OnClickLockBtn();
    void Completed();
    void HideLock();
    void HideLockIcon();
    void StoneGray(bool isGray, bool isalpha);

    float center = 0;
    float nextCenter = 0;
    int m_themeId = 0;
    // Alpha of the completion overlay (1 for a finished theme).
    float OverlayAlpha() const;
    float OwnAlpha() const;

private:
    plat::Handle<plat::Image> m_LockImg;
    std::vector<plat::Handle<plat::Image>> m_LockImgs, stone;
    plat::Handle<plat::GameObject> m_LockObj, m_UnLockObj, m_Lockimg, m_Completedbingo;
    plat::Handle<plat::CanvasGroup> canvasGroup, m_CanvasGroup;
    plat::Handle<plat::Image> water;
    TimerHandle m_TickTimer;
};
