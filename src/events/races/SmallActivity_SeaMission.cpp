/*
 * Shows the sailing race as a join button or as a line of players split by the finish line.
 * Refresh, run on each OnEnable once Bind is done, picks the half by the expire code of
 * SeaMissionDataMgr. Joining is asynchronous: the button goes into a loading state, the rankings
 * are requested, and the answer either marks the race as started and opens its window or gives the
 * button back.
 */
#include "events/races/SmallActivity_SeaMission.h"

#include <algorithm>

#include "app/QuvaneSDK.h"
#include "events/races/SeaMissionWindow.h"
#include "events/races/SmallActivity_Player.h"
#include "fx/EffectManager.h"
#include "hud/GameStartPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rankings/RoomRace.h"
#include "rankings/SeaMissionDataMgr.h"
#include "ui/UIManager.h"

void SmallActivity_SeaMission::Bind() {
    plat::Transform* t = transform();
    auto obj = [t](const char* p) {
        plat::Transform* c = t->Find(p);
        return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>{};
    };
    noStartContent = obj("noStartContent");
    noStartDes = obj("noStartContent/join_btn/des");
    noStartLoading = obj("noStartContent/join_btn/loading");
    startContent = obj("startContent");
    if (plat::Transform* c = t->Find("noStartContent/join_btn")) {
        noStartBtn = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
        if (auto* b = c->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_StartActivity(); });
    }
    if (plat::Transform* c = t->Find("startContent/finishingLine"))
        finishingLineRTrans = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    // A refresh from OnEnable is ignored until here, so an active block is refreshed by hand on
    // the next line.
    m_Bound = true;
    if (gameObject()->activeInHierarchy()) Refresh();
}

// While loading, the button's image takes no touches, so a second tap cannot send another request.
void SmallActivity_SeaMission::SetLoadingData(bool isLoad) {
    if (plat::Image* b = noStartBtn.Get()) b->raycastTarget = !isLoad;
    if (plat::GameObject* g = noStartLoading.Get()) g->SetActive(isLoad);
    if (plat::GameObject* g = noStartDes.Get()) g->SetActive(!isLoad);
}

void SmallActivity_SeaMission::Refresh() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m_Bound || !m) return;
    const bool notStarted = m->isExpire() == 2;
    if (plat::GameObject* g = noStartContent.Get()) g->SetActive(notStarted);
    if (plat::GameObject* g = startContent.Get()) g->SetActive(!notStarted);
    if (notStarted) {
        // Clears a loading state left over when an answer came while the block was out of sight.
        SetLoadingData(false);
        return;
    }
    // A copy is sorted, so the manager's own list keeps its order; the stable sort leaves equal
    // entries in that order too.
    std::vector<SeaMissionRankingInfoAndId> sorted = m->infoAndIds;
    std::stable_sort(sorted.begin(), sorted.end(), SeaMissionDataMgr::Sort);
    const int k = std::min(static_cast<int>(sorted.size()), SmallActivityRows::kMax);
    // Counts the shown players with 15 or more levels. The loop below puts the line after that
    // many rows, so it counts on the sort placing finished players first.
    int finished = 0;
    for (int j = 0; j < k; ++j)
        if (sorted[static_cast<size_t>(j)].info.levelCount > 14) ++finished;
    plat::GameObject* content = startContent.Get();
    // From the right: the finished rows stand right of the finish line.
    float a = 540;
    for (int j = 0; j < k; ++j) {
        if (j == finished)
            if (plat::RectTransform* line = finishingLineRTrans.Get()) {
                line->SetAnchoredPosition({a - 30, 0});
                a -= 74;
            }
        SmallActivity_Player* row = players.Row(j, content ? content->transform() : transform());
        if (!row) continue;
        const SeaMissionRankingInfoAndId& e = sorted[static_cast<size_t>(j)];
        row->gameObject()->SetActive(true);
        row->Initialize(e.info, j, RoomRace::IsOwnMember(e.playerId), SmallActivity_Player::Sea);
        row->transform()->SetLocalPosition({a - 93, 13, 0});
        a -= 201;
    }
    players.HideFrom(k);
}

void SmallActivity_SeaMission::OnClick_StartActivity() {
    SeaMissionDataMgr* m = SeaMissionDataMgr::Instance();
    if (!m) return;
    SetLoadingData(true);
    // The block may be destroyed before the answer arrives, so the callback keeps a handle instead
    // of this.
    plat::Handle<SmallActivity_SeaMission> self = plat::MakeHandle(this);
    m->UpdateRankingsData([self](bool ok) {
        // The start is recorded before the block is checked, so the race counts as joined even if
        // the player has left the panel meanwhile.
        if (ok) {
            SeaMissionDataMgr::Instance()->SetIsExpire(0);
            QuvaneSDK::onEventTaskBegin("task_cycle_levelRush");
        }
        SmallActivity_SeaMission* block = self.Get();
        BaseView* top = UIManager::Instance().TopView();
        // The race window opens, or the failure is shown, only if the player is still looking at
        // this block in the start panel.
        if (!block || !top || top->ViewName() != "GameStartPanel" ||
            !block->gameObject()->activeInHierarchy())
            return;
        if (ok) {
            UIManager::Instance().OpenUI<SeaMissionWindow>(std::make_shared<SeaMissionWindowData>(true));
            return;
        }
        // On failure an effect plays at the height of startContent, or at 0 without it, and the
        // button can be tapped again.
        float h = 0;
        if (plat::GameObject* c = block->startContent.Get()) h = c->transform()->position().y;
        EffectManager::Instance().PlayByWorldPos(10206, {0, h, 0}, {0, 0});
        block->SetLoadingData(false);
    });
}
