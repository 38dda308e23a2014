// The store node a quick booster purchase is counted under: by the booster (in-level or
// pre-level), the kind of level being played and, in an event level, the event's group.
#include "../app/DataMgrTest.h"
#include "app/AssetType.h"
#include "app/QVCString.h"
#include "events/EventManager.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "shop/BuyPropPanel.h"

namespace {
using Q = QVCString;
using A = AssetType;
using L = LevelType;

// Sets up a level and, where needed, its event in the shared managers, then asks BuyPropPanel for
// the two nodes of a booster. The nodes are looked up from the asset alone, so everything else
// they depend on has to be in LevelManager and EventManager before the call. Both managers outlive
// a single test, which is why they are reset on the way in and on the way out.
class StoreNodeTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        DataMgrBase<EventManager>::ReloadData();
        LevelManager::ResetForTests();
    }
    // Undoes the set-up in reverse: the level state and the changed event go first, the base
    // fixture last.
    void TearDown() override {
        LevelManager::ResetForTests();
        DataMgrBase<EventManager>::ReloadData();
        DataFixture::TearDown();
    }
    void WriteTables() override {
        DataFixture::WriteTables();
        // The single event has id 4, the id Playing looks up; its group here is just a starting
        // value that Playing overwrites.
        WriteData("Configs/EventConfig.json", R"([{"id": 4, "group": "temple", "levelCount": 10, "unLock": 1}])");
    }
    // Plays a level of `type`; in an event level, of the event whose group is `group`.
    static void Playing(L type, const char* group) {
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = type;
        // Set for ordinary levels too, although 4 is also the event's id. The first row, a Theme
        // level, still expects the plain storeNode_prop, so a matching id alone must not turn a
        // level into an event level.
        lm.playingTheme = 4;
        if (group) {
            EventData* e = EventManager::Instance()->GetEvent(4);
            ASSERT_NE(e, nullptr);
            // Changes the event held by the manager, so the group stays until the next event row
            // replaces it or the data is reloaded.
            e->group = group;
        }
    }
};

struct NodeCase {
    A asset;
    L level;
    const char* group;  // the event's group in an event level
    // The two nodes differ in detail: a Hammer in a "pyramid" event has the short node
    // storeNode_propPyramid but the counter node storeNode_propBirds, which all event groups share
    // for that booster.
    Q shortNode, counterNode;
};

TEST_F(StoreNodeTest, EachBoosterIsCountedUnderTheNodeOfItsLevelAndEvent) {
    const NodeCase cases[] = {
        // In-level boosters.
        {A::PaintBucket, L::Theme, nullptr, Q::storeNode_prop, Q::storeNode_prop},
        {A::Hammer, L::MinerChallenge, nullptr, Q::storeNode_propMiner, Q::storeNode_propMiner},
        {A::ColorBomb, L::Clown, nullptr, Q::storeNode_propClown, Q::storeNode_propClown},
        {A::PaintBucket, L::Mole, nullptr, Q::storeNode_propMole, Q::storeNode_propMole},
        {A::Hammer, L::Christmas, nullptr, Q::storeNode_propChristmas, Q::storeNode_propChristmas},
        {A::PaintBucket, L::Event, "Boss", Q::storeNode_propBOSS, Q::storeNode_propBirds},
        {A::PaintBucket, L::Event, "temple", Q::storeNode_propTemple, Q::storeNode_propBirds},
        {A::ColorBomb, L::Event, "snow", Q::storeNode_propSnow, Q::storeNode_propBirds},
        {A::Hammer, L::Event, "pyramid", Q::storeNode_propPyramid, Q::storeNode_propBirds},
        {A::Hammer, L::Event, "streakBird", Q::storeNode_propBirds, Q::storeNode_propBirds},
        // The drill is an in-level booster with no counter of its own.
        {A::Drill, L::Clown, nullptr, Q::storeNode_propClown, Q::storeNode_other},
        {A::Drill, L::Event, "snow", Q::storeNode_propSnow, Q::storeNode_other},
        // Pre-level boosters: the miner challenge has no tool node of its own.
        {A::AimLine, L::Theme, nullptr, Q::storeNode_tool, Q::storeNode_tool},
        {A::Landmine, L::MinerChallenge, nullptr, Q::storeNode_tool, Q::storeNode_tool},
        {A::ThreeBombs, L::Clown, nullptr, Q::storeNode_toolClown, Q::storeNode_tool},
        {A::AimLine, L::Mole, nullptr, Q::storeNode_toolMole, Q::storeNode_tool},
        {A::Landmine, L::Christmas, nullptr, Q::storeNode_toolChristmas, Q::storeNode_tool},
        {A::AimLine, L::Event, "Boss", Q::storeNode_toolBOSS, Q::storeNode_toolBirds},
        {A::Landmine, L::Event, "temple", Q::storeNode_toolTemple, Q::storeNode_toolBirds},
        {A::ThreeBombs, L::Event, "snow", Q::storeNode_toolSnow, Q::storeNode_toolBirds},
        {A::AimLine, L::Event, "pyramid", Q::storeNode_toolPyramid, Q::storeNode_toolBirds},
        {A::ThreeBombs, L::Event, "streakBird", Q::storeNode_toolBirds, Q::storeNode_toolBirds},
        // Anything else is no booster.
        {A::Coin, L::Theme, nullptr, Q::storeNode_other, Q::storeNode_other},
        {A::Coin, L::Event, "snow", Q::storeNode_other, Q::storeNode_other},
    };
    for (const NodeCase& c : cases) {
        // Names the failing row, since every row runs through the same two expectations; "-"
        // stands in for a null group, which must not be streamed as text.
        SCOPED_TRACE(testing::Message() << "asset " << static_cast<int>(c.asset) << " level "
                                        << static_cast<int>(c.level) << " group " << (c.group ? c.group : "-"));
        // Has to come before the lookups, which read the level that was set here.
        Playing(c.level, c.group);
        EXPECT_EQ(BuyPropPanel::ShortStoreNode(c.asset), c.shortNode);
        EXPECT_EQ(BuyPropPanel::CounterStoreNode(c.asset), c.counterNode);
    }
}

TEST_F(StoreNodeTest, AnEventLevelWhoseEventIsUnknownCountsAsAnOrdinaryLevel) {
    LevelManager::Instance().playingLevelType = L::Event;
    // The table holds only event 4, so 99 finds nothing. Both lookups then fall back to the plain
    // prop or tool node, where a known "streakBird" event would give the Birds ones.
    LevelManager::Instance().playingTheme = 99;
    EXPECT_EQ(BuyPropPanel::ShortStoreNode(A::Hammer), Q::storeNode_prop);
    EXPECT_EQ(BuyPropPanel::ShortStoreNode(A::AimLine), Q::storeNode_tool);
    EXPECT_EQ(BuyPropPanel::CounterStoreNode(A::Hammer), Q::storeNode_prop);
    EXPECT_EQ(BuyPropPanel::CounterStoreNode(A::AimLine), Q::storeNode_tool);
}
}  // namespace
