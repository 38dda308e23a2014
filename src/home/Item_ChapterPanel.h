#pragma once
// One row of the chapter panel: the segment's progress bar and text, its chest, a lock cover
// while the segment is ahead and a tick once it is done.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class Item_ChapterPanel final : public plat::Component {
public:
    static constexpr float kBarWidth = 537;
    static constexpr float kBarHeight = 71;

    // isLock true means the row is open (its cover hidden).
    void Initialize(int curLevelCount, int maxLevelCount, bool isLock, const std::vector<int>& rewards,
                    bool isRewrd, int chestIconId);
    void OnClick_Chest();
    // The bar's width for cur of max levels; an empty segment shows an empty bar.
    static float BarWidth(int cur, int max);

    std::vector<int> rewards;
    bool Locked() const;
    bool Done() const;
    std::string ProgressText() const;
    float BarWidthNow() const;

    void Awake() override;

private:
    plat::Handle<plat::GameObject> lockGObj, bingoGObj, chestObj;
    plat::Handle<plat::Text> progressTMP;
    plat::Handle<plat::RectTransform> progressRTrans;
    plat::Handle<plat::Image> chestIconImg;
};
