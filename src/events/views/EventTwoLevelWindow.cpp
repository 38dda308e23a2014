/*
 * Supplies what sets the bird ladder apart, while StreakLadderBase runs the flow: object paths and
 * hand height through Style, the curve of a fall through FallArc, and the promotion panel that
 * shows an offer.
 */
#include "events/views/EventTwoLevelWindow.h"

#include "devtools/GM.h"
#include "shop/offers/UpgradeOffers.h"
#include "ui/UIManager.h"

namespace {
constexpr float kHandY = 240;
// The arc's middle is drawn this far towards the ladder's origin.
constexpr float kPull = 100;
}  // namespace

const StreakLadderBase::LadderStyle& EventTwoLevelWindow::Style() const {
    // Built once and shared, since Style returns a reference that callers keep using.
    static const LadderStyle birds{"SaveBirds/",
                                   "SaveBirds",
                                   "eff",
                                   "SaveBirds/DiscountRoll",
                                   "",
                                   kHandY,
                                   QVCOPSNode::ps_mainBird,
                                   14,
                                   QVCResGetFrom::copyStreakChest_bird,
                                   true,
                                   true};
    return birds;
}

void EventTwoLevelWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventTwoLevelWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
}

void EventTwoLevelWindow::AddDebugCommand() {
    GM::AddCommand<EventTwoLevelWindow>("副本关卡", DebugLevelText(), DebugSetLevel());
}

std::vector<plat::Vector2> EventTwoLevelWindow::FallArc(plat::Vector3 handAt, plat::Vector3 target) {
    // A negative distance pulls the middle towards the origin: from (0, 600) to (0, 200) the
    // middle (0, 400) becomes (0, 300). The curve only bends towards that point and touches just
    // the first and last.
    const plat::Vector3 mid = Along(GetBetweenPoint(handAt, target, 0.5f), -kPull);
    return {{handAt.x, handAt.y}, {mid.x, mid.y}, {target.x, target.y}};
}

void EventTwoLevelWindow::OpenOfferPanel(const QVOPSItem& item, std::function<void()> buy,
                                         std::optional<QVOPSItem> up, std::function<void()> closeAction) {
    UIManager::Instance().OpenUI<EventPromotionPanel>(std::make_shared<EventPromotionPanelData>(
        item, std::move(buy), std::move(up), std::move(closeAction), false));
}
