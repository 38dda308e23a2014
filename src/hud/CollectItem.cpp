/*
 * Fills one summary block from an icon path, a text and a met flag, finding its children on the
 * first SetData.
 */
#include "hud/CollectItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Each child is optional: one that is not found leaves its handle empty, and SetData skips that
// part.
void CollectItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* self = transform();
    if (!self) return;
    if (plat::Transform* t = self->Find("icon_img"))
        iconImage = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* t = self->Find("desc_text"))
        numText = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = self->Find("pick_img")) pickGo = plat::MakeHandle(t->gameObject());
    if (plat::Transform* t = self->Find("close_img")) closeGo = plat::MakeHandle(t->gameObject());
}

void CollectItem::SetData(const std::string& path, const std::string& desc, bool isCompressed) {
    Bind();
    // An empty path keeps the sprite already on the icon, whereas an empty text is still written.
    if (!path.empty())
        if (plat::Image* img = iconImage.Get()) img->SetSprite(path);
    if (plat::Text* t = numText.Get()) t->SetText(desc);
    if (plat::GameObject* p = pickGo.Get()) p->SetActive(isCompressed);
    if (plat::GameObject* c = closeGo.Get()) c->SetActive(!isCompressed);
}
