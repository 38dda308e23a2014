/*
 * Turns a system message into a one-line notice: the name comes from the JSON in its extents, then
 * the message type picks the wording, the colour and the background.
 */
#include "teams/rows/Item_TeamsTips.h"

#include <nlohmann/json.hpp>

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "guild/NVMessage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "teams/rows/TeamRowParts.h"

void Item_TeamsTips::Initialize(const NVMessagePtr& message) {
    // The cast gives null both for a missing message and for one of another class, so one check
    // covers both.
    auto* sys = dynamic_cast<NVSystemMessage*>(message.get());
    if (!sys) return;
    // Cleared first, so a refilled row cannot keep an earlier name when the extents are empty or
    // malformed.
    nameStr.clear();
    if (!sys->Extents.empty()) {
        std::string plain;
        if (!GuildJson::Unescape(sys->Extents, plain)) plain = sys->Extents;
        // With exceptions switched off, bad JSON gives a discarded value that fails is_object, and
        // the name stays empty.
        const auto j = nlohmann::json::parse(plain, nullptr, false);
        if (j.is_object() && j.contains("userName") && j["userName"].is_string())
            nameStr = j["userName"].get<std::string>();
    }
    Language_Key key;
    plat::Color colour;
    bool green = false;
    switch (sys->Type) {
        case 101:
            key = Language_Key::Team_Notifi_Approval, colour = {0.07843138f, 0.4117647f, 0.2901961f, 1},
            green = true;
            break;
        case 102:
            key = Language_Key::Team_Notifi_Kick, colour = {0.05882353f, 0.227451f, 0.4470589f, 1};
            break;
        case 103:
            key = Language_Key::Team_Notifi_Left, colour = {0.05882353f, 0.227451f, 0.4470589f, 1};
            break;
        default:
            // Leaving here also guarantees that key is set before it is used below.
            return;
    }
    if (plat::Image* bg = teamrows::ImageAt(gameObject(), "bg"))
        bg->SetSprite(green ? "Assets/Arts/Textures/UI/Teams/tips_bg_1.png"
                            : "Assets/Arts/Textures/UI/Teams/tips_bg_0.png");
    if (plat::Text* t = teamrows::TextAt(gameObject(), "text")) {
        t->richText = false;
        t->SetColor(colour);
        t->SetText(nameStr + " " + UtilsString::LanguageText(key));
    }
}
