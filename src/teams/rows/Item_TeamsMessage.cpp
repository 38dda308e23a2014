/*
 * Fills a chat line row from a message and works out the height such a row needs. GetHeight and
 * Initialize both reach the text through MessageText and add the same 180 to its preferred height,
 * so a height measured on the template agrees with the background of the filled row.
 */
#include "teams/rows/Item_TeamsMessage.h"

#include "app/QuvaneSDK.h"
#include "guild/NVMessage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "teams/rows/TeamRowParts.h"

namespace {
// Rich text goes off before either caller sets or measures the line, so tags count as typed
// characters.
plat::Text* MessageText(plat::GameObject* row) {
    plat::Text* t = teamrows::TextAt(row, "bg/message");
    if (t) t->richText = false;
    return t;
}
}  // namespace

float Item_TeamsChatRow::GetHeight(plat::GameObject* rowTemplate, const std::string& text) {
    plat::Text* t = MessageText(rowTemplate);
    if (!t) return 180;
    // The line is written into the template itself, which keeps it afterwards.
    t->SetText(text);
    return t->preferredHeight() + 180;
}

void Item_TeamsChatRow::Initialize(const TeamTool::ChatMsg& msg, const NVMessagePtr& message) {
    chatMsg = msg;
    plat::GameObject* row = gameObject();
    if (isOther())
        if (plat::Animator* a = animator(); a && a->HasState("Item_TeamsHelpLife_Normal"))
            a->Play("Item_TeamsHelpLife_Normal", 0, 0);
    teamrows::SetHead(row, "head", msg.extentMsg.headIconId);
    plat::Text* name = teamrows::TextAt(row, "name");
    if (name) {
        name->richText = false;
        name->SetText(msg.extentMsg.name);
    }
    teamrows::SetNameStyle(name, msg.extentMsg.nameIndex);
    m_Text = msg.content;
    plat::Text* text = MessageText(row);
    if (text) text->SetText(m_Text);
    const std::string age =
        message ? teamrows::AgeText(message->ctime, QuvaneSDK::UTGetUtcTime()) : std::string();
    // A row without a message gets an empty age, which hides the time object.
    teamrows::SetActive(row, "time", !age.empty());
    if (plat::Text* t = teamrows::TextAt(row, "time")) t->SetText(age);
    if (plat::RectTransform* bg = teamrows::RectAt(row, "bg"))
        bg->SetSizeDelta({907, (text ? text->preferredHeight() : 0) + 180});
}
