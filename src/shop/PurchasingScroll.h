#pragma once
// The offer strip of the revive and lives panels: one page per remote offer (and a battle-pass
// page when asked), laid side by side, snapped to a page after a drag, moved on when a page's
// clock runs out, and laid out again when a page is bought.
#include <optional>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/EventEnums.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "shop/LightItem.h"
#include "shop/PurchasingOpenType.h"

namespace EventType {
struct AfterBuyTreasure;
struct PurchasingRefresh;
}  // namespace EventType
namespace plat {
class Animator;
class Transform;
}  // namespace plat
class PurchasingItem;
class QV_SuperimpositionParentScroll;

class PurchasingScroll final : public plat::ComponentT<PurchasingScroll> {
public:
    static constexpr float kPageWidth = 1080;

    PurchasingScroll() = default;
    PurchasingScroll(const PurchasingScroll& o) : ComponentT(o) {}

    // Collects the pages and dots of the template and registers the handlers; once.
    void Create();
    int OnOpen(const std::vector<QVOPSItem>& listItem, bool treasureMap, FailType type,
               PurchasingOpenType openType, std::optional<QVOPSItem> ops);
    void SetEffActive(bool active);
    void TimeEnd(int node);
    void OnMoveEndFunc(float time, float moveDistance);
    void TreasureBuySuccessCallback(const EventType::AfterBuyTreasure&);
    void ActivityCallback(const EventType::PurchasingRefresh&);

    int CurrentPage() const { return nodeId; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::vector<PurchasingItem*>& Pages() const { return inPages; }
    const std::vector<LightItem>& Lights() const { return m_lightList; }
    bool DotsShown() const;
    // The content's x at which page k rests at -1080 k.
    float ContentAnchoredX() const;
    void SetContentAnchoredX(float x);

    void OnDestroy() override;

private:
    void LayOut();
    void MoveTo(int page);
    void Lights();

    plat::Handle<plat::GameObject> contentRTrans, lightObj;
    plat::Handle<plat::GameObject> CloneItem;
    plat::Handle<QV_SuperimpositionParentScroll> m_PanelTrans;
    plat::Handle<plat::Animator> m_Animator;
    std::vector<PurchasingItem*> inPages;
    std::vector<LightItem> m_lightList;
    int nodeId = 0;
    int m_MaxIndex = 0;
    FailType failType = FailType::NoStep;
    PurchasingOpenType m_OpenType = PurchasingOpenType::DEFAULT;
    bool m_Created = false;
    TypeEventUnregister<EventType::AfterBuyTreasure> m_TreasureReg;
    TypeEventUnregister<EventType::PurchasingRefresh> m_RefreshReg;
};
