#pragma once
// A compact target row for a level's panels: one copy of the entry template per target (the
// miner template once for a gold-challenge level) under the row's container, each with the
// target icon and its text; the tick and the mask show when the row sums up a result. The
// templates are the hidden children "miner" and "item", the container "container", the mask
// "mask".
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

struct LevelInfo;
enum class LevelType : int;
namespace plat {
class GameObject;
class Image;
class RectTransform;
}  // namespace plat

class GameTargetItem final : public plat::ComponentT<GameTargetItem> {
public:
    // The row as a result summary (tick and mask shown, no texts).
    static constexpr int kResultSource = 2;
    GameTargetItem() = default;
    GameTargetItem(const GameTargetItem&) : GameTargetItem() {}

    void InitData(LevelType levelType, int theme, const LevelInfo* levelInfo, int source);
    int EntryCount() const;
    plat::GameObject* Entry(int i) const;

private:
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::GameObject> minerPrefab, itemPrefab;
    plat::Handle<plat::RectTransform> itemContainerTrans;
    plat::Handle<plat::Image> maskImg;
};
