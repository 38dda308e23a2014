/*
 * Fills a row from an application message and sends the player's answer through NVGuildAgent.
 * Initialize keeps the message that a later click acts on, so it has to run before OnClick can do
 * anything. The agent's reply arrives in a callback, which raises ProcessMessages for the handled
 * application or logs the failure code.
 */
#include "teams/rows/Item_TeamsApplyJoin.h"

#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/rows/TeamRowParts.h"
#include "ui/UtilsUI.h"

void Item_TeamsApplyJoin::Initialize(const TeamTool::Chat_ExtentMsg* extent, const NVMessagePtr& message) {
    // Initialize can run again on the same row; a second pair of listeners would answer one click
    // twice.
    if (!m_Bound) {
        m_Bound = true;
        if (auto* b = UtilsUI::GetComponent<plat::Button>(gameObject(), "accept_btn"))
            b->onClick().AddListener([this] { OnClick(true); });
        if (auto* b = UtilsUI::GetComponent<plat::Button>(gameObject(), "refuse_btn"))
            b->onClick().AddListener([this] { OnClick(false); });
    }
    nVMessage = message;
    auto* apply = dynamic_cast<NVApply2JoinMessage*>(message.get());
    // Without an extent record, the default values are used for the head, name style and
    // background.
    const TeamTool::Chat_ExtentMsg record = extent ? *extent : TeamTool::Chat_ExtentMsg{};
    plat::Text* name = teamrows::TextAt(gameObject(), "name");
    if (name) {
        // Rich text is off, so markup typed into a player's name shows as plain characters.
        name->richText = false;
        name->SetText(apply ? apply->UserName : std::string());
    }
    teamrows::SetHead(gameObject(), "head", record.headIconId);
    teamrows::SetNameStyle(name, record.nameIndex);
    plat::Text* request = teamrows::TextAt(gameObject(), "request");
    if (request) {
        request->SetText(UtilsString::LanguageText(Language_Key::Team_Adm_Notifi));
        request->SetColor(teamrows::RequestColour(record.isBuyPassport, false));
    }
    teamrows::FitName(name, request);
    teamrows::SetBackground(gameObject(), "bg", record.isBuyPassport);
}

void Item_TeamsApplyJoin::OnClick(bool isRight) {
    auto* apply = dynamic_cast<NVApply2JoinMessage*>(nVMessage.get());
    if (!apply) return;
    // The callback holds its own copy of the message and not the row, so the reply still concerns
    // this application if the row shows another by then.
    NVMessagePtr msg = nVMessage;
    NVGuildAgent::handleNVApply2JoinMessage(
        *apply, isRight, [msg](bool ok, int32_t code, const std::string&) {
            // 813: someone else has handled it already; the row leaves either way.
            if (ok || code == 813)
                ChatMsgMgr::TriggerMessage(ChatMsgCode::ProcessMessages, msg);
            else
                Log::E("guild: application not handled, code ", code);
        });
}
