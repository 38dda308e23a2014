#pragma once
// The popup before a level: its title, difficulty and targets, the three pre-level booster
// slots, and the start (challenge levels cost 300 coins unless a free play is pending).
#include <functional>
#include <vector>

#include "hud/NGameTargetItem.h"
#include "level/LevelInfo.h"
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class PropSelectItem;
namespace plat {
class GameObject;
class Text;
class RectTransform;
}  // namespace plat

class GameStartPanelData : public IUIData {
public:
    GameStartPanelData(LevelType type, int theme_, LevelInfo* info, bool replay, std::function<void()> close)
        : levelType(type),
          theme(theme_),
          levelInfo(info),
          isReplayGame(replay),
          closeFunc(std::move(close)) {}
    LevelType levelType = LevelType::Theme;
    int theme = 0;
    LevelInfo* levelInfo = nullptr;  // owned by LevelManager's level table
    bool isReplayGame = false;
    std::function<void()> closeFunc;
};

class GameStartPanel : public BasePanel {
public:
    static constexpr int kChallengeCost = 300;
    // Starts a tutorial the panel shows (the win streak's, the boosters') unless the player has
    // finished it; false when none started. Registered by the tutorial manager.
    static inline std::function<bool(int guideId)> beginTutorialOnce;

    void OnClickClose() override;
    void OnClickStart();
    void OnClickHelp();
    void EnterGame(const GameStartPanelData& data);
    void EnterPropState();
    void RefreshUI();
    // The multiplier badge's text: "x5" on difficulty 2, "x3" otherwise.
    static std::string MagnificationText(int difficulty);
    // What a win at this difficulty brings, as the badge's tip lists it (the start and lose
    // panels share it): coins, pass points, stars, cups, keys.
    struct MultiplierRewards {
        int coins = 0, passport = 0, stars = 0, cups = 0, keys = 0;
    };
    static MultiplierRewards MagnificationRewards(int difficulty);
    // The badge's tip: the five-currency bubble of the interface root under the badge's text.
    static void ShowMagnificationTip(plat::GameObject* badge, plat::Text* badgeText, int difficulty);
    // The title of a level as the panel shows it.
    static std::string TitleText(LevelType type, const LevelInfo* info, int theme);
    PropSelectItem* Slot(int i) const;
    const NGameTargetItem& TargetList() const { return targetList; }
    plat::Text* TitleTextObj() const { return titleText.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<plat::Text> titleText, magnificationTMP, hardTMP, targetTMP;
    NGameTargetItem targetList;
    plat::Handle<plat::GameObject> magnificationTips, titleBg;
    plat::Handle<plat::RectTransform> trans;
    std::vector<plat::Handle<PropSelectItem>> m_Slots;
    std::shared_ptr<GameStartPanelData> m_Data;
};
