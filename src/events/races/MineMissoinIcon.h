#pragma once
// The mining race's icon on the home explore page: the stage picture and glow, the time left,
// the player's place, a win badge and an attention badge. A tap opens the start panel, or the
// race screen while the player is in a room.
#include <array>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace plat

class MineMissoinIcon final : public plat::Component {
public:
    plat::Handle<plat::Text> rankTMP, timeTMP;
    plat::Handle<plat::GameObject> tipGObj, loadingGObj, openGObj, effPurple, effYellow, effBlue;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Image> icon, addIconGObjImage;

    void Bind();
    void Initialize();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void MineMissionRankingDataChange(const EventType::MineMissionRankingDataChange&);
    void OnClick();
    void PlayAnimationAdd();
    void PlayAnimationIn();
    void AnimatirPlayed();
    void TreasureIn();
    void PlayDaJiAudio();
    void PlayInAudio();

    void OnEnable() override;
    void OnDisable() override;

    static std::string StagePicture(int stage);

private:
    void LightStage(int stage);

    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    TypeEventUnregister<EventType::MineMissionRankingDataChange> m_Change;
};
