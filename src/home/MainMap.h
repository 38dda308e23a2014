#pragma once
// The home level card: the next level (number, difficulty), a claimable chapter chest, or the
// league. It owns the home screen's chapter-chest rule.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace plat

class MainMap final : public plat::Component {
public:
    enum class BottomTyoe : int { Level = 0, Box = 1, Rank = 2 };

    void Awake() override;

    // Whether a chapter chest can be claimed now. A pure question: it writes nothing.
    static bool IsOpenChest();
    // The chest (its index in the theme) the claim gives: the first one whose segment the
    // player has finished in the current theme and has not claimed. A finished segment stays
    // claimable when levels were passed after it (the first levels go from the win panel
    // straight into the next one, past the home card).
    static std::optional<int> ClaimableChest();
    // The move to the next theme owed since the last chest of a finished theme was claimed;
    // done by the refresh (true when the theme moved).
    static bool ApplyOwedThemeMove();
    // The current theme's passed count has reached its level count.
    static bool IsUnlockNextTheme();
    void SetMainMapInfo();
    // Claims the chest: grants it and records the claim (nothing when none is claimable).
    void Claim();
    // Records chest `chest` of the current theme as claimed and moves on to the next theme
    // once the last one of a finished theme is taken.
    void ClaimDone(int chest);
    // The reward bubble of the chest the card shows (its picture's button in chest mode).
    void OnClickBox();
    // The art of the chapter chest in the chest panel.
    static constexpr int kChapterChestArt = 4;
    void UpdateFrogIcon();

    BottomTyoe m_type = BottomTyoe::Level;

private:
    plat::GameObject* Child(const char* path) const;
    void OnBottom();
    void OpenChest(int chest);

    plat::Handle<plat::Image> frogImg, bottomImg;
    plat::Handle<plat::Text> levelIndexText, levelText, HardText;
    plat::Handle<plat::GameObject> m_ChapterClaimBtn, m_LevelBtn, rewardText, rankingText, m_ChestLevelEffect;
    plat::Handle<plat::Button> m_frogImgBtn;
    bool m_Claiming = false;
};
