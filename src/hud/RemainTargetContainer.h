#pragma once
// What is left of the playing level's targets, for a panel that tells the player how close
// they came: one entry per target with its icon and what remains (balls, seconds, the boss's
// hit points, balls still to collect, birds still to save), and a sign when every target was
// nearly met. Entries are the children "item_0" … "item_3"; the sign is "almost", the
// background "bg".
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

struct TargetInfo;
class BossHealth;
namespace plat {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace plat

class RemainTargetContainerItem {
public:
    // Children "icon_img", "num_text", "pick_img" and "BossHealth".
    void Bind(plat::GameObject* go);
    // Shows what is left of the target; true when it is nearly met.
    bool InitData(const TargetInfo& target);
    plat::GameObject* gameObject() const { return m_Go.Get(); }
    std::string NumText() const;
    bool PickShown() const;
    bool BossBarShown() const;

    // "<color=#F63030>" + done + "</color>/" + value: the count done so far, in red.
    static std::string DoneOfText(int done, int value);

private:
    plat::Handle<plat::GameObject> m_Go;
    plat::Handle<plat::Image> iconImg;
    plat::Handle<plat::Text> numText;
    plat::Handle<plat::GameObject> pickGo;
    plat::Handle<BossHealth> bossHealth;
};

class RemainTargetContainer final : public plat::ComponentT<RemainTargetContainer> {
public:
    static constexpr int kItems = 4;
    RemainTargetContainer() = default;
    RemainTargetContainer(const RemainTargetContainer&) : RemainTargetContainer() {}

    // Fills one entry per target of the playing level (player 0's state), hides the others,
    // shows the sign when every target is nearly met and widens the background by the count.
    void Refresh();
    bool AlmostShown() const;
    RemainTargetContainerItem& Item(int i) { return itemArray[static_cast<size_t>(i)]; }
    // The background width for a number of targets (0 = left as it is).
    static float BackgroundWidth(int targets);

private:
    void Bind();
    bool m_Bound = false;
    std::array<RemainTargetContainerItem, kItems> itemArray;
    plat::Handle<plat::GameObject> almostGo;
    plat::Handle<plat::RectTransform> bgRectTrans;
};
