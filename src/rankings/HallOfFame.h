#pragma once
// The hall of fame, the fourth board of the leaderboard page: the podiums of past league rounds,
// newest first, one tall row per round with its three best players. The rounds are fetched once
// per page life from the activity-room service's league history and then kept.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/PlayerLeaderboardInfo.h"

class Leaderboard;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace plat

class Item_HallOfFame final : public plat::ComponentT<Item_HallOfFame> {
public:
    int rank = -1;
    int count = 0;
    int maxCount = 0;
    void Initialize(int index, const std::vector<PlayerLeaderboardInfoAndId>& round, int rounds);
};

class HallOfFame final : public plat::ComponentT<HallOfFame> {
public:
    static constexpr const char* ServerName = "HallOfFame";
    static constexpr int space = 95, top = 180, bottom = 180, itemHeight = 800;

    std::optional<std::vector<std::vector<PlayerLeaderboardInfoAndId>>> infos;
    float scrollHeight = -1;

    void Bind(Leaderboard* page);
    void OnOpen();
    void UpdateUI(bool isPlayAnimation);
    void OnScrollMove();
    void Clear();
    // A history answer (none: the request failed).
    void OnAnswer(const std::optional<std::vector<std::vector<PlayerLeaderboardInfoAndId>>>& rounds);

    std::vector<Item_HallOfFame*> ShownRows() const;
    bool IsLoadingShown() const;
    int RowObjects() const { return static_cast<int>(items.size() + itemPool.size()); }

private:
    plat::RectTransform* Content() const;
    int GetIndex(float y) const;
    Item_HallOfFame* TakeRow();

    plat::Handle<Leaderboard> m_Page;
    plat::Handle<plat::ScrollRect> m_List;
    plat::Handle<plat::GameObject> m_Template, m_Loading;
    std::vector<plat::Handle<Item_HallOfFame>> items, itemPool;
    std::vector<bool> indexTags;
};
