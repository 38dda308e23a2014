#pragma once
// The pages a give-up of a main level shows first, in the continue and the quit panel: the
// first tap counts what a loss would end in each of the three forfeit blocks and fills them,
// each tap then shows the next page, and once none is left the panel gives the level up.
#include <optional>
#include <string>

#include "app/configs/DailyTaskConfig.h"
#include "events/forfeit/CloseGroupThree.h"
#include "platform/engine/Handle.h"

class CloseGroupOne;
class CloseGroupTwo;
namespace plat {
class Transform;
}  // namespace plat

class ForfeitPages {
public:
    int CloseGroupOne = 0, CloseGroupTwo = 0, CloseGroupCount = 0;
    ::CloseGroupThree::EThreeType CloseGroupThree = ::CloseGroupThree::EThreeType::None;
    std::optional<DailyTaskConfigData> dailyTaskData;
    bool isOnClickOne = true;

    // Finds the three blocks under `holder` ("CloseGroup1" to "CloseGroup3").
    void Bind(plat::Transform* holder);
    // A new give-up: nothing counted yet and every page hidden.
    void Reset();
    // Counts on the first call; shows the next page. False when no page is left.
    bool ShowNext();
    // The page shown last: 1 to 3, 0 for none.
    int ShownPage() const;

    ::CloseGroupOne* ClaseGroupOne() const { return m_One.Get(); }
    ::CloseGroupTwo* ClaseGroupTwo() const { return m_Two.Get(); }
    ::CloseGroupThree* ClaseGroupThree() const { return m_Three.Get(); }

private:
    void Count();
    void ShowOnly(int page);

    plat::Handle<::CloseGroupOne> m_One;
    plat::Handle<::CloseGroupTwo> m_Two;
    plat::Handle<::CloseGroupThree> m_Three;
};
