#pragma once
// What every icon of the home offer column shares: the remote item it was handed (shown exactly
// while it has one), its time text refreshed once a second while shown, and its button.
#include <optional>
#include <string>

#include "app/QVOPSItem.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class PromotionIconItem : public plat::Component {
public:
    void Initialize(std::optional<QVOPSItem> item) {
        qVOPSItem = std::move(item);
        Bind();
        gameObject()->SetActive(qVOPSItem.has_value());
        Refresh();
    }
    const std::optional<QVOPSItem>& item() const { return qVOPSItem; }
    // The icon's text ("time_text" for the count-down icons).
    std::string Text(const char* path = "time_text") const {
        plat::Transform* t = const_cast<PromotionIconItem*>(this)->transform()->Find(path);
        auto* tx = t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
        return tx ? tx->text() : "";
    }
    virtual void OnClick() = 0;

    void OnEnable() override {
        if (CountsDown())
            m_SecondReg = TypeEventSystem::Register<EventType::RefreshPerSecond>(
                this, &PromotionIconItem::RefreshPerSecond);
    }
    void OnDisable() override { m_SecondReg.Dispose(); }
    void OnDestroy() override { m_SecondReg.Dispose(); }

protected:
    virtual bool CountsDown() const { return true; }
    // The count-down: the item's time left.
    virtual void Refresh() {
        SetText("time_text", Tool::GetTimeStr(qVOPSItem ? &*qVOPSItem : nullptr, true));
    }
    void SetText(const char* path, const std::string& text) {
        if (plat::Transform* t = transform()->Find(path))
            if (auto* tx = t->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
    }
    void ShowPart(const char* path, bool on) {
        if (plat::Transform* t = transform()->Find(path)) t->gameObject()->SetActive(on);
    }
    std::optional<QVOPSItem> qVOPSItem;

private:
    void Bind() {
        if (m_Bound) return;
        m_Bound = true;
        if (auto* b = gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick(); });
    }
    void RefreshPerSecond(const EventType::RefreshPerSecond&) {
        if (gameObject()->activeInHierarchy()) Refresh();
    }
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_SecondReg;
};
