#pragma once
// The rival strips at the top of the game window in the levels of the room and group races. The
// Christmas, gold and mole strips show the level's running score, the best so far and the rivals
// of the room laid out ahead of the player at a distance proportional to the score gap; each
// collected item raises the score, the track scrolls, rivals slide closer and a rival reached is
// overtaken. The circus strip is a timeline of survived seconds with the rivals' figures on it.
// The strips only show: the race's score itself is kept by the level's logic (RankingLevelScore).
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/Timer.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "rankings/RankingEntries.h"
#include "rankings/races/RankingItemType.h"

enum class LevelType : int;
class FlyTargetAnimation;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

// A rival's row on a collect strip (and the player's own row).
class Item_GameChristmasRanking : public plat::Component {
public:
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    int goldCount = 0, headId = 0, headFrameId = 0;
    bool timesTen = false;  // the gold race shows gold x 10

    void Initialize(int count, int head, int nameIndex, int frame);
    void Initialize(int count, int head, const std::string& name, int nameIndex, int frame);
    void Show();
    // Bursts at the avatar and plays the row out; the row goes once that has played.
    void Hide();
    float X() const;
    void SetX(float x);
    std::string ScoreText() const;

private:
    TimerHandle m_Hide;
};
class Item_GameMinerRanking final : public Item_GameChristmasRanking {};
class Item_GameMoleRanking final : public Item_GameChristmasRanking {};

class GameCollectRanking : public plat::Component {
public:
    static constexpr float ME_POSITION_X = -59, TRACK_X = -170, TILE = 1110, ROW_Y = -80.4f;

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

    void OnOpen();
    void OnClickMiner();
    void CollectGold();
    void InstantiateOtherItems(int nextGoldCount);
    Item_GameChristmasRanking* InstantiateOtherItem(const MinerRankingInfoAndId& entry);
    float GetItemX(int count) const;
    float RightEdge() const;

    // The shown score: raised as each collected item's picture lands on the strip's icon.
    int GoldCount() const { return goldCount; }
    int FlightsInAir() const { return m_Flights; }
    int TipState() const { return m_TipState; }
    const std::vector<plat::Handle<Item_GameChristmasRanking>>& Items() const { return items; }
    std::string ScoreText() const;
    std::string BestText() const;
    int BestFontSize() const;
    float TrackX() const;

protected:
    explicit GameCollectRanking(RankingItemType kind) : m_Kind(kind) {}

private:
    struct Slide {
        plat::Handle<Item_GameChristmasRanking> row;
        float from = 0, to = 0;
    };
    void OnTarget(const EventType::TargetValueChange& e);
    // Flies the collected item's picture to the icon; false when there is none to fly.
    bool StartFlight(const EventType::TargetValueChange& e, int add);
    void Land(int add);
    FlyTargetAnimation* Flyer();
    void OnAsset(const EventType::AssetChange& e);
    void OnShowIcon(const EventType::GameWindowShowMinerIcon&);
    void ScrollTo(float value);
    void Arrive(float value);
    void TipCheck();
    void SetTipState(int s);
    int Spacing() const;
    float Pixel() const;

    RankingItemType m_Kind;
    bool m_Bound = false;
    plat::Handle<plat::RectTransform> progressContentRTrans, progressRTransA, progressRTransB;
    plat::Handle<plat::GameObject> itemPrefab, iconGObj, minerBtn, tips;
    plat::Handle<Item_GameChristmasRanking> me;
    std::vector<plat::Handle<Item_GameChristmasRanking>> itemPools, items;
    std::vector<MinerRankingInfoAndId> moleRankingInfos;
    int goldCount = 0;
    int m_TipState = 0;
    // The counter and scroll moves, and the rows' slides, advanced each frame.
    float m_CountFrom = 0, m_ScrollFrom = 0, m_T = -1;
    std::vector<Slide> m_Slides;
    bool m_TipPending = false;
    // Flights of an earlier level never count in this one.
    int m_Generation = 0;
    int m_Flights = 0;
    std::vector<plat::Image*> m_FlightImages;
    TypeEventUnregister<EventType::TargetValueChange> m_OnTarget;
    TypeEventUnregister<EventType::AssetChange> m_OnAsset;
    TypeEventUnregister<EventType::GameWindowShowMinerIcon> m_OnIcon;
};

class GameMinerRanking final : public GameCollectRanking {
public:
    GameMinerRanking() : GameCollectRanking(RankingItemType::Miner) {}
};
class GameMoleRanking final : public GameCollectRanking {
public:
    GameMoleRanking() : GameCollectRanking(RankingItemType::Mole) {}
};
class GameChristmasRanking final : public GameCollectRanking {
public:
    GameChristmasRanking() : GameCollectRanking(RankingItemType::Christmas) {}
};

// A rival's (or the player's) figure on the circus timeline.
class ClownItem final : public plat::Component {
public:
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    std::string beforSetPlayer;

    void Initialize(const MinerRankingInfoAndId& infoAndId, bool isme, float posX);
    void SetClownTransform(float posX);
    void ShowFail();
    plat::Transform* conter() const;
    std::string NameText() const;
    std::string Skin() const;
    float X() const;
    bool FailShown() const;
};

// One time mark of the circus timeline.
class GameClownTimesPoivt final : public plat::Component {
public:
    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    int time = 0;
    void SetTimeText(int t);
    void SetAnchoredPosition(float x, float y, float z);
    float GetX() const;
};

class GameClownRanking final : public plat::Component {
public:
    static constexpr float interval = 200;
    static constexpr int startP = -315, size = 5;

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void Update(float dt) override;

    void OnOpen();
    void UpDateTime(float t);
    void InstantiateOtherItem(float t);

    const std::vector<plat::Handle<GameClownTimesPoivt>>& Poivts() const { return poivts; }
    std::vector<ClownItem*> ShownFigures() const;
    std::string TimeText() const;
    int TipState() const { return m_TipState; }

private:
    void SetTipState(int s);
    bool m_Bound = false;
    plat::Handle<plat::GameObject> otherClownParent, itemPrefab, tips;
    plat::Handle<ClownItem> me;
    std::vector<plat::Handle<GameClownTimesPoivt>> poivts;
    std::vector<plat::Handle<ClownItem>> items;
    std::vector<MinerRankingInfoAndId> showList, clownRankingInfos;
    float newFirestPovit = 0, intervalUpTen = 0, befortime = -1;
    std::vector<int> setNum;
    std::vector<std::pair<std::string, bool>> effDic;
    int m_TipState = 0;
    int m_Frame = 0;
};

// The game window keeps one strip per race kind under its "top" and shows the one of the level.
namespace GameRaceStrips {
void OnGameWindowOpen(plat::Transform* top, LevelType type);
// The strip shown for the level being played, none outside race levels.
plat::Component* Shown(plat::Transform* top);
}  // namespace GameRaceStrips
