#pragma once
// What the weekend races' icons on the home explore page share: the place and time texts, the
// badges (tip, loading, open), the icon's animator, the tap that opens the race, and the sounds
// of the icon's animations.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

class WeekendRaceIcon : public plat::Component {
public:
    plat::Handle<plat::Text> rankTMP, timeTMP;
    plat::Handle<plat::GameObject> tipGObj, loadingGObj, openGObj;
    plat::Handle<plat::Animator> animator;

    virtual void OnClick() = 0;
    void TreasureIn();
    void PlayDaJiAudio();
    void PlayInAudio();

    void OnDisable() override;

protected:
    // Binds the shared parts and the tap; the race binds its own parts after.
    void BindParts();
    // Hides the loading badge and starts the per-second refresh.
    void EnableParts();
    virtual void RefreshPerSecond(const EventType::RefreshPerSecond&) = 0;

    static plat::Handle<plat::GameObject> Child(plat::Transform* t, const char* path);
    static void Show(const plat::Handle<plat::GameObject>& h, bool on);
    static bool Shown(const plat::Handle<plat::GameObject>& h);

    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
};
