#include "events/forfeit/CloseGroupTwo.h"

#include <string>

#include "events/BalloonDataMgr.h"
#include "events/HundredBattlesDataMgr.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"

bool CloseGroupTwo::MineHolds() {
    return DailyTaskDataMgr::ContinueKuangCheOpen();
}

bool CloseGroupTwo::HundredHolds() {
    HundredBattlesDataMgr* h = HundredBattlesDataMgr::Instance();
    std::string text;
    return h && h->GameNeedData(text);
}

bool CloseGroupTwo::BalloonHolds() {
    const auto& item = BalloonDataMgr::qVOPSItem();
    BalloonDataMgr* b = BalloonDataMgr::Instance();
    return item && !item->GetExtraParams("").empty() && b && b->progress() != 0 &&
           !b->IsBigLevel(b->progress());
}

int CloseGroupTwo::Count() {
    return (MineHolds() ? 1 : 0) + (HundredHolds() ? 1 : 0) + (BalloonHolds() ? 1 : 0);
}

void CloseGroupTwo::Awake() {
    plat::Transform* t = transform();
    BindBase();
    mine = ObjectAt(t, "mine");
    HundredBattles = ObjectAt(t, "HundredBattles");
    balloonObj = ObjectAt(t, "balloon");
    m_MineItemImg = PartAt<plat::Image>(t, "mine/icon");
    m_MineText = PartAt<plat::Text>(t, "mine/num");
    m_HundredBattlesText = PartAt<plat::Text>(t, "HundredBattles/num");
    m_balloonImg = PartAt<plat::Image>(t, "balloon/icon");
}

void CloseGroupTwo::InItData() {
    if (MineHolds()) {
        std::string schedule;
        int stage = 1;
        MineMissoinDataMgr::Instance()->IsOpenActivityAndJoin(schedule, stage);
        SetPicture(m_MineItemImg,
                   "Assets/Arts/Textures/Single/Winning/mine_" + std::to_string(stage) + ".png");
        if (plat::Text* t = m_MineText.Get()) t->SetText(schedule);
    }
    if (HundredBattlesDataMgr* h = HundredBattlesDataMgr::Instance()) {
        std::string stage;
        if (h->GameNeedData(stage))
            if (plat::Text* t = m_HundredBattlesText.Get()) t->SetText(stage);
    }
    if (BalloonHolds())
        SetPicture(m_balloonImg, "Assets/Arts/Textures/BalloonActivity/icon_balloon_fail1.png");
}

void CloseGroupTwo::SetInfo(int groupTwo, int count) {
    const Item mi{mine, MineHolds(), Language_Key::GameFail_CrystalMission,
                  Language_Key::LG_GameFail_CrystalMission};
    const Item hb{HundredBattles, HundredHolds(), Language_Key::GameFail_MarshQuest,
                  Language_Key::GameFail_MarshQuest};
    const Item ba{balloonObj, BalloonHolds(), Language_Key::GameFail_TempleRise,
                  Language_Key::LG_GameFail_TempleRise};
    const std::vector<const Item*> all{&mi, &hb, &ba};
    // Alone beside the first block, the balloon comes first; several at once are laid out in the
    // order balloon, mining, race.
    ShowFor(all, {&ba, &mi, &hb}, count, groupTwo, true);
}
