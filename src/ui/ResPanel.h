#pragma once
// A resource bar (coins, lives, stars, ...): the count, for lives the count-down to the next
// free life or the full text, the unlimited badge and the "+" button that opens the shop or the
// lives panel. Coin flights land on it; while a granted reward flies here, isUpdateUI holds its
// refresh back.
#include <functional>
#include <memory>
#include <string>

#include "app/AssetType.h"
#include "app/QVCString.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat
namespace EventType {
struct AssetChange;
struct RefreshPerSecond;
}  // namespace EventType
class ShopPanelData;
class LifePanelData;

class ResPanel final : public plat::ComponentT<ResPanel> {
public:
    ResPanel() = default;
    ResPanel(const ResPanel& o)
        : ComponentT(o),
          assetType(o.assetType),
          isShowAdd(o.isShowAdd),
          dotName(o.dotName),
          m_Paths(o.m_Paths) {}

    AssetType assetType = AssetType::Coin;
    bool isShowAdd = true;
    bool isUpdateUI = true;
    QVCString dotName = QVCString::storeNode_other;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Init();
    void RefreshUI();
    void RefreshUIBySecond(const EventType::RefreshPerSecond& e);
    void AssetChangeCallFunc(const EventType::AssetChange& e);
    // The bar's button: the shop on the page of this bar's resource, or the lives panel.
    void onClickAsset();
    // Coins flying into this bar; nothing (and no call back) while it is hidden or has no flight.
    void GetCoinAnim(int coinCount, plat::Vector3 startPos, std::function<void()> completeFunc);
    // GetCoinAnim would fly (and call back): the bar is shown and has its coin flight.
    bool CanFlyCoins() const;
    void SetAddImgVisible(bool bl);
    // The record the coin bar opens the shop with.
    std::shared_ptr<ShopPanelData> MakeShopRequest() const;
    void Deserialize(const nlohmann::json& props) override;

    plat::Text* CountText() const { return resCountTxMP.Get(); }
    plat::Image* Icon() const { return resIcon.Get(); }
    plat::Text* LifeCountText() const { return lifeCountTxMP.Get(); }
    bool AddShown() const;
    bool UnlimitedShown() const;

private:
    void Bind();

    // Child paths of the parts; a template may name its own, else the bar template's names.
    struct Paths {
        std::string count = "Count", lifeCount = "LifeCount", icon = "Icon", unlimited = "Unlimited",
                    add = "Add";
    };
    Paths m_Paths;
    bool m_Bound = false;
    plat::Handle<plat::Text> resCountTxMP;
    plat::Handle<plat::Text> lifeCountTxMP;
    plat::Handle<plat::Image> resIcon;
    plat::Handle<plat::GameObject> unlimied_Img;
    plat::Handle<plat::GameObject> addImg;
    TypeEventUnregister<EventType::RefreshPerSecond> m_SecondReg;
    TypeEventUnregister<EventType::AssetChange> m_AssetReg;
};
