#pragma once
// The star race's icon on the explore page: the player's place ("?" without stars), the time
// left, a badge of the current win multiplier (x2, x3, x5, x10) that animates its rise and loss,
// the "+n" of a won level's stars and the marker of a finished race with a prize. A tap opens the
// start panel while the player has no stars, else the standings.
#include <string>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class StarRankingIcon final : public plat::Component {
public:
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void PlayAnimationIn();
    void PlayAnimationAdd(int count);
    void OnClick();
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});
    void StarRankingDataChange(const EventType::StarRankingDataChange& = {});
    void StarRankingUpdate(const EventType::StarRankingUpdate& = {});
    // Animation events of the template.
    void AnimatirPlayed();
    void MultipleIndexChange();
    void TreasureIn();
    void PlayDaJiAudio();
    void PlayInAudio();
    void CloseAnimationMapImg() {}

    // The badge for a multiplier step: none for 0, "*2"/"*3" on the small picture, larger pictures
    // without text for 3 and 4.
    void GetWinningSprite(int index);
    std::string PlaceText() const;
    std::string BadgeText() const;
    bool BadgeShown() const;
    std::string BadgePicture() const;
    bool OpenShown() const;
    bool TipShown() const;
    int beforeIndex = -1;
    int setUIindex = -1;

private:
    void PlayBadge(const char* state);
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::StarRankingDataChange> m_OnData;
    TypeEventUnregister<EventType::StarRankingUpdate> m_OnUpdate;
};
