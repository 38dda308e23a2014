#pragma once
// One of the four prop buttons at the bottom of the game window (paint bucket, colour bomb,
// hammer, drill): locked or usable, the count owned, free (unlimited time or the level that
// introduces the prop), the plus sign when none is left; a tap uses the prop or buys one, a long
// press explains it, and the paint bucket pulses when a chain nears its end.
#include <functional>

#include "app/AssetType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"
#include "ui/BaseItem.h"

namespace EventType {
struct PlayScreenEffect;
struct StopScreenEffect;
}  // namespace EventType
namespace plat {
class Animator;
class Text;
class Transform;
}  // namespace plat

class GameWindowProp final : public BaseItem {
public:
    explicit GameWindowProp(AssetType assetType_) : assetType(assetType_) {}
    ~GameWindowProp() override;

    // How a prop is bought while none is left: given the prop and the action to run once the
    // purchase succeeded. The shop installs the purchase panel here.
    using QuickStore = std::function<void(AssetType, std::function<void()> onBought)>;
    static inline QuickStore quickStore;

    void RefreshData();
    void RefreshUI();
    void OnClickSelf();
    // Shows the prop's tip (the given text, or the prop's description when empty).
    void onHoldTips(const std::string& text = {});
    void OnUpTips();

    AssetType Asset() const { return assetType; }
    bool IsUnLock() const { return isUnLock; }
    bool IsUnlimited() const { return isUnlimited; }
    bool IsGuideLevel() const { return isGuideLevel; }
    bool IsPulsing() const;

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void NearDeathCallBack(const EventType::PlayScreenEffect& e);
    void StopNearDeathCallBack(const EventType::StopScreenEffect& e);
    void StartPulse();
    void StopPulse();
    plat::Routine GuideIconScaleTask();
    void StopGuideTask();

    plat::Handle<plat::Text> numText;
    plat::Handle<plat::GameObject> numGo, addGo, unlockGo, lockGo, unlimitedGo, handGo;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::GameObject> unlockTrans;
    AssetType assetType;
    bool isUnLock = false;
    int num = 0;
    bool isGuideLevel = false;
    bool isUnlimited = false;
    bool isPropScale = false;
    bool isGuideHammer = false;
    int lockLevel = 0;
    plat::RoutineHandle scaleTask;
    TypeEventUnregister<EventType::PlayScreenEffect> m_OnPlay;
    TypeEventUnregister<EventType::StopScreenEffect> m_OnStop;
};
