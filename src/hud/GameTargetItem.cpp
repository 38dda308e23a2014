/*
 * Builds a row of target icons by cloning hidden templates into a container. InitData is the entry
 * point: it binds the children on first use, empties the container and refills it, so it can be
 * called again for another level. The source argument switches the whole row between a plain
 * target list and a result summary.
 */
#include "hud/GameTargetItem.h"

#include <vector>

#include "hud/NGameTargetItem.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
plat::GameObject* ChildAt(plat::GameObject* go, const char* path) {
    plat::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void Place(plat::GameObject* go, plat::Vector2 pos, float scale) {
    if (!go) return;
    if (auto* r = go->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition(pos);
    go->transform()->SetLocalScale({scale, scale, 1});
}
}  // namespace

// Runs its lookups once. The flag is set first, so a missing child is not searched for again. The
// copy constructor leaves the flag false, so a copied component finds its own children instead of
// sharing handles.
void GameTargetItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* self = gameObject();
    if (plat::GameObject* m = ChildAt(self, "miner")) {
        minerPrefab = m->handle();
        // The template stays hidden beside the container, so emptying the container does not
        // destroy it; each clone is switched on separately.
        m->SetActive(false);
    }
    if (plat::GameObject* i = ChildAt(self, "item")) {
        itemPrefab = i->handle();
        i->SetActive(false);
    }
    if (plat::GameObject* c = ChildAt(self, "container"))
        itemContainerTrans = plat::MakeHandle(c->GetComponent<plat::RectTransform>());
    if (plat::GameObject* m = ChildAt(self, "mask")) maskImg = plat::MakeHandle(m->GetComponent<plat::Image>());
}

void GameTargetItem::InitData(LevelType levelType, int /*theme*/, const LevelInfo* levelInfo, int source) {
    Bind();
    plat::RectTransform* container = itemContainerTrans.Get();
    if (!container) return;
    // Collected first, because destroying a child while walking children() would change the list
    // under the loop.
    std::vector<plat::GameObject*> old;
    for (plat::Transform* c : container->transform()->children()) old.push_back(c->gameObject());
    // Destroyed at once, so EntryCount sees only the new entries.
    for (plat::GameObject* go : old) plat::GameObject::DestroyImmediate(go);

    const bool result = source == kResultSource;
    if (plat::Image* mask = maskImg.Get()) mask->gameObject()->SetActive(result);
    container->SetAnchoredPosition({0, result ? -52.5f : -60.8f});
    // Gets a single clone of its own template, whatever targets the level lists.
    if (levelType == LevelType::MinerChallenge) {
        if (plat::GameObject* prefab = minerPrefab.Get())
            plat::GameObject::Instantiate(*prefab, container->transform())->SetActive(true);
        return;
    }
    plat::GameObject* prefab = itemPrefab.Get();
    if (!prefab) return;
    // Stands in when the level is null or has no targets, so the row still gets one entry. It is
    // static because the reference below binds to it without copying.
    static const std::vector<TargetInfo> kClearAllOnly{TargetInfo{}};
    const std::vector<TargetInfo>& targets =
        levelInfo && !levelInfo->levelTargetInfos.empty() ? levelInfo->levelTargetInfos : kClearAllOnly;
    for (const TargetInfo& t : targets) {
        plat::GameObject* entry = plat::GameObject::Instantiate(*prefab, container->transform());
        entry->SetActive(true);
        const NGameTargetItem::Entry e = NGameTargetItem::EntryFor(t, 0);
        if (plat::GameObject* icon = ChildAt(entry, "item/icon_img")) {
            if (auto* img = icon->GetComponent<plat::Image>())
                img->SetSprite(NGameTargetItem::TargetIconPath(t.type, t.subType));
            // Boss icons are drawn half as large again.
            const float s = t.type == static_cast<int>(TargetType::Boss) ? 1.5f : 1.0f;
            icon->transform()->SetLocalScale({s, s, 1});
        }
        if (plat::GameObject* desc = ChildAt(entry, "item/desc_text"))
            if (auto* text = desc->GetComponent<plat::Text>()) text->SetText(result ? std::string() : e.text);
        if (plat::GameObject* pick = ChildAt(entry, "item/pick_img")) {
            pick->SetActive(result);
            // In a summary the tick sits small over the entry; otherwise it is hidden and returned
            // to its full-size place.
            if (result)
                Place(pick, {27.6f, 14}, 0.7f);
            else
                Place(pick, {-1.5f, -61.228f}, 1);
        }
    }
}

int GameTargetItem::EntryCount() const {
    plat::RectTransform* c = itemContainerTrans.Get();
    return c ? static_cast<int>(c->transform()->children().size()) : 0;
}

// Gives null for an index outside the row, and for any index before the container is bound.
plat::GameObject* GameTargetItem::Entry(int i) const {
    plat::RectTransform* c = itemContainerTrans.Get();
    if (!c || i < 0 || i >= EntryCount()) return nullptr;
    return c->transform()->children()[static_cast<size_t>(i)]->gameObject();
}
