/*
 * Shows the mining race either as an invitation for the current stage or as a line of the room's
 * players. Bind must run first; after that each OnEnable calls Refresh, which reads
 * MineMissoinDataMgr, shows one half and hides the other. The player rows come from the shared row
 * holder and are reused between refreshes.
 */
#include "events/races/SmallActivity_MineMission.h"

#include "core/UtilsString.h"
#include "events/races/MineMissoinPanel.h"
#include "events/races/SmallActivity_Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"
#include "ui/UIManager.h"

void SmallActivity_MineMission::Bind() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("noStartContent")) noStartContent = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("startContent")) startContent = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("noStartContent/icon"))
        noStartIconImg = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* c = t->Find("noStartContent/missionJoinTMP"))
        missionJoinTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("noStartContent/join_btn"))
        if (auto* b = c->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_StartActivity(); });
    // Lets Refresh work from now on; one triggered by OnEnable before this point returns without
    // touching the parts.
    m_Bound = true;
    if (gameObject()->activeInHierarchy()) Refresh();
}

void SmallActivity_MineMission::Refresh() {
    MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
    if (!m_Bound || !m) return;
    const int expire = m->isExpire();
    // Code 3 means the invitation by itself, code 4 only while an event item exists. Any other
    // code shows the standings.
    const bool notStarted = expire == 3 || (expire == 4 && MineMissoinDataMgr::qVOPSItem());
    if (plat::GameObject* g = noStartContent.Get()) g->SetActive(notStarted);
    if (plat::GameObject* g = startContent.Get()) g->SetActive(!notStarted);
    const int stage = m->currentStage();
    if (notStarted) {
        // The address has a space after "crystal".
        if (plat::Image* i = noStartIconImg.Get())
            i->SetSprite("Assets/UI3.0/crystal _mission_" + std::to_string(stage) + ".png");
        // Stages 1 to 3 map to entries 0 to 2, so stage 2 takes "Ⅱ". The range check keeps a stage
        // such as 0 or 4 from reading outside the array.
        const std::string label =
            stage >= 1 && stage <= 3 ? _123[static_cast<size_t>(stage - 1)] : std::string();
        if (plat::Text* t = missionJoinTMP.Get())
            t->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_MissionJoin, label));
        // The rows keep their old content under the hidden startContent and are filled again by
        // the next refresh that shows the standings.
        return;
    }
    plat::GameObject* content = startContent.Get();
    // Used in the order the manager returns it: index i becomes the place shown on the row.
    const std::vector<SeaMissionRankingInfoAndId> rows = m->GetSortRankingList();
    const int n = std::min(static_cast<int>(rows.size()), SmallActivityRows::kMax);
    const std::string me = m->mySeverMineMissoinInfos().playerId;
    // Half the line's width for rows of 187 with gaps of 14. Three rows give 589 / 2 = 294 in
    // whole numbers, so the centres are 200.5, -0.5 and -201.5, the first place on the right.
    const int x0 = (201 * n - 14) / 2;
    for (int i = 0; i < n; ++i) {
        SmallActivity_Player* row = players.Row(i, content ? content->transform() : transform());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->Initialize(rows[static_cast<size_t>(i)].info, i, rows[static_cast<size_t>(i)].playerId == me,
                        SmallActivity_Player::Mine);
        row->transform()->SetLocalPosition(
            {static_cast<float>(x0) - 201.0f * static_cast<float>(i) - 93.5f, 13, 0});
    }
    players.HideFrom(n);
}

// Opens the race panel and changes no state here, so this block keeps its invitation until a later
// Refresh finds another code.
void SmallActivity_MineMission::OnClick_StartActivity() {
    UIManager::Instance().OpenUI<MineMissoinPanel>(std::make_shared<MineMissoinPanelData>(true));
}
