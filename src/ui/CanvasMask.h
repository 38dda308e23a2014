#pragma once
// The full-screen input mask: up while any of its reasons is set. The SDK reason darkens the
// screen and shows the loading sign; the explore page's own reason lets touches through unless
// the page has locked its clicks.
#include <array>
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
}  // namespace plat

class Canvas_Mask final : public plat::ComponentT<Canvas_Mask> {
public:
    enum class E_MaskType : int {
        Game = 0,
        Animation = 1,
        Guide = 2,
        Main = 3,
        SDK = 4,
        LayerAnimation = 5,
        MainExplore = 6,
        End = 7
    };

    void Awake() override;
    void SetVisible(E_MaskType type, bool isVisible);
    void CloseMask();
    bool IsSet(E_MaskType type) const { return m_Array_VisibleState[static_cast<int>(type)]; }
    // Whether the mask swallows touches now.
    bool BlocksTouches() const;

    // The explore page's click lock (read while only MainExplore is set); TODO(MainExplorePanel).
    static inline bool exploreClickLocked = false;

private:
    void Bind();

    bool m_Bound = false;
    plat::Handle<plat::GameObject> m_UGObj_Loading;
    plat::Handle<plat::Image> m_UImg_Background;
    std::array<bool, 7> m_Array_VisibleState{};
};
