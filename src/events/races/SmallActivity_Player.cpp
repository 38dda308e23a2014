/*
 * Fills one row of a race block from a ranking entry. Bind finds the row's images and texts once;
 * Initialize may then be called again and again, as rows are reused for other players. For the
 * player's own row, avatar, name and progress come from the local managers instead of the entry,
 * so it shows the state held on the device.
 */
#include "events/races/SmallActivity_Player.h"

#include "core/Tool.h"
#include "events/races/SeaMisson_Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/PassportNameTMPSmooth.h"

namespace {
constexpr const char* kRow = "Assets/Arts/Textures/Races/";
}

void SmallActivity_Player::Bind() {
    plat::Transform* t = transform();
    // A null path stands for the row's own object, which carries the background image; a missing
    // child gives an empty handle.
    auto img = [t](const char* p) {
        plat::Transform* c = p ? t->Find(p) : t;
        return c ? plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>())
                 : plat::Handle<plat::Image>{};
    };
    auto txt = [t](const char* p) {
        plat::Transform* c = t->Find(p);
        return c ? plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>()) : plat::Handle<plat::Text>{};
    };
    backgroundImg = img(nullptr);
    rankBackgroundImg = img("rankBg");
    progressBoxImg = img("progressBox");
    headIconImg = img("head");
    headIconBoxImg = img("head/box");
    rankTMP = txt("rankBg/rankTMP");
    nameTMP = txt("nameTMP");
    progressTMP = txt("progressBox/progressTMP");
}

// Builds "done/target". The player's own count comes from the race's manager when there is one,
// the others' from the entry: an entry with 7 levels in the sailing race gives "7/15". The sailing
// target is fixed, while the other two ask their manager for the stage's length and fall back to 3
// or 5 without one.
std::string SmallActivity_Player::ProgressText(const SeaMissionRankingInfo& info, bool isMe, int type) {
    switch (type) {
        case Sea: {
            SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
            return std::to_string(isMe && m ? m->levelCount() : info.levelCount) + "/" + "15";
        }
        case Mine: {
            MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
            const int value = isMe && m ? m->successiveVictoryCount() : info.levelCount;
            return std::to_string(value) + "/" + std::to_string(m ? m->GetStageLevelNum() : 3);
        }
        // Takes Frog and also any value outside the enum.
        default: {
            FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
            const int value = isMe && f ? f->MyScore() : info.levelCount;
            return std::to_string(value) + "/" + std::to_string(f ? f->GetStageLevelNum() : 5);
        }
    }
}

// rank counts from 0. Without a league manager even the player's own row falls back to the avatar
// and name of the entry.
void SmallActivity_Player::Initialize(const SeaMissionRankingInfo& info, int rank, bool isMe, int type) {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const int head = isMe && league ? league->headIconId : info.headPortraitId;
    if (plat::Image* i = headIconImg.Get()) i->SetSprite(Tool::GetHeadIconPath(std::to_string(head)));
    // Switched on again at each fill, because the row may have been used before.
    if (plat::Image* b = headIconBoxImg.Get()) b->SetEnabled(true);
    const std::string name = isMe && league ? league->UseName : info.name;
    if (plat::Text* t = nameTMP.Get()) t->SetText(SeaMisson_Player::ShortName(name));
    PassportNameTMPSmooth::ShowStyle(nameTMP.Get(), PassportNameTMPSmooth::RowIndex(isMe, info.nameIndex));
    if (plat::Text* t = progressTMP.Get()) t->SetText(ProgressText(info, isMe, type));
    // Picks between two picture sets by file name: row_1 and progress_1 for the player, row_0 and
    // progress_0 for the others.
    const std::string who = isMe ? "1" : "0";
    if (plat::Image* b = backgroundImg.Get()) b->SetSprite(std::string(kRow) + "row_" + who + ".png");
    if (plat::Image* b = progressBoxImg.Get()) b->SetSprite(std::string(kRow) + "progress_" + who + ".png");
    if (plat::Text* t = rankTMP.Get()) t->SetText(std::to_string(rank + 1));
    // There are five tag pictures, so the place is limited for the picture but not for the text:
    // rank 0 shows "1" on tag_1, while rank 7 would show "8" on tag_5. A negative rank also takes
    // tag_5.
    if (plat::Image* b = rankBackgroundImg.Get())
        b->SetSprite(std::string(kRow) + "tag_" +
                     std::to_string(rank < 0   ? 5
                                    : rank > 4 ? 5
                                               : rank + 1) +
                     ".png");
}
