/*
 * Splits a request row into a base that draws progress and two final classes that supply its
 * measurements. Both update methods call the AfterProgress hook, which only the teammate's row
 * overrides, to refresh its grey button.
 */
#pragma once
// The life request rows: the player's own (progress only) and a teammate's, with the button
// that gives one life.
#include <optional>

#include "guild/NVGuildTypes.h"
#include "teams/TeamLoopItem.h"
#include "teams/TeamTool.h"

class NVHelpMessage;

class Item_TeamsHelpLifeBase : public TeamLoopItem {
public:
    void UpdateProgress(int n);
    void UpdateProgressByAnimation(int n);
    const NVMessagePtr& message() const { return nVMessage; }
    // Set by Initialize before any progress is drawn; the bar's share and the completion test both
    // depend on it.
    int targetProgress = 0;

protected:
    // Bar width at zero progress; barSpan is what full progress adds, so the player's own bar runs
    // from 35 to 705 and a teammate's from 20 to 445.
    virtual float barBase() const = 0;
    virtual float barSpan() const = 0;
    virtual void AfterProgress() {}
    // Seconds the fulfilled request stays before it leaves the room.
    virtual float fulfilledWait() const = 0;
    void ShowRequest(const std::string& name, int headIconId, int nameIndex, bool isBuyPassport, bool ownRow);
    NVMessagePtr nVMessage;
};

class Item_TeamsMeHelpLife final : public Item_TeamsHelpLifeBase {
public:
    Kind kind() const override { return Kind::MeHelpLife; }
    void Initialize(const NVMessagePtr& message);

protected:
    float barBase() const override { return 35; }
    float barSpan() const override { return 670; }
    float fulfilledWait() const override { return 0.6f; }
};

class Item_TeamsOtherHelpLife final : public Item_TeamsHelpLifeBase {
public:
    Kind kind() const override { return Kind::OtherHelpLife; }
    void Initialize(const NVMessagePtr& message, const TeamTool::Chat_ExtentMsg* extentMsg);
    void OnClick_Help();
    bool isGrey() const { return m_Grey; }

protected:
    float barBase() const override { return 20; }
    float barSpan() const override { return 425; }
    float fulfilledWait() const override { return 1.0f; }
    void AfterProgress() override;

private:
    void Bind();
    std::optional<TeamTool::Chat_ExtentMsg> extentMsg;
    bool m_Bound = false;
    // Refreshed by AfterProgress; while true, a click only shows a tip.
    bool m_Grey = false;
};
