/*
 * Decides which of three faces the home card wears and runs the claim of a chapter chest.
 * SetMainMapInfo first makes an owed theme move, then picks the chest face, the level face or the
 * league face and stores it in m_type, which OnBottom uses to route the tap. A claim runs from
 * Claim through the glow to OpenChest, and the panel's callback ends in ClaimDone, which records
 * the chest, may move the theme and refreshes the card. Progress is kept in PlayerDataMgr and
 * LevelManager, so the card can be redrawn from them at any time.
 */
#include "home/MainMap.h"

#include <algorithm>
#include <string>

#include "app/AssetType.h"
#include "app/Global.h"
#include "app/LevelData.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ThemeConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/Chapter.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "hud/BoxRewardsPanel.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/CanvasMask.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// The order matters, as the code picks by index: 0 and 1 follow SDK_sub_state on the level face, 2
// is the chest face and 3 the league face.
constexpr const char* kFrog[] = {
    "Assets/Arts/Textures/UI/Home/card_frog_0.png", "Assets/Arts/Textures/UI/Home/card_frog_1.png",
    "Assets/Arts/Textures/UI/Home/card_chest.png", "Assets/Arts/Textures/UI/Home/card_league.png"};
// Slots 0 to 2 are indexed by level difficulty, 4 is the chest face and 5 the league face.
constexpr const char* kBottom[] = {
    "Assets/Arts/Textures/UI/Home/card_bg_0.png",   "Assets/Arts/Textures/UI/Home/card_bg_1.png",
    "Assets/Arts/Textures/UI/Home/card_bg_2.png",   "Assets/Arts/Textures/UI/Home/card_bg_2.png",
    "Assets/Arts/Textures/UI/Home/card_bg_box.png", "Assets/Arts/Textures/UI/Home/card_bg_rank.png"};
}  // namespace

plat::GameObject* MainMap::Child(const char* path) const {
    plat::Transform* t = gameObject()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Children that are not found leave empty handles, and the code that uses them checks for null, so
// a card lacking a part still works without it.
void MainMap::Awake() {
    auto text = [this](const char* p) {
        plat::GameObject* go = Child(p);
        return plat::MakeHandle(go ? go->GetComponent<plat::Text>() : nullptr);
    };
    if (plat::GameObject* f = Child("frog")) frogImg = plat::MakeHandle(f->GetComponent<plat::Image>());
    bottomImg = plat::MakeHandle(gameObject()->GetComponent<plat::Image>());
    levelIndexText = text("LevelBtn/levelIndex");
    levelText = text("LevelBtn/levelText");
    HardText = text("LevelBtn/hardText");
    m_LevelBtn = plat::MakeHandle(Child("LevelBtn"));
    rewardText = plat::MakeHandle(Child("rewardText"));
    rankingText = plat::MakeHandle(Child("rankingText"));
    m_ChapterClaimBtn = plat::MakeHandle(Child("claim_btn"));
    m_ChestLevelEffect = plat::MakeHandle(Child("chestEffect"));
    if (plat::GameObject* f = Child("frog"))
        if (auto* b = f->GetComponent<plat::Button>()) {
            m_frogImgBtn = plat::MakeHandle(b);
            b->onClick().AddListener([this] { OnClickBox(); });
        }
    if (plat::GameObject* c = m_ChapterClaimBtn.Get())
        if (auto* b = c->GetComponent<plat::Button>()) b->onClick().AddListener([this] { Claim(); });
    if (plat::GameObject* c = Child("bottom_btn"))
        if (auto* b = c->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnBottom(); });
}

bool MainMap::IsUnlockNextTheme() {
    return Global::IsUnlockNextTheme();
}

bool MainMap::ApplyOwedThemeMove() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // Recovers the owed move from the claim record alone: the last claim stands exactly at the
    // player's present level and the theme is finished, so no chest holds the move back.
    if (player->themeChestIndex == LevelManager::CurrentPlusPassLevel() && IsUnlockNextTheme())
        player->isGetLastChest = true;
    if (!player->isGetLastChest || !IsUnlockNextTheme()) return false;
    const int next = LevelManager::CurrentTheme() + 1;
    // Without a further theme in the table the flag stays set, so a later refresh tries again.
    if (!ThemeConfig::GetData(next)) return false;
    LevelManager::SetCurrentTheme(next);
    Global::isRefreshLevelBtn = true;
    // The explore page's theme selector plays the new theme's unlock (and moves the shown theme).
    TypeEventSystem::Send(EventType::OpenUnLockChapterAnimation{});
    // The flag is cleared only after the theme has changed, so one owed move advances a single
    // theme.
    player->MainPanelCurTheme = next;
    player->isGetLastChest = false;
    return true;
}

// Works on two scales: chest ends and k count levels within the theme, while claimedAt is a global
// number, hence PlusLevel. Take ends 5, 12 and 20, k = 13, and global numbers 105 and 112 for the
// first two: with claimedAt 105 the first chest is skipped and index 1 is returned.
std::optional<int> MainMap::ClaimableChest() {
    const int theme = LevelManager::CurrentTheme();
    const ThemeConfigData* row = ThemeConfig::GetData(theme);
    if (!row) return std::nullopt;
    const int k = LevelManager::CurrentPassLevel();
    const int claimedAt = PlayerDataMgr::Instance()->themeChestIndex;
    // A claim records the global number of its chest's last level (the level the player stood
    // at when claiming at the boundary), so a chest counts as claimed when that number reaches it.
    for (size_t i = 0; i < row->chests.size(); ++i) {
        const int end = row->chests[i];
        if (end <= 0) continue;
        // Relies on the ends being in ascending order: once one lies beyond the passed levels, the
        // later ones do too.
        if (end > k) break;
        if (LevelManager::PlusLevel(LevelType::Theme, theme, end) > claimedAt) return static_cast<int>(i);
    }
    return std::nullopt;
}

bool MainMap::IsOpenChest() {
    return ClaimableChest().has_value();
}

void MainMap::SetMainMapInfo() {
    // Has to come before the chest check, which reads the current theme.
    ApplyOwedThemeMove();
    auto show = [](const plat::Handle<plat::GameObject>& h, bool on) {
        if (plat::GameObject* go = h.Get()) go->SetActive(on);
    };
    auto setText = [](const plat::Handle<plat::Text>& h, const std::string& s) {
        if (plat::Text* t = h.Get()) t->SetText(s);
    };
    auto sprites = [this](int frog, int bottom) {
        if (plat::Image* f = frogImg.Get()) f->SetSprite(kFrog[frog]);
        if (plat::Image* b = bottomImg.Get()) b->SetSprite(kBottom[bottom]);
    };
    // The chest face wins over the other two, so a finished segment is offered before the next
    // level or the league.
    if (IsOpenChest()) {
        m_type = BottomTyoe::Box;
        sprites(2, 4);
        setText(HardText, "");
        setText(levelText, "");
        setText(levelIndexText, "");
        show(rankingText, false);
        show(m_ChapterClaimBtn, true);
        show(m_LevelBtn, false);
        show(rewardText, true);
        if (plat::Button* b = m_frogImgBtn.Get()) b->SetInteractable(true);
        return;
    }
    if (plat::Button* b = m_frogImgBtn.Get()) b->SetInteractable(false);
    show(m_ChapterClaimBtn, false);
    show(m_LevelBtn, true);
    show(rewardText, false);
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    // The level face is also the fallback when there is no league manager.
    if (!league || league->isExpire == 2) {
        m_type = BottomTyoe::Level;
        show(rankingText, false);
        const int t = LevelManager::CurrentTheme();
        const int n = LevelManager::GetLevelThemeData(t).passLevel;
        LevelInfo* info = LevelManager::Instance().GetThemeLevelConfigSafe(t, n);
        // By now m_type and the visible parts are already set; a missing level config only leaves
        // the former pictures and texts in place.
        if (!info) return;
        const int d = info->difficulty;
        // A difficulty outside 0 to 2 falls back to background 0, which keeps the index inside the
        // slots meant for levels.
        sprites(PlayerDataMgr::Instance()->SDK_sub_state >= 1 ? 1 : 0, d >= 0 && d <= 2 ? d : 0);
        setText(HardText,
                d != 0 ? UtilsString::LanguageText("Difficulty_" + std::to_string(d)) : std::string());
        setText(levelText, UtilsString::LanguageText(Language_Key::Difficulty_0));
        setText(levelIndexText, std::to_string(LevelManager::PlusLevel(LevelType::Theme, t, n)));
    } else {
        m_type = BottomTyoe::Rank;
        show(rankingText, true);
        sprites(3, 5);
        setText(HardText, "");
        setText(levelText, "");
        setText(levelIndexText, "");
    }
}

void MainMap::Claim() {
    const std::optional<int> chest = ClaimableChest();
    // m_Claiming ignores further taps while the glow runs. Both the claim button and the bottom
    // button lead here, and the chest stays claimable until ClaimDone has recorded it.
    if (!chest || m_Claiming) return;
    const int z = *chest;
    // The chest glows under the input mask for half a second, then opens in its panel, which
    // books the rewards at the claim and then lets the card mark the chest claimed.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    SoundManager::PlayAudioEffect("ChestFull");
    if (plat::GameObject* fx = m_ChestLevelEffect.Get()) fx->SetActive(true);
    m_Claiming = true;
    plat::Handle<MainMap> self = plat::MakeHandle(this);
    // The tween animates nothing and serves as a half-second delay. Its callback holds a handle,
    // since the card may be destroyed meanwhile; in that case it lifts the mask itself, because
    // OpenChest will not run to do so.
    plat::Tween::Value(0.0f, 1.0f, 0.5f, [](float) {}).SetUpdate(true).OnKill([self, z] {
        MainMap* map = self.Get();
        if (!map) {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            return;
        }
        map->m_Claiming = false;
        if (plat::GameObject* fx = map->m_ChestLevelEffect.Get()) fx->SetActive(false);
        map->OpenChest(z);
    });
}

// Called with the input mask still on; the callback given to OpenUI takes it off.
void MainMap::OpenChest(int z) {
    auto data = std::make_shared<BoxRewardsPanelData>();
    data->chestType = kChapterChestArt;
    data->qVCResGetFrom = QVCResGetFrom::boxLevel;
    data->rewards = Chapter::GetReards(LevelManager::CurrentTheme(), z);
    data->isChapter = true;
    data->isMirro = true;
    plat::Handle<MainMap> self = plat::MakeHandle(this);
    bool coins = false;
    // Rewards are read in groups of three with the asset type first. The bound i + 2 skips an
    // incomplete last group: 7 entries give the groups at 0 and 3 only.
    for (size_t i = 0; i + 2 < data->rewards.size(); i += 3)
        coins = coins || data->rewards[i] == static_cast<int>(AssetType::Coin);
    data->getCallback = [self, z, coins] {
        // The panel books the coins right after this; the bar keeps its number until they have
        // flown into it (the flight's landing lets it count again), else it would show them twice.
        if (ResPanel* bar = MainExplorePanel::MainCoinResPanel; bar && coins) bar->isUpdateUI = false;
        if (MainMap* map = self.Get()) map->ClaimDone(z);
    };
    data->animatorBack = [] {
        // Every level done: the league may start now that the card has no chest.
        if (!LevelManager::HasNewLevel())
            if (MainExplorePanel* page = MainExplorePanel::Instance()) page->GetRanking();
    };
    UIManager::Instance().OpenUI<BoxRewardsPanel>(
        data, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); });
}

// Shows a bubble only if Chapter returns progress for one less than the passed level and the UI
// root exists. The button is made interactable only on the chest face.
void MainMap::OnClickBox() {
    auto old = Chapter::GetProgress(LevelManager::CurrentTheme(), LevelManager::CurrentPassLevel() - 1);
    UIRoot* root = UIRoot::Instance();
    if (!old || !root) return;
    // The bubble is anchored to the glow object, else to the card picture, else to the card
    // itself.
    plat::GameObject* at = m_ChestLevelEffect.Get();
    if (!at) at = frogImg.Get() ? frogImg->gameObject() : gameObject();
    root->ShowTips(Chapter::GetReards(LevelManager::CurrentTheme(), old->z), at->transform()->position(),
                   {10, 50}, 0, static_cast<int>(PublicLableTips::E_Color::Blur), at, 0);
}

void MainMap::ClaimDone(int chest) {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int theme = LevelManager::CurrentTheme();
    const ThemeConfigData* row = ThemeConfig::GetData(theme);
    if (row && chest >= 0 && static_cast<size_t>(chest) < row->chests.size())
        player->themeChestIndex = std::max(
            player->themeChestIndex, LevelManager::PlusLevel(LevelType::Theme, theme, row->chests[chest]));
    else
        player->themeChestIndex = LevelManager::CurrentPlusPassLevel();
    // This check reads the record just written, so the order of the two steps matters.
    if (IsOpenChest()) {
        // A later finished segment is still to claim: the theme moves on after it.
    } else if (!LevelManager::HasNewLevel()) {
        // No level is left to move on to, so the move is only noted; ApplyOwedThemeMove makes it
        // once a next theme exists.
        player->isGetLastChest = true;
    } else if (IsUnlockNextTheme() && ThemeConfig::GetData(LevelManager::CurrentTheme() + 1)) {
        LevelManager::SetCurrentTheme(LevelManager::CurrentTheme() + 1);
        TypeEventSystem::Send(EventType::OpenUnLockChapterAnimation{});
        player->MainPanelCurTheme = LevelManager::CurrentTheme();
    }
    SetMainMapInfo();
}

// Changes the picture alone when the subscription state changes. The chest and league faces have
// pictures of their own and must not be overwritten.
void MainMap::UpdateFrogIcon() {
    if (m_type != BottomTyoe::Level) return;
    if (plat::Image* f = frogImg.Get())
        f->SetSprite(kFrog[PlayerDataMgr::Instance()->SDK_sub_state >= 1 ? 1 : 0]);
}

// Follows the face chosen by the last SetMainMapInfo, so a tap matches what the card shows; before
// the first refresh it counts as the level face.
void MainMap::OnBottom() {
    MainExplorePanel* page = MainExplorePanel::Instance();
    switch (m_type) {
        case BottomTyoe::Level:
            if (page && page->mainLevelBtn()) page->mainLevelBtn()->OnClickLevel();
            break;
        case BottomTyoe::Box:
            Claim();
            break;
        case BottomTyoe::Rank:
            if (page && page->mainLevelBtn()) page->mainLevelBtn()->OpenRanking();
            break;
    }
}
