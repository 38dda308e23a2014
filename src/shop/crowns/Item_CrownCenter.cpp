/*
 * Draws one exchange offer and carries out its purchase. Initialize keeps just the row's id, and
 * Affordable and OnClick_Buy look the row up again through CrownShopConfig. Refresh turns the
 * Affordable result into one of two art sets; it runs on enable, on Initialize and on crown
 * changes while enabled. A tap pays first, then grants the asset, then opens the reward panel.
 */
#include "shop/crowns/Item_CrownCenter.h"

#include <memory>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "app/configs/CrownShopConfig.h"
#include "app/widgets/AssetContainer.h"
#include "hud/RewardPannel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
const char* const kBackground[2] = {"Assets/Arts/Textures/UI/Crown/item_bg_0.png",
                                    "Assets/Arts/Textures/UI/Crown/item_bg_1.png"};
const char* const kButton[2] = {"Assets/Arts/Textures/UI/Crown/btn_bg_0.png",
                                "Assets/Arts/Textures/UI/Crown/btn_bg_1.png"};
}  // namespace

void Item_CrownCenter::Awake() {
    // The flag keeps a repeated Awake from adding a second listener, which would buy twice on one
    // tap.
    if (m_Bound) return;
    m_Bound = true;
    if (plat::Transform* t = transform()->Find("buyBtn"))
        if (auto* b = t->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_Buy(); });
}

void Item_CrownCenter::OnEnable() {
    m_Reg = TypeEventSystem::Register<EventType::AssetChange>(this, &Item_CrownCenter::UpdateBackgroundUI);
    // Changes are not heard while disabled, so the art is brought up to date here.
    Refresh();
}

void Item_CrownCenter::OnDisable() {
    m_Reg.Dispose();
}

void Item_CrownCenter::Initialize(const CrownShopConfigData* row) {
    if (!row) return;
    m_Id = row->id;
    if (plat::Transform* t = transform()->Find("buyBtn/priceCount"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
            text->SetText(std::to_string(row->price));
    if (plat::Transform* t = transform()->Find("AssetContainer")) {
        auto* box = t->gameObject()->GetComponent<AssetContainer>();
        if (!box) box = t->gameObject()->AddComponent<AssetContainer>();
        const std::vector<int>& a = row->assetList;
        // The list reads as asset type, unlimited flag, amount. A flag of 1 makes the amount a
        // time: {t, 1, 30} grants 30 of unlimited time, {t, 0, 30} grants 30 pieces.
        if (a.size() >= 3) box->Initialize(static_cast<AssetType>(a[0]), a[1] == 1, a[2]);
    }
    Refresh();
}

bool Item_CrownCenter::Affordable() const {
    const CrownShopConfigData* row = CrownShopConfig::GetData(m_Id);
    // An exact match is enough: 50 crowns afford a price of 50. An id with no row counts as not
    // affordable.
    return row && AssetDataMgr::GetAssetData(AssetType::Crown).count() >= row->price;
}

void Item_CrownCenter::UpdateBackgroundUI(const EventType::AssetChange& e) {
    if (e.type == AssetType::Crown) Refresh();
}

void Item_CrownCenter::Refresh() {
    const int index = Affordable() ? 1 : 0;
    if (auto* img = gameObject()->GetComponent<plat::Image>()) img->SetSprite(kBackground[index]);
    if (plat::Transform* t = transform()->Find("buyBtn"))
        if (auto* img = t->gameObject()->GetComponent<plat::Image>()) img->SetSprite(kButton[index]);
}

void Item_CrownCenter::OnClick_Buy() {
    const CrownShopConfigData* row = CrownShopConfig::GetData(m_Id);
    // Checked before Cost, so that no crowns are spent on a row too short to be granted.
    if (!row || row->assetList.size() < 3) return;
    if (!AssetDataMgr::GetAssetData(AssetType::Crown).Cost(row->price, QVCResUseTo::crownExchange)) {
        TypeEventSystem::Send(EventType::CrownNotWorth{});
        return;
    }
    const std::vector<int> a(row->assetList.begin(), row->assetList.begin() + 3);
    AssetData& asset = AssetDataMgr::GetAssetData(static_cast<AssetType>(a[0]));
    if (a[1] == 1)
        asset.AddUnlimitedTime(a[2], QVCResGetFrom::crownExchange);
    else
        asset.Add(a[2], QVCResGetFrom::crownExchange);
    UIManager::Instance().OpenUI<RewardPannel>(std::make_shared<RewardPannelData>(
        a, nullptr, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::crownExchange));
}
