#pragma once
// The game window's target row: the target counter, invisible until the goal intro has flown
// the targets up to it (GameShowTarget).
#include "core/TypeEventSystem.h"
#include "hud/TargetItem.h"
#include "ui/BaseItem.h"

namespace EventType {
struct GameShowTarget;
}
namespace plat {
class CanvasGroup;
}

class GameWindowTarget final : public BaseItem {
public:
    TargetItem& Item() { return targetItem; }
    void ShowRoot();
    void HideRoot();
    bool RootVisible() const;

protected:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowTarget(const EventType::GameShowTarget&) { ShowRoot(); }
    TargetItem targetItem;
    plat::Handle<plat::CanvasGroup> canvasGroup;
    TypeEventUnregister<EventType::GameShowTarget> m_OnShow;
};
