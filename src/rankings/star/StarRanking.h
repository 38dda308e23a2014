#pragma once
// The star race's standings list inside its panel: the loading sign until the standings arrive,
// then a recycled list of rows in which the player's row always exists and stays visible at the
// bottom while its place is below the view; the claim button of a finished race (with the claim
// or continue label) or the close button, the count-down, and the current multiplier step.
#include <string>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "rankings/RankingEntries.h"

class Item_StarRanking;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class StarRanking final : public plat::Component {
public:
    static constexpr float kPitch = 172, kTop = 30, kExtra = 45, kLookAhead = 78;
    static constexpr float kClaimArea = 313, kPinLift = 160;

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnOpen();
    void OnClose();
    void StarRankingDataChange(const EventType::StarRankingDataChange& = {});
    void RefreshPerSecond(const EventType::RefreshPerSecond& = {});
    void UpdateUI();
    void OnScrollMove();
    void OnClick_Claim();
    void OnClick_Help();
    void OnClick_Close();

    std::vector<Item_StarRanking*> ShownRows() const;
    Item_StarRanking* Me() const { return me.Get(); }
    bool IsLoadingShown() const;
    bool IsClaimShown() const;
    bool IsCloseShown() const;
    std::string ClaimLabel() const;
    bool isRequestData = false;

private:
    plat::Routine FinishedWait();
    float GetButtonHeight() const;
    void SetBottom(float bottom);
    Item_StarRanking* TakeRow();
    void PlaceRow(Item_StarRanking* row, int index);
    int IndexOf(float v) const;
    float ContentHeight() const;
    plat::RectTransform* Content() const;
    plat::GameObject* Child(const char* path) const;

    plat::Handle<plat::ScrollRect> scrollRect;
    plat::Handle<plat::GameObject> itemPrefab, claimBtnGObj, loadingGObj, closeBtnGobj, viewport;
    plat::Handle<plat::Text> txMP, claimTMP;
    std::vector<StarRankingInfoAndId> infos;
    std::vector<plat::Handle<Item_StarRanking>> items, itemPool;
    plat::Handle<Item_StarRanking> me;
    float scrollHeight = -1;
    std::vector<bool> indexTags;
    bool m_Bound = false;
    TypeEventUnregister<EventType::RefreshPerSecond> m_OnSecond;
    TypeEventUnregister<EventType::StarRankingDataChange> m_OnData;
};
