#pragma once
// The mining race screen's content: one lane per place of the stage's room, a cart in each that
// climbs by that player's streak, the leader's crown and, once the stage is decided, the finish,
// the stage's settlement and the winner's chest.
#include <optional>
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/RankingEntries.h"

class MineMissoinCar;
class SeaMisson_Player;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

// One lane: its rectangle, the avatar widget, the cart and the room entry it shows (kept between
// fills so that a rival keeps its lane).
struct MineMissoinItemInfo {
    plat::Handle<plat::RectTransform> track;
    plat::Handle<SeaMisson_Player> player;
    plat::Handle<MineMissoinCar> car;
    std::optional<SeaMissionRankingInfoAndId> data;
};

class MineMissoin final : public plat::Component {
public:
    plat::Handle<plat::Transform> top_pivot;
    plat::Handle<plat::Image> topBg, endLine, firestRewardImg, firestImg;
    plat::Handle<plat::Text> timeTMP, _title, _des;
    std::vector<MineMissoinItemInfo> mineMissoinItemInfos;
    plat::Handle<plat::GameObject> loadingAnim, closeBtn, lanes;
    float leftpoint = -540;
    float boxWidth = 200;
    std::vector<SeaMissionRankingInfoAndId> currentMineInfoList;
    float topPivotNum = 0;
    bool waitSettlement = false;
    bool PlayBg = true;

    // Finds the parts of the screen's layout under its own object.
    void Bind();
    void OnOpen();
    void JoinRoom();
    void ShowUIInfo();
    void SetFirestRewards(const std::string& leadPlayerId);
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void OnClick_Close();
    void OnClick_Help();
    void ShowFirestReward();
    plat::GameObject* closeButton() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardStep(int stage, std::vector<int> rewards);
    plat::GameObject* ChestMarker() const;

    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
};
