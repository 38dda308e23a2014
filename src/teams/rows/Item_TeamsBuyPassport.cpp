/*
 * Shows a pass announcement and hands out its coin gift. Initialize decides from the message
 * whether the gift is still open and sets the gift object, animation state and name height to
 * match. OnClick_Claim checks the same claim record again, raises GetCoin with the amount and the
 * button's position, and then records the claim.
 */
#include "teams/rows/Item_TeamsBuyPassport.h"

#include "app/TeamDataMgr.h"
#include "guild/GuildHandler.h"
#include "guild/NVMessage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/MainTeamsPanel.h"
#include "teams/rows/TeamRowParts.h"
#include "ui/UtilsUI.h"

void Item_TeamsBuyPassport::Initialize(const TeamTool::ChatMsg& chatMsg, const NVMessagePtr& message) {
    if (!m_Bound) {
        m_Bound = true;
        if (auto* b = UtilsUI::GetComponent<plat::Button>(gameObject(), "gift/claim_btn"))
            b->onClick().AddListener([this] { OnClick_Claim(); });
    }
    nVMessage = message;
    // The null test comes first because the later tests dereference the message. The gift also
    // counts as done for the sender, who can't claim their own.
    const bool done = !message ||
                      TeamDataMgr::Instance()->IsReceivePassportReward(TeamTool::GetMsgOnlyMark(*message)) ||
                      message->fid == GuildHandler::Instance().getUserId();
    plat::Text* name = teamrows::TextAt(gameObject(), "name");
    if (name) {
        name->richText = false;
        name->SetText(chatMsg.extentMsg.name);
    }
    teamrows::SetNameStyle(name, chatMsg.extentMsg.nameIndex);
    teamrows::SetActive(gameObject(), "gift", !done);
    if (plat::Animator* a = animator()) {
        const char* state = done ? "Item_TeamsBuyPassport_Normal_2" : "Item_TeamsBuyPassport_Normal_1";
        if (a->HasState(state)) a->Play(state, 0, 0);
    }
    // The name sits at 70 while the gift is open and at 37 once it is done.
    if (plat::RectTransform* r = teamrows::RectAt(gameObject(), "name"))
        r->SetAnchoredPosition({0, done ? 37.0f : 70.0f});
}

void Item_TeamsBuyPassport::OnClick_Claim() {
    if (!nVMessage) return;
    const std::string key = TeamTool::GetMsgOnlyMark(*nVMessage);
    TeamDataMgr* team = TeamDataMgr::Instance();
    // Checked at click time too, so a click after the claim is recorded raises no second GetCoin.
    if (team->IsReceivePassportReward(key)) return;
    // Stays at the zero vector if the button isn't found.
    plat::Vector3 at{};
    if (plat::Transform* b = gameObject()->transform()->Find("gift/claim_btn")) at = b->position();
    ChatMsgMgr::TriggerMessage(ChatMsgCode::GetCoin, TeamCoinPayload{TeamConfig::PassportGetCoin, at});
    if (plat::Animator* a = animator(); a && a->HasState("Item_TeamsBuyPassport_claim"))
        a->Play("Item_TeamsBuyPassport_claim", 0, 0);
    team->ReceivePassportReward(key);
}
