#pragma once
// The stars a chapter earned fly into its star counter, and up to three of the battle pass's
// kept exp move into the pass (SaveData).
#include <vector>

#include "core/TimerManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

class LevelWindowStar final : public plat::Component {
public:
    plat::Handle<plat::Text> starNumText;
    plat::Handle<plat::Transform> starContainerTrans;
    plat::Handle<plat::Image> starIconImg;
    std::vector<plat::Handle<plat::GameObject>> starGoLst;

    void InitData(int curTheme, int levelCount);
    void CollectThreeStar(int curTheme, int levelCount);
    static void AddLevelChestExp();
    // Moves addExp exp into the pass; a full level levels the pass up.
    static void SaveData(int addExp);
    void CalculateStar(int) {}

    void OnDestroy() override { m_Timers.clear(); }

private:
    std::vector<TimerHandle> m_Timers;
};
