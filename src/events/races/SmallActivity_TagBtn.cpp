/*
 * Turns one event's live data into a tab's two texts and paints the tab as picked or not. Bind
 * looks up the texts and the background among the tab's children and has to run before Initialize
 * and SelectTag, which skip a part whose handle is empty. Initialize reads the event's manager at
 * the moment of the call and keeps no link to it, so a later change of rank or streak shows only
 * after another call.
 */
#include "events/races/SmallActivity_TagBtn.h"

#include <algorithm>

#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/SeaMissionDataMgr.h"

namespace {
constexpr const char* kTab = "Assets/Arts/Textures/Races/tab_";
}

void SmallActivity_TagBtn::Bind() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("nameTMP"))
        nameTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("progressTMP"))
        progressTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    backgroundImg = plat::MakeHandle(gameObject()->GetComponent<plat::Image>());
}

void SmallActivity_TagBtn::Initialize(SmallActivityType type) {
    activityType = type;
    std::string name, progress;
    bool showProgress = true;
    const std::string rank = UtilsString::LanguageText(Language_Key::MasterLeague_RankBtn) + " ";
    switch (type) {
        case SmallActivityType::FiveWins: {
            DailyTaskDataMgr* d = DailyTaskDataMgr::Instance();
            name = UtilsString::LanguageText(Language_Key::WinningStreak_title);
            // Capped at five, so a streak of 7 still reads "5/5"; without the manager it reads
            // "0/5".
            progress = std::to_string(std::min(d ? d->winningCount : 0, 5)) + "/" + "5";
            break;
        }
        case SmallActivityType::SeaMission: {
            SeaMissionDataMgr* s = SeaMissionDataMgr::Instance();
            name = UtilsString::LanguageText(Language_Key::WeekendEvent_SailingTitle);
            // The index counts from zero, so index 0 reads as place 1; without the manager the
            // place is 0 and the line is hidden below.
            progress = rank + std::to_string(s ? s->rankingIndex() + 1 : 0);
            showProgress = s && s->isExpire() != 2;
            break;
        }
        case SmallActivityType::MineMission: {
            MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
            // Stages 1 to 3 pick a suffix from _123: stage 1 adds nothing, stage 2 adds "Ⅱ". The
            // range check guards the array against other stages.
            const int stage = m ? m->currentStage() : 1;
            name = UtilsString::LanguageText(Language_Key::WeekendEvent_MiningTitle) +
                   (stage >= 1 && stage <= 3 ? _123[static_cast<size_t>(stage - 1)] : std::string());
            progress = rank + std::to_string(m ? m->GetMyRankNum() : 0);
            // A missing manager counts as 2, which passes the test below and leaves the line shown
            // with place 0.
            const int e = m ? m->isExpire() : 2;
            showProgress = e != 3 && !(e == 4 && MineMissoinDataMgr::qVOPSItem());
            break;
        }
        case SmallActivityType::Frog: {
            FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
            name = UtilsString::LanguageText(Language_Key::Event_FrogDerby);
            progress = rank + std::to_string(f ? f->MyRank() : 0);
            showProgress = f && !f->SeverRankingInfos().empty();
            break;
        }
    }
    if (plat::Text* t = nameTMP.Get()) {
        t->SetText(name);
        // The name sits at height 18 while the progress line is shown and drops to 0 when it
        // stands alone.
        t->transform()->SetLocalPosition({0, showProgress ? 18.0f : 0.0f, 0});
    }
    if (plat::Text* t = progressTMP.Get()) {
        t->SetText(progress);
        t->gameObject()->SetActive(showProgress);
    }
}

void SmallActivity_TagBtn::SelectTag(bool isSelect) {
    m_Selected = isSelect;
    if (plat::Image* b = backgroundImg.Get())
        b->SetSprite(std::string(kTab) + (isSelect ? "1" : "0") + ".png");
    if (plat::Text* t = nameTMP.Get())
        t->SetColor(isSelect ? plat::Color{0.5377358f, 0.1848467f, 0, 1} : plat::Color{1, 1, 1, 1});
}
