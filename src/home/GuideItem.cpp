/*
 * Builds one element's demo from the type stored in LevelManager at creation, so the caller must
 * set that value before asking for a demo. The type then picks the prefab and later the picture on
 * the chain. An owner collects the child effects as handles and restarts them through these.
 */
#include "home/GuideItem.h"

#include "core/Log.h"
#include "home/GuidePanelType.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Resources.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Image.h"

std::unique_ptr<GuideItem> GuideItem::Get() {
    return VornObject::Create<GuideItem>();
}

void GuideItem::Release(std::unique_ptr<GuideItem>& item) {
    // An empty pointer is accepted, so an owner can release before its first demo.
    if (!item) return;
    item->Destroy();
    item.reset();
}

std::string GuideItem::AddressOf(int type) {
    return "Assets/Arts/Prefabs/Guide/" + std::to_string(type) + "/GuideItem.prefab";
}

void GuideItem::OnInit() {
    m_Type = LevelManager::Instance().guidePanelType;
    const std::string own = AddressOf(m_Type);
    if (plat::Resources::Exists(own)) {
        m_AssetAddress = own;
    } else {
        Log::I("新元素演示没有专属场景，使用通用演示：", m_Type);
        m_AssetAddress = kSharedAddress;
    }
}

void GuideItem::Awake() {
    // The element riding the chain is the element's own picture.
    if (auto* image = GetComponent<plat::Image>("chain/element")) {
        const GuideElementLook look = GuideElementPicture(static_cast<GuidePanelType>(m_Type));
        // A ball's picture may be a strip of frames: the chain shows its first one.
        const std::string first = look.sprite + "#0";
        // A strip's first frame is looked up as the sprite path plus "#0"; when no such entry
        // exists, the plain path is used.
        image->SetSprite(plat::Sprites::Exists(first) ? first : look.sprite);
        image->SetColor(look.tint);
    }
}

void GuideItem::CollectEffects(std::vector<plat::Handle<plat::GameObject>>& out) {
    out.clear();
    plat::Transform* t = GetTransform();
    if (!t) return;
    // Child order fixes which animation event restarts which effect.
    for (plat::Transform* child : t->children()) out.push_back(child->gameObject()->handle());
}

void GuideItem::Restart(plat::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}
