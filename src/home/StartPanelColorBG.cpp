#include "home/StartPanelColorBG.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void StartPanelColorBG::Apply() {
    const size_t i = static_cast<size_t>(bgColor);
    if (plat::Image* p = popupImage.Get(); p && i < listColorPopupBackground.size())
        p->SetSprite(listColorPopupBackground[i]);
    if (plat::Image* t = titleImage.Get(); t && i < listColorPopupTitleBackground.size())
        t->SetSprite(listColorPopupTitleBackground[i]);
    // TODO(Text): font materials are not modelled by the text stand-in; the choice is kept.
    if (titletext.Get() && i < listColorMaterial.size()) m_Material = listColorMaterial[i];
}

void StartPanelColorBG::Update(float) {
    if (m_Started) return;
    m_Started = true;
    WantUpdate(false);
    Apply();
}
