/*
 * A preset m_Text is kept; otherwise Awake looks on its own object, and finding none is harmless.
 */
#include "devtools/FPSShow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

void FPSShow::Awake() {
    plat::Application::SetTargetFrameRate(60);
    if (!m_Text) m_Text = plat::MakeHandle(gameObject()->GetComponent<plat::Text>());
    if (plat::Text* t = m_Text.Get()) t->SetText("");
}
