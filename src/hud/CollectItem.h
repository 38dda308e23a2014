#pragma once
// One block of a target summary: an icon, an optional text and a tick (met) or a cross (missed).
// Its children are "icon_img", "desc_text", "pick_img" and "close_img".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Image;
class Text;
class GameObject;
}  // namespace plat

class CollectItem final : public plat::ComponentT<CollectItem> {
public:
    CollectItem() = default;
    CollectItem(const CollectItem&) : CollectItem() {}

    // Loads the icon when `path` is not empty, writes `desc` when the block has a text, and shows
    // the tick when `isCompressed`, the cross otherwise.
    void SetData(const std::string& path, const std::string& desc, bool isCompressed);

private:
    // On first use: the template's children are attached after its components are made.
    void Bind();
    bool m_Bound = false;
    plat::Handle<plat::Image> iconImage;
    plat::Handle<plat::Text> numText;
    plat::Handle<plat::GameObject> pickGo, closeGo;
};
