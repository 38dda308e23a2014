#pragma once
// The home explore page's column of offer icons: which icons show, and in which order, follows
// the remote items placed on "ps_mainRight" (the first six, keyed by their "UI" info); each icon
// is handed its item or none. The two icon columns are scaled to fit the column's height.
#include <map>
#include <optional>
#include <string>

#include "app/QVOPSItem.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct PromotionIconCountChange;
}
class ChristmasGiftPackIcon;
class DailyIcon;
class FreeCoinsIcon;
class NewPlayerPromotionIcon;
class NoAdsIcon;
class PigIcon;
class RainbowIcon;
class SubscriptionIcon;
class TrackSalesIcon;
class TurntableIcon;
class WeekendIcon;

class PromotionIcon final : public plat::ComponentT<PromotionIcon> {
public:
    PromotionIcon() = default;
    PromotionIcon(const PromotionIcon& o) : ComponentT(o) {}

    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/UI/PromotionIcon.prefab";
    // The column made from its template under the explore page (once).
    static PromotionIcon* AttachTo(plat::GameObject* explorePage);

    void UpdateUI();
    void PromotionIconCountChange(const EventType::PromotionIconCountChange&);
    // Scales both columns to the column's height (the layout's rebuild reports their heights).
    void FitColumns(float left, float right, float h);

    const std::map<std::string, std::optional<QVOPSItem>>& items() const { return uiQVOPSItemDict; }
    float leftH = 0, rightH = 0;
    float Scale() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();
    float ColumnHeight(plat::GameObject* column) const;

    plat::Handle<plat::GameObject> leftTrans, rightTrans;
    std::map<std::string, plat::Handle<plat::GameObject>> uiDict;
    std::map<std::string, std::optional<QVOPSItem>> uiQVOPSItemDict;
    bool m_Bound = false;
    TypeEventUnregister<EventType::PromotionIconCountChange> m_CountReg;
};
