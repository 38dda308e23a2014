#pragma once
// The interface's root object: the roots under which views and interface effects live,
// conversions between the level camera and the interface, the input mask and the tip bubbles.
// Made from its template on first use and kept across scene loads.
#include <string>
#include <vector>

#include "core/MSingleton.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "ui/CanvasMask.h"

namespace plat {
class RectTransform;
class Transform;
class GameObject;
}  // namespace plat
class QV_Adaptation;
class PublicLableTips;
class PublicRewardsTips;
class PubRewardsTips_1;

class UIRoot final : public MSingleton<UIRoot> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/UIRoot.prefab";

    UIRoot() = default;
    UIRoot(const UIRoot& o) : MSingleton(o) {}
    std::unique_ptr<plat::Component> Clone() const override { return std::make_unique<UIRoot>(*this); }

    // The instance, made from its template when there is none yet (nullptr when that fails).
    static UIRoot* Ensure();
    void Awake() override;

    plat::Transform* ViewRoot() const;
    plat::Transform* EffectRoot() const;
    plat::RectTransform* ViewRootRect() const;
    Canvas_Mask* canvas_Mask() const;
    QV_Adaptation* adaptation() const;

    float ScaleFactor() const;
    plat::Vector2 ScreenPointToLocalPointInRectangle(const plat::RectTransform& rect,
                                                     plat::Vector2 screenPoint) const;
    plat::Vector2 WorldToScreenPoint(plat::Vector3 worldPosition) const;
    plat::Vector2 WorldToViewPoint(plat::Vector3 worldPosition) const;
    plat::Vector2 ViewportToScreenPoint(plat::Vector2 viewPoint) const;
    plat::Vector2 ViewportToUGUIPoint(plat::Vector2 viewPoint) const;
    plat::Vector2 WorldToUIPoint(plat::Vector3 worldPosition) const;
    // A level position to the local point of the interface effect root.
    plat::Vector2 GameRootToUIRoot(plat::Vector3 gamePosition) const;
    // An interface position to level world space (through the screen, the depth kept).
    plat::Vector2 WorldToGamePoint(plat::Vector3 worldPosition) const;
    // A level position through the screen and back into level world space at depth 0.
    plat::Vector2 GameWorldToGamePoint(plat::Vector3 worldPosition) const;

    // The loading cover over everything while assets load (nothing without a UI root).
    static void ShowLoadingAssetPanel(bool show);
    bool IsLoadingAssetPanelShown() const;
    static void SetMask(Canvas_Mask::E_MaskType type, bool isShow);
    static void CloseMask();
    bool IsMaskShown() const;
    float GetViewRootOffsetTop() const;
    float GetViewRootOffsetButton() const;
    void AdaptUI();
    void HideTip();
    // The label bubble pointing at an interface position; made on first use.
    PublicLableTips* ShowTips(const std::string& str, plat::Vector3 worldPosition,
                              plat::Vector2 offsetUGUIPoint, float centerY = 0, int e_Color = 0,
                              plat::GameObject* clicked = nullptr, float autoTime = -1);
    PublicLableTips* LableTips() const { return m_LableTips.Get(); }
    // The reward bubble for reward triples; made on first use.
    PublicRewardsTips* ShowTips(const std::vector<int>& rewards, plat::Vector3 worldPosition,
                                plat::Vector2 offsetUGUIPoint, float centerY = 0, int e_Color = 0,
                                plat::GameObject* clicked = nullptr, int up = 0);
    PublicRewardsTips* RewardsTips() const { return m_RewardsTips.Get(); }
    // The five-currency bubble; made on first use.
    PubRewardsTips_1* ShowTips_1(int coinCount, int passportCount, int starCount, int cupCount, int keyCount,
                                 plat::Vector3 worldPosition, plat::Vector2 offsetUGUIPoint,
                                 plat::GameObject* clicked = nullptr);
    PubRewardsTips_1* RewardsTips_1() const { return m_RewardsTips_1.Get(); }

private:
    void Bind() const;

    mutable bool m_Bound = false;
    mutable plat::Handle<plat::RectTransform> m_Rect;
    mutable plat::Handle<plat::RectTransform> m_ViewRoot;
    mutable plat::Handle<plat::RectTransform> m_EffectRoot;
    mutable plat::Handle<Canvas_Mask> m_Mask;
    mutable plat::Handle<QV_Adaptation> m_Adaptation;
    plat::Handle<PublicLableTips> m_LableTips;
    plat::Handle<PublicRewardsTips> m_RewardsTips;
    plat::Handle<PubRewardsTips_1> m_RewardsTips_1;
};
