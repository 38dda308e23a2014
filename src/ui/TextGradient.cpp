/*
 * Walks an object and its descendants depth first, turning each text found opaque white before
 * setting its gradient; a null root does nothing.
 */
#include "ui/TextGradient.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

void TextGradient::Apply(plat::GameObject* root, plat::Color top, plat::Color bottom) {
    if (!root) return;
    if (auto* t = root->GetComponent<plat::Text>()) {
        t->SetColor({1, 1, 1, 1});
        t->SetColorGradient(top, bottom);
    }
    for (int i = 0; i < root->transform()->childCount(); ++i)
        Apply(root->transform()->GetChild(i)->gameObject(), top, bottom);
}
