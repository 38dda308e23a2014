/*
 * Draws life requests as a progress bar with a count and lets the player give a life to a
 * teammate. The shared base does the drawing, while the two row classes supply the bar sizes and
 * the wait after completion. Initialize sets the target first and then draws the current count at
 * once; a click on a teammate's row records the help, sends it, and replays the new count as an
 * animation. When the count reaches the target, the row raises ProcessMessages after its wait.
 */
#include "teams/rows/Item_TeamsHelpLife.h"

#include <algorithm>

#include "app/AssetPreload.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "teams/ChatMsgMgr.h"
#include "teams/MainTeamsPanel.h"
#include "teams/rows/TeamRowParts.h"
#include "ui/Tool_Display.h"
#include "ui/UtilsUI.h"

namespace {
// Gives null for an empty pointer or another message type; the callers then fall back to 0 of 0 or
// return.
NVHelpMessage* Help(const NVMessagePtr& m) {
    return dynamic_cast<NVHelpMessage*>(m.get());
}
}  // namespace

void Item_TeamsHelpLifeBase::ShowRequest(const std::string& name, int headIconId, int nameIndex,
                                         bool isBuyPassport, bool ownRow) {
    plat::GameObject* row = gameObject();
    plat::Text* nameText = teamrows::TextAt(row, "name");
    if (nameText) {
        nameText->richText = false;
        nameText->SetText(name);
    }
    teamrows::SetHead(row, "head", headIconId);
    teamrows::SetNameStyle(nameText, nameIndex);
    teamrows::SetBackground(row, "bg", isBuyPassport);
    plat::Text* request = teamrows::TextAt(row, "request");
    if (request) {
        request->SetText(UtilsString::LanguageText(Language_Key::Team_Notifi_AskLives));
        request->SetColor(teamrows::RequestColour(isBuyPassport, ownRow));
    }
    // Comes after both texts are set, as it is given the name and the request together.
    teamrows::FitName(nameText, request);
}

void Item_TeamsHelpLifeBase::UpdateProgress(int n) {
    // A target of 0 is raised to 1 to avoid dividing by zero; the text still prints the real
    // targetProgress.
    const float target = static_cast<float>(std::max(targetProgress, 1));
    // Clamping keeps the bar within its span. On a teammate's row, 2 of 5 gives 0.4, so the width
    // is 20 + 425 * 0.4 = 190.
    const float share = std::clamp(static_cast<float>(n) / target, 0.0f, 1.0f);
    if (plat::RectTransform* bar = teamrows::RectAt(gameObject(), "progress/bar"))
        bar->SetSizeDelta({barBase() + barSpan() * share, 66});
    if (plat::Text* t = teamrows::TextAt(gameObject(), "progress/text"))
        t->SetText(std::to_string(n) + "/" + std::to_string(targetProgress));
    AfterProgress();
}

void Item_TeamsHelpLifeBase::UpdateProgressByAnimation(int n) {
    // A teammate's row ignores a count above its target entirely, including AfterProgress; the
    // player's own row goes on with a full bar.
    if (n > targetProgress && kind() == Kind::OtherHelpLife) return;
    isPlayAnimation = true;
    const float target = static_cast<float>(std::max(targetProgress, 1));
    const float share = std::clamp(static_cast<float>(n) / target, 0.0f, 1.0f);
    if (plat::Text* t = teamrows::TextAt(gameObject(), "progress/text"))
        t->SetText(std::to_string(n) + "/" + std::to_string(targetProgress));
    if (plat::RectTransform* bar = teamrows::RectAt(gameObject(), "progress/bar"))
        plat::Tween::SizeDelta(bar, {barBase() + barSpan() * share, 66}, 0.2f).SetEase(plat::Ease::OutBack);
    if (auto* life = UtilsUI::GetComponent<plat::Animator>(gameObject(), "life");
        life && life->HasState("Life_Shake"))
        life->Play("Life_Shake", 0, 0);
    AfterProgress();
    // Only an exact match ends the request, so a count past the target doesn't raise
    // ProcessMessages again.
    if (n == targetProgress) {
        // Copied because nVMessage may point to another request by the time the wait ends.
        NVMessagePtr msg = nVMessage;
        After(fulfilledWait(), [this, msg] {
            isPlayAnimation = false;
            ChatMsgMgr::TriggerMessage(ChatMsgCode::ProcessMessages, msg);
        });
    } else {
        // The flag outlasts the 0.2 second bar tween by a tenth of a second.
        After(0.3f, [this] { isPlayAnimation = false; });
    }
}

void Item_TeamsMeHelpLife::Initialize(const NVMessagePtr& message) {
    nVMessage = message;
    NVHelpMessage* help = Help(message);
    targetProgress = help ? help->Target : 0;
    UpdateProgress(help ? help->Received : 0);
    // Name, head and pass state come from the player's local data, not from the message.
    const RankingDataInfoMgr* me = RankingDataInfoMgr::Instance();
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    ShowRequest(me->UseName, me->headIconId, pass->GetNameColorIndex(), pass->isBuy, true);
}

void Item_TeamsOtherHelpLife::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (auto* b = UtilsUI::GetComponent<plat::Button>(gameObject(), "help_btn"))
        b->onClick().AddListener([this] { OnClick_Help(); });
}

void Item_TeamsOtherHelpLife::Initialize(const NVMessagePtr& message,
                                         const TeamTool::Chat_ExtentMsg* extent) {
    Bind();
    nVMessage = message;
    // Drops the record of the request shown before, so a null extent can't leave it behind.
    extentMsg.reset();
    if (extent) extentMsg = *extent;
    NVHelpMessage* help = Help(message);
    // Target and nVMessage must be in place before UpdateProgress, which divides by the one and,
    // through AfterProgress, looks up the other.
    targetProgress = help ? help->Target : 0;
    UpdateProgress(help ? help->Received : 0);
    if (extentMsg)
        ShowRequest(extentMsg->name, extentMsg->headIconId, extentMsg->nameIndex, extentMsg->isBuyPassport,
                    false);
}

void Item_TeamsOtherHelpLife::AfterProgress() {
    m_Grey = nVMessage && TeamDataMgr::Instance()->IsClickHelp(*nVMessage);
    if (auto* img = teamrows::ImageAt(gameObject(), "help_btn")) UtilsUI::SetGrey(img, m_Grey);
}

void Item_TeamsOtherHelpLife::OnClick_Help() {
    NVHelpMessage* help = Help(nVMessage);
    if (!help) return;
    if (m_Grey) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_HelpTip_Already));
        return;
    }
    // Saved before the progress update below, because AfterProgress asks IsClickHelp to decide
    // whether the button turns grey.
    TeamDataMgr::Instance()->SaveClickHelp(*nVMessage);
    NVGuildAgent::responseHelper(*help, 1, TeamTool::GetMyExtentMsgStr(),
                                 [](bool ok, int32_t code, const std::string&) {
                                     if (ok)
                                         QuvaneSDK::onEventOn({{"event_node", "team_help"}});
                                     else
                                         Log::E("guild: life not given, code ", code);
                                 });
    // The count rises on the shared message without waiting for the agent's reply, so a later
    // Initialize with this message draws the raised number.
    help->Received += 1;
    UpdateProgressByAnimation(help->Received);
    plat::Vector3 at{};
    if (plat::Transform* img = gameObject()->transform()->Find("help_btn")) {
        at = img->position();
        at.y += 0.6f;
    }
    ChatMsgMgr::TriggerMessage(ChatMsgCode::GetCoin, TeamCoinPayload{TeamConfig::HelpGetCoin, at});
}
