#pragma once
// What the weekend races' full-screen panels share: the race component on the screen's root,
// bound once after load, and the way back to the level start panel when the screen was opened
// from its small-activity block.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class WeekendRaceScreenData : public IUIData {
public:
    explicit WeekendRaceScreenData(bool fromStartPanel = false) : isPpenGameStartPanel(fromStartPanel) {}
    // Opened from the level start panel's small-activity block: closing reopens that panel.
    bool isPpenGameStartPanel = false;
};

template <class Race>
class WeekendRaceScreenBase : public BaseFullScreenPanel {
protected:
    Race* race() const { return m_Race.Get(); }

    void OnAwake() override {
        plat::GameObject* go = GetGameObject();
        if (!go) return;
        auto* c = go->GetComponent<Race>();
        if (!c) c = go->AddComponent<Race>();
        c->Bind();
        m_Race = plat::MakeHandle(c);
    }
    void OnClose() override {
        if (auto* d = dynamic_cast<const WeekendRaceScreenData*>(OpenArgs().get()); d && d->isPpenGameStartPanel)
            TypeEventSystem::Send(EventType::LifeToStartGame{false});
    }

private:
    plat::Handle<Race> m_Race;
};
