/*
 * Fills a result banner and decides how it goes away. OnOpen reads the local player's
 * ResultElement, switches on the one block that belongs to the target type and hands it its icon,
 * text and tick state. Once the opening animation is through, OnAnimatorIn starts a closing timer,
 * or for a coin reward leaves the end to a claim. The two claims share m_Claimed, so the first one
 * to arrive shuts out the other, and both clear waitRewardFlag before they close the banner.
 */
#include "hud/TargetBannerTips.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/SDKPort.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/CollectItem.h"
#include "hud/GameDiffictBackground.h"
#include "hud/ViewParts.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

namespace {
// The position in this list is the numeric value of TargetType: OnOpen shows entry i when i equals
// the target type, so 3 shows collect_trans. A new or moved target type needs the same change
// here.
constexpr const char* kBlocks[] = {"clearall_trans",
                                   "clock_trans",
                                   "boss_trans",
                                   "collect_trans",
                                   "rewards_trans",
                                   "save_trans",
                                   "GameTarget_MultiwaveAndName_ROrE"};
// Must equal the length of kBlocks: a larger value would read past the array, a smaller one would
// leave the last blocks in whatever state they had.
constexpr int kBlockCount = 7;
// A collect style that the banner ticks whatever count is left of it.
constexpr int kAnger = 10009;

// The first number is the target kind and the second its sub type, so Icon(3, 2) names the picture
// 3_2.png.
std::string Icon(int type, int subType) {
    return "Assets/Arts/Textures/Single/TargetIcon/" + std::to_string(type) + "_" + std::to_string(subType) +
           ".png";
}
}  // namespace

void TargetBannerTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TargetBannerTips.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void TargetBannerTips::OnAwake() {
    titleText = plat::MakeHandle(GetComponent<plat::Text>("Content/BackgroundA/Tx_title"));
    rewardsText = plat::MakeHandle(GetComponent<plat::Text>("Content/rewards_trans/rewards_text"));
    if (plat::Transform* t = FindChild("Content/GameTarget_MultiwaveAndName_ROrE/Multiwave"))
        multiwave.Bind(t->gameObject());
    // The click handlers are added here and not in OnOpen, where a repeated opening would add them
    // once more.
    if (auto* b = GetComponent<plat::Button>("Content/rewards_trans/button/btn1"))
        b->onClick().AddListener([this] { OnClickClaim(); });
    if (auto* b = GetComponent<plat::Button>("Content/rewards_trans/button/btn2"))
        b->onClick().AddListener([this] { OnClickDoubleClaim(); });
}

// The path is relative to Content, for example "collect_trans/item_0". A block without a
// CollectItem is logged and skipped, so the rest of the banner is still filled in.
void TargetBannerTips::SetData(const std::string& path, const std::string& icon, const std::string& desc,
                               bool isCompressed) {
    auto* item = GetComponent<CollectItem>("Content/" + path);
    if (!item) {
        Log::E("TargetBannerTips: no target block ", path);
        return;
    }
    item->SetData(icon, desc, isCompressed);
}

// Reads the answer back from the scene and not from m_TargetType, so it tells which block is
// really switched on; the first active one in the order of kBlocks wins.
std::string TargetBannerTips::ShownBlock() const {
    for (const char* b : kBlocks)
        if (plat::Transform* t = FindChild(std::string("Content/") + b); t && t->gameObject()->activeSelf())
            return b;
    return "";
}

void TargetBannerTips::OnOpen() {
    SoundManager::PlayAudioEffect("Target_woosh");
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    ResultElement* r = data ? data->m_ResultElement.get() : nullptr;
    if (!r) return;
    // Stored ahead of the check for a result further down, because OnAnimatorIn chooses between
    // claim and timer by it in either case.
    m_TargetType = static_cast<int>(r->targetType);
    if (auto* skin = GetComponent<GameDiffictBackground>("Content/BackgroundA")) {
        const LevelManager& lm = LevelManager::Instance();
        const LevelInfo* level = lm.playingLevelConfig;
        // Christmas levels take skin 1 whatever their difficulty; other levels take their own
        // difficulty, and 0 stands in when no level config is set.
        skin->Initialize(lm.playingLevelType == LevelType::Christmas ? 1 : level ? level->difficulty : 0);
    }
    // Each block is set both ways, on or off, so a block left on by an earlier opening can't stay
    // beside the new one.
    for (int i = 0; i < kBlockCount; ++i)
        if (plat::Transform* t = FindChild(std::string("Content/") + kBlocks[i]))
            t->gameObject()->SetActive(i == m_TargetType);
    const std::optional<bool>& result = data->Result();
    // With no result yet the right block is showing, but its title and contents stay as they were.
    if (!result.has_value()) return;
    const bool won = *result;
    // A loss has two wordings: running out of steps has its own, and every other fail type gets
    // the out-of-range text.
    if (plat::Text* t = titleText.Get())
        t->SetText(UtilsString::LanguageText(won ? Language_Key::Ingame_Leveltargetclear
                                             : r->failType == FailType::NoStep
                                                 ? Language_Key::Banner_Outofstep
                                                 : Language_Key::Banner_Outofrange));
    switch (r->targetType) {
        case TargetType::ClearAll:
            SetData("clearall_trans", "", "", won);
            break;
        case TargetType::Living:
            // The text carries the target's value, not the time that was played.
            SetData("clock_trans", "", UtilsString::LanguageText(Language_Key::Ingame_Surive, r->targetValue),
                    won);
            break;
        case TargetType::Boss:
            SetData("boss_trans", Icon(2, r->targetSubType), "", won);
            break;
        case TargetType::SaveBird:
            SetData("save_trans", "", "", won);
            break;
        case TargetType::Collect: {
            // Four slots: a level with more collect targets shows the first four.
            int used = 0;
            for (const auto& [style, left] : r->collectBallDict) {
                if (used >= 4) break;
                const int s = static_cast<int>(style);
                // The dictionary holds what is still to collect, so 0 left gives a tick and 3 left
                // a cross; the kAnger style is ticked even with 3 left.
                SetData("collect_trans/item_" + std::to_string(used), Icon(3, s), "",
                        left < 1 || s == kAnger);
                // The slot may have been switched off by an earlier opening with fewer targets, so
                // it has to be switched on again.
                if (plat::Transform* t = FindChild("Content/collect_trans/item_" + std::to_string(used)))
                    t->gameObject()->SetActive(true);
                ++used;
            }
            // With two targets, items 2 and 3 are hidden here.
            for (int i = used; i < 4; ++i)
                if (plat::Transform* t = FindChild("Content/collect_trans/item_" + std::to_string(i)))
                    t->gameObject()->SetActive(false);
            break;
        }
        case TargetType::Reward: {
            // The triple claim is offered only with its video item.
            m_HasVideo = QuvaneSDK::GetOPSItem(QVCOPSNode::v_getLevelCoinX2).has_value();
            // Reopens the claims for this showing; a value kept from an earlier one would make
            // both buttons do nothing.
            m_Claimed = false;
            if (plat::Text* t = rewardsText.Get()) t->SetText(std::to_string(r->rewards));
            if (auto* b = GetComponent<plat::Text>("Content/rewards_trans/button/btn1/num"))
                b->SetText(std::to_string(r->rewards));
            // With 40 coins the plain button reads 40 and this one ends in 120.
            if (auto* b = GetComponent<plat::Text>("Content/rewards_trans/button/btn2/num"))
                b->SetText(viewparts::CountX(3) + " " + std::to_string(r->rewards * 3));
            if (plat::Transform* b2 = FindChild("Content/rewards_trans/button/btn2"))
                b2->gameObject()->SetActive(m_HasVideo);
            if (m_HasVideo) SDKPort::AdVideoActionShow(QVCOPSNode::v_getLevelCoinX2);
            break;
        }
        case TargetType::Multiwave:
            if (auto* name = GetComponent<plat::Text>("Content/GameTarget_MultiwaveAndName_ROrE/name"))
                name->SetText(UtilsString::LanguageText(Language_Key::GamePre_TargetWaves, r->targetValue));
            multiwave.Initialize(r->targetValue);
            multiwave.CompleteAll();
            break;
    }
}

// A reward with a video offer gets no timer at all and waits for a tap. The other targets close
// through the timer without going through a claim, so that path leaves waitRewardFlag alone.
void TargetBannerTips::OnAnimatorIn() {
    if (m_TargetType == static_cast<int>(TargetType::Reward)) {
        // Without a video offer the plain claim follows on its own; with one the player decides.
        if (!m_HasVideo) m_CloseTimer = TimerManager::Instance().Delay(300, [this] { OnClickClaim(); });
        return;
    }
    m_CloseTimer =
        TimerManager::Instance().Delay(1200, [] { UIManager::Instance().CloseUI<TargetBannerTips>(); });
}

void TargetBannerTips::OnClickDoubleClaim() {
    Log::I("三倍领取");
    // One claim per banner: a second tap, or a tap after the plain claim, books nothing more.
    if (m_Claimed) return;
    // Set before the video starts and not after it, so taps on either button while it plays are
    // refused.
    m_Claimed = true;
    // The video can outlast the banner, so the callback holds a handle and not a bare pointer. The
    // booking below doesn't need the banner and goes ahead without it.
    plat::Handle<TargetBannerTips> self = plat::MakeHandle(this);
    SDKPort::AdVideoShow(QVCOPSNode::v_getLevelCoinX2, [self](bool ok) {
        TargetBannerTips* banner = self.Get();
        if (!ok) {
            // A failed video changes nothing: both claims stay open.
            if (banner) banner->m_Claimed = false;
            return;
        }
        Log::E("看视频成功");
        // Looked up again when the video ends, since the game data may have gone in the meantime.
        GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
        ResultElement* r = data ? data->m_ResultElement.get() : nullptr;
        // The level's coins are booked when it settles: before that the tripled count is what
        // gets booked; after it only the two further thirds are added. Either way once.
        if (r && !r->isDoubleRewards) {
            // Both values are read before DoubleRewards changes the result. With 40 coins already
            // settled, 80 more are added to make 120; unsettled, nothing is added here and the
            // settling books the tripled count.
            const int base = r->rewards;
            const bool settled = r->isSettled;
            r->DoubleRewards(3);
            if (settled)
                AssetDataMgr::GetAssetData(AssetType::Coin).Add(base * 2, QVCResGetFrom::bonusLevelVideo);
        }
        // Cleared on every successful video, even when there was nothing left to triple, since the
        // level's result state waits on it. The flag is static, so this works with the banner
        // gone.
        waitRewardFlag = false;
        UIManager::Instance().CloseUI<TargetBannerTips>();
        SoundManager::PlayAudioEffect("Claim");
    });
}

// Books no coins itself: it only ends the wait and closes, and the level's own settling does the
// booking. For a reward, the delayed call from OnAnimatorIn and a tap can both arrive, and
// m_Claimed lets just the first through.
void TargetBannerTips::OnClickClaim() {
    if (m_TargetType == static_cast<int>(TargetType::Reward)) {
        if (m_Claimed) return;
        m_Claimed = true;
    }
    Log::I("领取");
    waitRewardFlag = false;
    UIManager::Instance().CloseUI<TargetBannerTips>();
    SoundManager::PlayAudioEffect("Claim");
}

// Gives null both for a missing path and for a game object that is gone, so callers test the
// result before using it.
plat::Transform* TargetBannerTips::FindChild(const std::string& path) const {
    plat::GameObject* go = gameObject.Get();
    return go ? go->transform()->Find(path) : nullptr;
}
