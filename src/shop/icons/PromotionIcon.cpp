/*
 * Builds the offer column and deals the remote items out to its icons. AttachTo creates the column
 * or finds the existing one, and Bind makes sure each icon object has its component. UpdateUI then
 * rebuilds both dictionaries, orders the icons and hands each one its item or none, which shows or
 * hides it. Separately, a PromotionIconCountChange event received while enabled measures both
 * columns and passes the heights to FitColumns.
 */
#include "shop/icons/PromotionIcon.h"

#include <cmath>
#include <vector>

#include "app/AssetLoader.h"
#include "app/QVOPSNode.h"
#include "core/EventType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "shop/icons/ChristmasGiftPackIcon.h"
#include "shop/icons/DailyIcon.h"
#include "shop/icons/FreeCoinsIcon.h"
#include "shop/icons/NewPlayerPromotionIcon.h"
#include "shop/icons/NoAdsIcon.h"
#include "shop/icons/PigIcon.h"
#include "shop/icons/SubscriptionIcon.h"
#include "shop/icons/TierSalesIcon.h"
#include "shop/icons/TurntableIcon.h"
#include "shop/icons/WeekendIcon.h"

namespace {
// Links the "UI" value of a remote item to an icon's path below the column's root.
struct IconPlace {
    const char* ui;
    const char* path;
};
// Where each "UI" key's icon stands in the column's template.
constexpr IconPlace kIcons[] = {
    {"subscription", "right/subscriptionIcon"},
    {"piggy", "right/pigIcon"},
    {"jungleOffer", "right/dailyIcon"},
    {"video_ladderCoin", "right/freeCoinsIcon"},
    {"removeads_pro", "right/noAdsIcon"},
    {"rainbow", "right/rainbowIcon"},
    {"weekend", "left/weekendIcon"},
    {"turntable_video", "left/turntableIcon"},
    {"track_ocean", "left/trackSalesIcon"},
    {"starterCompare", "left/newPlayerIcon"},
    {"christmas23", "left/christmasGiftPackIcon"},
};

// Returns the component at the path, adding it if the object lacks one, so repeated calls give the
// same component. Null means the template has no such object, and callers skip that icon.
template <typename T>
T* IconAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root->Find(path);
    if (!t) return nullptr;
    auto* c = t->gameObject()->GetComponent<T>();
    if (!c) c = t->gameObject()->AddComponent<T>();
    return c;
}
}  // namespace

PromotionIcon* PromotionIcon::AttachTo(plat::GameObject* explorePage) {
    if (!explorePage) return nullptr;
    // A column already among the page's direct children is reused, so calling this again does not
    // make a second one.
    for (plat::Transform* child : explorePage->transform()->children())
        if (auto* existing = child->gameObject()->GetComponent<PromotionIcon>()) return existing;
    plat::GameObject* column = AssetLoader::InstantiateSync(kTemplate, explorePage->transform());
    if (!column) return nullptr;
    column->SetName("PromotionIcon");
    auto* c = column->AddComponent<PromotionIcon>();
    // Called here so that the icons have their components before the caller gets the column.
    c->Bind();
    return c;
}

void PromotionIcon::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (plat::Transform* l = transform()->Find("left")) leftTrans = l->gameObject()->handle();
    if (plat::Transform* r = transform()->Find("right")) rightTrans = r->gameObject()->handle();
    plat::Transform* root = transform();
    IconAt<SubscriptionIcon>(root, "right/subscriptionIcon");
    IconAt<PigIcon>(root, "right/pigIcon");
    IconAt<DailyIcon>(root, "right/dailyIcon");
    IconAt<FreeCoinsIcon>(root, "right/freeCoinsIcon");
    IconAt<NoAdsIcon>(root, "right/noAdsIcon");
    IconAt<RainbowIcon>(root, "right/rainbowIcon");
    IconAt<WeekendIcon>(root, "left/weekendIcon");
    IconAt<TurntableIcon>(root, "left/turntableIcon");
    IconAt<TrackSalesIcon>(root, "left/trackSalesIcon");
    IconAt<NewPlayerPromotionIcon>(root, "left/newPlayerIcon");
    IconAt<ChristmasGiftPackIcon>(root, "left/christmasGiftPackIcon");
}

void PromotionIcon::OnEnable() {
    m_CountReg = TypeEventSystem::Register<EventType::PromotionIconCountChange>(
        this, &PromotionIcon::PromotionIconCountChange);
}
void PromotionIcon::OnDisable() {
    m_CountReg.Dispose();
}

void PromotionIcon::UpdateUI() {
    Bind();
    // Both maps start empty, so an offer that has left the list yields none below and its icon is
    // told so.
    uiDict.clear();
    uiQVOPSItemDict.clear();
    plat::Transform* root = transform();
    for (const IconPlace& p : kIcons)
        if (plat::Transform* t = root->Find(p.path)) uiDict[p.ui] = t->gameObject()->handle();
    const std::vector<QVOPSItem> list = QVOPSNode().GetOPSItemList("ps_mainRight");
    // The limit counts list positions, not icons shown: an item with an empty "UI" or with no
    // matching icon still uses up one of the six.
    for (size_t i = 0; i < list.size() && i < 6; ++i) {
        const std::string ui = list[i].GetInfo("UI", "");
        if (ui.empty()) continue;
        // If two items share a key, the later one wins.
        uiQVOPSItemDict[ui] = list[i];
        auto it = uiDict.find(ui);
        // Moving each icon to the end in list order leaves the icons in that order within their
        // own column. For piggy, weekend, subscription, the right column ends with piggy then
        // subscription, and weekend closes the left one.
        if (it != uiDict.end() && it->second) it->second->transform()->SetAsLastSibling();
    }
    auto of = [this](const char* ui) -> std::optional<QVOPSItem> {
        auto it = uiQVOPSItemDict.find(ui);
        return it == uiQVOPSItemDict.end() ? std::nullopt : it->second;
    };
    if (auto* i = IconAt<SubscriptionIcon>(root, "right/subscriptionIcon")) i->Initialize(of("subscription"));
    if (auto* i = IconAt<PigIcon>(root, "right/pigIcon")) i->Initialize(of("piggy"));
    if (auto* i = IconAt<DailyIcon>(root, "right/dailyIcon")) i->Initialize(of("jungleOffer"));
    if (auto* i = IconAt<FreeCoinsIcon>(root, "right/freeCoinsIcon")) i->Initialize(of("video_ladderCoin"));
    // This icon takes two offers. The second key has no entry in kIcons, so it never moves an
    // icon.
    if (auto* i = IconAt<NoAdsIcon>(root, "right/noAdsIcon"))
        i->Initialize(of("removeads_pro"), of("removeads_limitTime"));
    if (auto* i = IconAt<RainbowIcon>(root, "right/rainbowIcon")) i->Initialize(of("rainbow"));
    if (auto* i = IconAt<WeekendIcon>(root, "left/weekendIcon")) i->Initialize(of("weekend"));
    if (auto* i = IconAt<TurntableIcon>(root, "left/turntableIcon")) i->Initialize(of("turntable_video"));
    if (auto* i = IconAt<NewPlayerPromotionIcon>(root, "left/newPlayerIcon"))
        i->Initialize(of("starterCompare"));
    if (auto* i = IconAt<ChristmasGiftPackIcon>(root, "left/christmasGiftPackIcon"))
        i->Initialize(of("christmas23"));
    if (auto* i = IconAt<TrackSalesIcon>(root, "left/trackSalesIcon")) i->Initialize(of("track_ocean"));
}

// Adds up the heights of the active children alone, so hidden icons take no room; spacing between
// icons is not included.
float PromotionIcon::ColumnHeight(plat::GameObject* column) const {
    if (!column) return 0;
    float h = 0;
    for (plat::Transform* child : column->transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* r = child->gameObject()->GetComponent<plat::RectTransform>()) h += r->sizeDelta().y;
    return h;
}

void PromotionIcon::PromotionIconCountChange(const EventType::PromotionIconCountChange&) {
    auto* r = gameObject()->GetComponent<plat::RectTransform>();
    FitColumns(ColumnHeight(leftTrans.Get()), ColumnHeight(rightTrans.Get()), r ? r->sizeDelta().y : 0);
}

void PromotionIcon::FitColumns(float leftHeight, float rightHeight, float h) {
    const float left = std::ceil(leftHeight);
    const float right = std::ceil(rightHeight);
    // Heights are rounded up before comparing, so a repeated event with the same heights stops
    // here, before h is looked at.
    if (left == leftH && right == rightH) return;
    leftH = left;
    rightH = right;
    // The scale is at most 1.1 and shrinks until the taller column fits. With h 1000, a left
    // height of 800 gives 1.1 and one of 1000 gives 1.0; a right height of 1250 then lowers 1.0 to
    // 0.8. With h at 0 or above, an empty column never reaches its division.
    float scale = h < left * 1.1f ? h / left : 1.1f;
    if (h < scale * right) scale = std::min(scale, h / right);
    // Both columns get the same scale, so icons on the two sides keep matching sizes.
    for (plat::GameObject* col : {leftTrans.Get(), rightTrans.Get()})
        if (col) col->transform()->SetLocalScale({scale, scale, 1});
}

float PromotionIcon::Scale() const {
    plat::GameObject* l = leftTrans.Get();
    // Reading the left column is enough, as FitColumns scales both alike; without it the answer is
    // 1.
    return l ? l->transform()->localScale().x : 1;
}
