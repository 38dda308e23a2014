#pragma once
// The sailing race's icon on the home explore page: the time left and the player's place, the
// group refresh kept running while racing, the step and finish animations after a level; a tap
// opens the start panel or the race window.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

class SeaMissionIcon final : public plat::Component {
public:
    plat::Handle<plat::Text> rankTMP, timeTMP;
    plat::Handle<plat::GameObject> tipGObj, loadingGObj, openGObj;
    plat::Handle<plat::Animator> animator;

    void Bind();
    void Initialize();
    void UpdateUIState();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void SeaMissionRankingDataChange(const EventType::SeaMissionRankingDataChange&);
    void OnClick();
    void PlayAnimationAdd();
    void PlayAnimationIn();
    void AnimatirPlayed();
    void TreasureIn();
    void PlayDaJiAudio();
    void PlayInAudio();

    void OnEnable() override;
    void OnDisable() override;

private:
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    TypeEventUnregister<EventType::SeaMissionRankingDataChange> m_Change;
    plat::RoutineHandle m_BubbleHide;
};
