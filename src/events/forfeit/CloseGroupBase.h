#pragma once
// What the three forfeit blocks of the continue and quit panels share: showing one of their
// items, or several at once laid out by the block's row table, with the description of what
// giving up the level would cost.
#include <initializer_list>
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
    // The first of `order` whose condition holds, or none.
    static const Item* FirstHolding(std::initializer_list<const Item*> order);
    void PlayShow();
    void SetDescription(Language_Key key);

    static plat::Handle<plat::GameObject> ObjectAt(plat::Transform* t, const char* path);
    template <class T>
    static plat::Handle<T> PartAt(plat::Transform* t, const char* path);
    static void SetPicture(const plat::Handle<plat::Image>& img, const std::string& sprite);
};
