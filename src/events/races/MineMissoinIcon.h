#pragma once
// The mining race's icon on the home explore page: the stage picture and glow, the time left,
// the player's place, a win badge and an attention badge. A tap opens the start panel, or the
// race screen while the player is in a room.
#include <string>

#include "events/races/WeekendRaceIcon.h"

namespace plat {
class Image;
}  // namespace plat

class MineMissoinIcon final : public WeekendRaceIcon {
public:
    plat::Handle<plat::GameObject> effPurple, effYellow, effBlue;
    plat::Handle<plat::Image> icon, addIconGObjImage;

    void Bind();
    void Initialize();
    void RefreshPerSecond(const EventType::RefreshPerSecond&) override;
    void MineMissionRankingDataChange(const EventType::MineMissionRankingDataChange&);
    void OnClick() override;
    void PlayAnimationAdd();
    void PlayAnimationIn();
    void AnimatirPlayed();

    void OnEnable() override;
    void OnDisable() override;

    static std::string StagePicture(int stage);

private:
    void LightStage(int stage);

    TypeEventUnregister<EventType::MineMissionRankingDataChange> m_Change;
};
