#pragma once
// What the three forfeit blocks of the continue and quit panels share: showing one of their
// items, or several at once laid out by the block's row table, with the description of what
// giving up the level would cost.
#include <vector>

#include "app/configs/ConfigKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameSetPosScale;
namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace plat

class CloseGroupBase : public plat::Component {
public:
    plat::Handle<plat::Text> m_DectText;
    plat::Handle<plat::Animator> Animator;
    plat::Handle<GameSetPosScale> m_GameSetPosScale;

protected:
    struct Item {
        plat::Handle<plat::GameObject> obj;
        bool holds = false;
        Language_Key text{}, layoutText{};
        float singleScale = 0;  // 0: the table's scale
    };
    void BindBase();
    // Shows `item` alone among `all`.
    void ShowSingle(const Item& item, const std::vector<const Item*>& all);
    // Shows every item whose condition holds, `n` items in the table's row.
    void ShowSeveral(const std::vector<const Item*>& all, int n);
    // Lays out the block for `count` forfeits in all, `group` of them in this block. Two in all
    // with this block not holding both: the last holding item of `all` alone, after the show
    // animation when `animate`. Otherwise, more than one in this block: every holding item laid
    // out in `severalOrder`. Else the first holding item of `all` alone.
    void ShowFor(const std::vector<const Item*>& all, const std::vector<const Item*>& severalOrder, int count,
                 int group, bool animate);
    void PlayShow();
    void SetDescription(Language_Key key);

    static plat::Handle<plat::GameObject> ObjectAt(plat::Transform* t, const char* path);
    template <class T>
    static plat::Handle<T> PartAt(plat::Transform* t, const char* path);
    static void SetPicture(const plat::Handle<plat::Image>& img, const std::string& sprite);
};
