/*
 * Fills one player's name and portrait from a ranking entry. Bind finds the text and the image
 * first; Initialize then picks the name's source, shortens it with ShortName and applies the name
 * style.
 */
#include "events/races/SeaMisson_Player.h"

#include "app/PlayerDataMgr.h"
#include "core/Tool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingEntries.h"
#include "ui/PassportNameTMPSmooth.h"

void SeaMisson_Player::Bind() {
    if (plat::Transform* t = transform()->Find("name"))
        nameTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = transform()->Find("icon"))
        iconImg = plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
}

namespace {
// Byte offset of the character after the first n characters of UTF-8 text (its size when
// shorter); continuation bytes are not counted.
size_t Utf8Offset(const std::string& s, size_t n) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (chars == n) return i;
        ++chars;
    }
    return s.size();
}
}  // namespace

// Up to 9 characters stay whole, as no tenth one starts before the end of the text. With 10 or
// more the first 7 are kept plus "..", which makes 9 again and never splits a character.
std::string SeaMisson_Player::ShortName(const std::string& name) {
    // Counted in characters, not bytes: names may be Chinese.
    if (Utf8Offset(name, 9) == name.size()) return name;
    return name.substr(0, Utf8Offset(name, 7)) + "..";
}

void SeaMisson_Player::Initialize(const SeaMissionRankingInfoAndId& infoAndId) {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const bool me = player && infoAndId.playerId == player->lumatraUserIdMD5();
    std::string name = infoAndId.info.name;
    int head = infoAndId.info.headPortraitId;
    // The player's own row takes name and portrait from the local league data, so it does not
    // depend on what the ranking entry holds.
    if (me && league) {
        name = league->UseName;
        head = league->headIconId;
    }
    m_Name = ShortName(name);
    if (plat::Text* t = nameTMP.Get()) t->SetText(m_Name);
    PassportNameTMPSmooth::ShowStyle(nameTMP.Get(), PassportNameTMPSmooth::RowIndex(me, infoAndId.info.nameIndex));
    // Portrait ids below 2, zero and negative ones included, use icon 1.
    if (plat::Image* i = iconImg.Get())
        i->SetSprite(Tool::GetHeadIconPath(std::to_string(head < 2 ? 1 : head)));
}
