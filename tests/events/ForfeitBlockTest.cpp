// Which items a forfeit block of the quit and continue panels shows: beside the other block
// (two forfeits in all, not both here) the last one that holds, several of this block's at once
// when it holds more than one, else the first that holds.
#include <gtest/gtest.h>

#include <vector>

#include "events/forfeit/CloseGroupBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {
// A block without its row table, text or animator: only which items show.
class Block : public CloseGroupBase {
public:
    using CloseGroupBase::Item;
    using CloseGroupBase::ShowFor;
};

struct BlockCase {
    const char* name;
    int count, group;
    std::vector<bool> holds, shown;
};

TEST(ForfeitBlock, ShowsTheItemsItsCountsAndConditionsAskFor) {
    const BlockCase cases[] = {
        {"beside the other block: the last that holds", 2, 1, {true, false, true}, {false, false, true}},
        {"both forfeits here: the first that holds", 2, 2, {false, true, true}, {false, true, false}},
        {"several here: all that hold", 3, 2, {true, true, false}, {true, true, false}},
        {"one here among three: the first that holds", 3, 1, {false, true, false}, {false, true, false}},
        {"one in all", 1, 1, {false, false, true}, {false, false, true}},
        {"beside the other block, nothing here: all stay", 2, 0, {false, false, false}, {true, true, true}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Engine::Reset();
        std::vector<plat::GameObject*> objs;
        std::vector<Block::Item> items(3);
        for (size_t i = 0; i < items.size(); ++i) {
            objs.push_back(plat::GameObject::Create("item"));
            items[i].obj = objs[i]->handle();
            items[i].holds = c.holds[i];
        }
        const std::vector<const Block::Item*> all{&items[0], &items[1], &items[2]};
        Block block;
        block.ShowFor(all, {&items[2], &items[0], &items[1]}, c.count, c.group, false);
        for (size_t i = 0; i < objs.size(); ++i) EXPECT_EQ(objs[i]->activeSelf(), c.shown[i]) << "item " << i;
    }
    plat::Engine::Reset();
}
}  // namespace
