#include "devtools/PopupAnswers.h"

#include <map>

namespace devtools {

const std::vector<std::string>& PopupAnswers::ButtonsFor(const std::string& viewName) {
    static const std::map<std::string, std::vector<std::string>> kAnswers = {
        // A chest: the first tap opens it, the next claims (the claim button when it offers a
        // video for more).
        {"BoxRewardsPanel", {"OpenChest/claim_btn", "background"}},
        {"RewardPannel", {"background"}},
        // The shooter cards are taken with a tap; the shooter chest opens on the first.
        {"IssueTowerCardPanel", {"Btn"}},
        {"TowerBoxRewardPanel", {"Btn"}},
        {"OneRewardPannel", {"background"}},
        {"PropRewardsPanel", {"background"}},
        {"NewboosterPannel", {"background"}},
        {"RewardsTips", {"background"}},
        {"PromptPanel", {"Content/confirm_btn"}},
        {"ChapterPanel", {"Content/close_btn"}},
        {"LifePanel", {"Content/life_full/close_btn", "Content/life_more/close_btn"}},
        // Leaving questions are answered by staying.
        {"SecondSurePanel", {"Content/Btn_Close"}},
        {"ExitGamePanel", {"Content/Btn_Close"}},
        {"GameQuitPanel", {"Content/continue_btn"}},
        {"GameOptionPanel", {"Background"}},
        // An intro card is closed once its close button has come up.
        {"GuidePanel", {"main/close_btn"}},
        // A coin level's banner with a video offer waits for a claim: the plain one.
        {"TargetBannerTips", {"Content/rewards_trans/button/btn1"}},
        // A newly opened event is taken up; the events page and a finished ladder are left.
        {"EventPopPanel", {"Content/confirm_btn"}},
        {"EventClosePanel", {"Content/confirm_btn"}},
        {"MainEventPanel", {"back_btn"}},
        {"EventLongBuyLifePanel", {"close_btn"}},
        {"EventChristmasWindow", {"back_btn"}},
        {"EventDesertWindow", {"back_btn"}},
        {"EventTwoLevelWindow", {"SaveBirds/back_btn"}},
        {"MapWindow", {"back_btn"}},
        {"TreasureBuyWindow", {"Content/Content/close_btn"}},
        {"GoldenMapRewardPannel", {"background"}},
        {"HowToGetTreasureMap", {"ViewRoot/Btn_Close"}},
        {"EventWinCards", {"Cards/Card1/Card_img", "background"}},
        {"DailyTaskLeftPopPanel", {"Content/back_btn"}},
        // A finished league round is closed with its prize, or continued; a running one closed.
        {"RankingPanel", {"Content/End/claim_btn", "Content/End/continue_btn", "Content/close_btn"}},
        // A race's ended round is claimed (or continued), a running one's board closed.
        {"ChristmasRankingPanel", {"Content/Btns/claim_btn", "Content/Btns/close_btn"}},
        {"ClownRankingPanel", {"Content/Btns/claim_btn", "Content/Btns/close_btn"}},
        {"MinerRankingPanel", {"Content/Btns/claim_btn", "Content/Btns/close_btn"}},
        {"MoleRankingPanel", {"Content/Btns/claim_btn", "Content/Btns/close_btn"}},
        {"StarRankingPanel", {"Content/Btns/claim_btn", "Content/Btns/close_btn"}},
        // The piggy bank's popups close by themselves.
        {"PigbrokePanel", {}},
        {"PigLosePanel", {}},
        // The offer popups whose close button stands elsewhere.
        {"NewPlayerPromotionPanel", {"Content/close"}},
        {"ChristmasGiftPackPanel", {"Content/other/close"}},
        {"RainbowSalesPanel", {"Content/Top/Btn_Close"}},
        {"TrackSalesPanel", {"Content/Top/Btn_Close"}},
        // The battle pass: a new season is taken note of; the pass window claims row 1's free
        // reward when it waits (the season start shows it at the top), then is left.
        {"TreasureStartWindow", {"Content/close_btn"}},
        {"TreasureFinishWindow", {"Content/confirm_btn"}},
        {"PassportWindow",
         {"ScrollView/Viewport/Content/Row_1/Left/claim_btn",
          "ScrollView/Viewport/Content/Row_2/Left/claim_btn", "close_btn"}},
        // The daily tasks' introduction is confirmed, the sign-in claimed.
        {"DailyTaskPopPanel", {"Content/confirm_btn"}},
        {"DailyTaskTopPopPanel", {"Content/Top/close_btn"}},
        {"DailySignInPanel", {"Content/claim_btn"}},
        // The coin ladder and the subscription's help page close from their own buttons.
        {"LadderVideoPanel", {"Top/close_btn"}},
        // The star race's keep-the-multiplier offer is declined.
        {"StarRankingMultiplePanel", {"Content/close"}},
        {"SubscriptionHelpPanel", {"Content/ViewRoot/Button"}},
        // The weekend races are joined from their start panels; their screens are left.
        {"MineMissoinStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"SeaMissionStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        // Every other race's and the league's start panel is taken up with its start button;
        // their help pages (the same template) are confirmed.
        {"RankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"ChristmasRankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"ClownRankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"MinerRankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"MoleRankingStarPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"StarRankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"FrogRankingStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"HundredBattlesStartPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"FrogRankingHelpPanel", {"Content/confirm_btn", "Content/close_btn"}},
        {"MinemissoinHelp", {"Content/confirm_btn", "Content/close_btn"}},
        // The bank pays out by itself.
        {"BonusBankPanel", {}},
        // The level's target panel closes by itself: it is waited for.
        {"GameTargetPanel", {}},
        // The balloon window is left, or its rewards claimed when it cannot be left (all at once,
        // or the top's box); the 100-player race's matching screen goes on by itself, its prize
        // is claimed.
        {"RedezoBalloonPanel",
         {"Content/close_btn", "Content/confirm_btn",
          "Content/ScrollView/Viewport/Content/BoxReward/box_4/confirmBtn"}},
        {"HundredBattlesLoadingPanel", {}},
        {"HundredBattlesSettlementPanel", {"Content/closeBtn"}},
    };
    static const std::vector<std::string> kClose = {"Content/close_btn", "close_btn", "Content/Btn_Close",
                                                    "background", "Background"};
    auto it = kAnswers.find(viewName);
    return it == kAnswers.end() ? kClose : it->second;
}

}  // namespace devtools
