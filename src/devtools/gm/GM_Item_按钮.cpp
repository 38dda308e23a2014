/*
 * Runs a button command and lets the user edit the quick key stored for it. Initialized binds the
 * children, keeps the action and fills in the label and the saved key. Later edits go to the
 * key-value store on each change, under a key made from the label's text.
 */
#include "devtools/gm/GM_Item_按钮.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void GM_Item_按钮::Bind() {
    if (m_Bound) return;
    // Marked before the lookups; a second pass would attach the listeners twice and run the action
    // twice per press.
    m_Bound = true;
    auto comp = [this](const char* path) -> plat::GameObject* {
        plat::Transform* c = transform()->Find(path);
        return c ? c->gameObject() : nullptr;
    };
    if (plat::GameObject* t = comp("Button/Text")) text = plat::MakeHandle(t->GetComponent<plat::Text>());
    if (plat::GameObject* f = comp("InputField")) {
        inputField = plat::MakeHandle(f->GetComponent<plat::InputField>());
        if (plat::InputField* in = inputField.Get())
            in->onValueChanged().AddListener([this](const std::string& w) { InputQuickInstructions(w); });
    }
    if (plat::GameObject* b = comp("Button"))
        if (auto* btn = b->GetComponent<plat::Button>()) btn->onClick().AddListener([this] { OnClick(); });
}

void GM_Item_按钮::Initialized(const std::string& name, GM::Action act) {
    Bind();
    action = std::move(act);
    if (plat::Text* t = text.Get()) t->SetText(name);
    if (plat::InputField* f = inputField.Get()) {
        f->gameObject()->SetActive(showQuickKeys);
        // Filled without notification, so loading the saved key does not trigger
        // InputQuickInstructions and write it back.
        if (showQuickKeys) f->SetTextWithoutNotify(plat::KeyValueStore::GetString(GM::GetQuickInstructions(name)));
    }
}

void GM_Item_按钮::OnClick() {
    if (action) action();
}

void GM_Item_按钮::InputQuickInstructions(const std::string& word) {
    plat::Text* t = text.Get();
    if (!t) return;
    // The label doubles as the command's name here, so it must show exactly the name used for
    // loading in Initialized.
    plat::KeyValueStore::SetString(GM::GetQuickInstructions(t->text()), word);
}
