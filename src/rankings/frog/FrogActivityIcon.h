#pragma once
// The frog derby's icon on the home explore page: the player's place in the room, the time
// left, a red dot while the next race waits to be started and a badge for a won race. A tap
// opens the race screen while a race runs or is decided, else the start panel.
#include <string>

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

class FrogActivityIcon final : public plat::Component {
public:
    plat::Handle<plat::Text> rankTMP, timeTMP, addCountTMP, mu1Text, mu2Text, mu3Text;
    plat::Handle<plat::GameObject> tipGObj, rewardObj, openGObj;
    plat::Handle<plat::Animator> animator, muAtor;
    plat::Handle<plat::Image> muImage;

    void Bind();
    void Initialize();
    void PlayAnimationAdd(int count);
    void PlayAnimationIn();
    void OnClick();
    // The place shown: "?" without a room, while the red dot shows or without a place yet.
    static std::string RankText();
    std::string rankText() const;

    // Animation events.
    void AnimatirPlayed();
    void TreasureIn();
    void PlayDaJiAudio();
    void PlayInAudio();
    void GetWinningSprite(int index);
    void CloseAnimationMapImg() {}
    void MultipleIndexChange() {}
    static std::string WinningSpriteName(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshRank(const EventType::FrogRankingDataChang&);
    void RefreshTime(const EventType::RefreshPerSecond&);
    void OnFinish(const EventType::Frog_FinishActivityMessage&);
    void OnUpdate(const EventType::FrogRankingUpdate&) {}
    void PlayFull();

    TypeEventUnregister<EventType::FrogRankingDataChang> m_Rank;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    TypeEventUnregister<EventType::Frog_FinishActivityMessage> m_Finish;
    TypeEventUnregister<EventType::FrogRankingUpdate> m_Update;
};
