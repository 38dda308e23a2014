/*
 * Fills the banner from the current level's result when it opens, then starts a timed close once
 * its in-animation ends. OnOpen turns the result and fail type into one picture and a title, and
 * ShownPicture reads that choice back from the scene, so no separate field has to agree with it.
 */
#include "hud/LoseBannerTips.h"

#include "app/configs/ConfigKeys.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kPictures[] = {"Content/NoStop", "Content/ToEnd", "Content/BadFood",
                                     "Content/CycloneNinjaDog"};
}

void LoseBannerTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LoseBannerTips.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

std::string LoseBannerTips::ShownPicture() const {
    auto& self = const_cast<LoseBannerTips&>(*this);
    // Cutting the first 8 characters drops "Content/", so "Content/BadFood" is returned as
    // "BadFood". A new path in the list needs the same prefix.
    for (const char* p : kPictures)
        if (viewparts::IsActive(self, p)) return std::string(p).substr(8);
    return "";
}

void LoseBannerTips::OnOpen() {
    SoundManager::PlayAudioEffect("Target_woosh");
    m_CloseTimer = {};
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (!data || !data->Result().has_value()) return;
    const FailType fail = data->m_ResultElement->failType;
    const char* picture = nullptr;
    Language_Key title = Language_Key::Banner_Outofrange;
    // A cleared target leaves picture null, so only the title shows.
    if (*data->Result()) {
        title = Language_Key::Ingame_Leveltargetclear;
    } else if (fail == FailType::NoStep) {
        picture = "Content/NoStop";
        title = Language_Key::Banner_Outofstep;
    } else if (fail == FailType::BadFood) {
        picture = "Content/BadFood";
        title = Language_Key::Tutorial_BadFood;
    } else if (fail == FailType::CycloneNinja) {
        picture = "Content/CycloneNinjaDog";
        title = Language_Key::Banner_NinjaFail;
    } else {
        // A chain at its end, and any loss without a named reason.
        picture = "Content/ToEnd";
    }
    // Sets all the pictures, not just the chosen one, so one left on by an earlier opening goes
    // off. The comparison is by text, since equal literals need not share an address.
    for (const char* p : kPictures) viewparts::SetActive(*this, p, picture && std::string(p) == picture);
    viewparts::SetText(*this, "Content/title_text", UtilsString::LanguageText(title));
    if (auto* bg = GetComponent<plat::Image>("Background")) bg->SetColor({0, 0, 0, 0});
}

void LoseBannerTips::OnAnimatorIn() {
    GameData* data = GameData::HasMyGameData() ? GameData::MyGameData() : nullptr;
    if (data && data->m_ResultElement->targetType == TargetType::Reward) return;
    // The callback captures nothing and asks again whether the banner is open, as it may have been
    // closed in another way within the 500 ms.
    m_CloseTimer = TimerManager::Instance().Delay(500, [] {
        if (UIManager::Instance().IsOpen<LoseBannerTips>()) UIManager::Instance().CloseUI<LoseBannerTips>();
    });
}
