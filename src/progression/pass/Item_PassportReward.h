#pragma once
// One reward cell of a battle-pass row: the free (left) or premium (right) reward of one level
// row, its state (locked, claimable, received, ahead) and its taps (claim, tips, the offer).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class AssetContainer;
struct TreasureExpConfigData;
namespace plat {
class Animator;
class GameObject;
}  // namespace plat

class Item_PassportReward final : public plat::Component {
public:
    enum class E_State : int { Lock = 0, Claim = 1, Received = 2, Normal = 3 };

    // The cell's reward triples: a chest row's triples, or the side's single triple.
    static std::vector<int> RewardsOf(int id, bool isGoldMap);
    // Whether row 1's premium cell: it stands for the pass itself and is never claimed.
    bool IsPassCell() const { return isGoldMap && id == 1; }

    void Initialize(int id, bool isGoldMap);
    // ignorePass: premium cells show locked whatever the pass (the premium reveal).
    void UpdateState(bool ignorePass);
    void UpdateButtonState();
    void ShowClaimButton();
    void GoldMapUnLock();
    void OnClick();

    E_State state = E_State::Normal;
    int id = 0;
    bool isGoldMap = false;
    std::vector<int> rewards;
    plat::Handle<AssetContainer> assetContainer;
    plat::Handle<plat::Animator> lockAnimator;
    plat::Handle<plat::GameObject> claimBtnGObj;
    plat::Handle<plat::GameObject> okSpine;

    void Awake() override;
    void OnDisable() override;

private:
    // Binds the children once (the cell may be filled before its object was first active).
    void Bind();
    bool m_Bound = false;
    const TreasureExpConfigData* config = nullptr;
    void Claim();
    void AfterClaim();
    void PlayFlyAssetAnimation();
};
