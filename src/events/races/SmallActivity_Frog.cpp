/*
 * Shows either the start button of the next frog race or the standings of the running one. Bind
 * collects the parts and RefreshStartContentUI, run on each OnEnable, chooses the half to show and
 * fills it from FrogActivityDataMgr. The start button leaves the level start panel, gives the
 * one-time life gift if it is still due, and opens the race panel. The manager's
 * hasClaimInfiniteLife flag links the two: it decides both the icon on the button and the path of
 * the click.
 */
#include "events/races/SmallActivity_Frog.h"

#include <algorithm>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "events/races/RaceDelay.h"
#include "events/races/SmallActivity_Player.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "hud/GameStartPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/RoomRace.h"
#include "rankings/frog/FrogActivityPanel.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void SmallActivity_Frog::Bind() {
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("noStartContent")) noStartContent = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("startContent")) startContent = c->gameObject()->handle();
    if (plat::Transform* c = t->Find("noStartContent/background"))
        backgroundImg = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* c = t->Find("noStartContent/desTMP"))
        desTMP = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("noStartContent/start_btn")) {
        horizontalRec = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
        if (auto* b = c->gameObject()->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_StartActivity(); });
    }
    if (plat::Transform* c = t->Find("noStartContent/start_btn/startTmp"))
        startTmp = plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* c = t->Find("noStartContent/start_btn/lifeIcon"))
        lifeIcon = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    // OnEnable can come before the parts are looked up, and the flag makes that refresh do
    // nothing. An already active block is therefore refreshed right here, or it would stay
    // unfilled until shown again.
    m_Bound = true;
    if (gameObject()->activeInHierarchy()) RefreshStartContentUI();
}

void SmallActivity_Frog::RefreshStartContentUI() {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    if (!m_Bound || !f) return;
    const bool notStarted = FrogActivityDataMgr::IsShowRedPoint();
    if (plat::GameObject* g = noStartContent.Get()) g->SetActive(notStarted);
    if (plat::GameObject* g = startContent.Get()) g->SetActive(!notStarted);
    // The clamp keeps the picture name within frog_bg_1 to frog_bg_3 and the numeral lookup within
    // the same range, whatever stage the manager reports.
    const int stage = std::clamp(f->CurrentStage(), 1, 3);
    if (plat::Text* t = desTMP.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Event_FrogDerbStageJoin, f->GetRomeNum(stage)));
    if (plat::Image* b = backgroundImg.Get())
        b->SetSprite("Assets/Arts/Textures/Races/frog_bg_" + std::to_string(stage) + ".png");
    const std::vector<SeaMissionRankingInfoAndId> rows = f->GetRankDataList();
    const int n = std::min(static_cast<int>(rows.size()), SmallActivityRows::kMax);
    // Half the width of the whole line, counting 187 per row and 14 between rows, which makes the
    // step of 201. Five rows give (1005 - 14) / 2 = 495 in whole numbers, so the first centre is
    // 495 - 93.5 = 401.5 and the last -402.5. The best player stands on the right.
    const int x0 = (201 * n - 14) / 2;
    plat::GameObject* content = startContent.Get();
    for (int i = 0; i < n; ++i) {
        SmallActivity_Player* row = players.Row(i, content ? content->transform() : transform());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->Initialize(rows[static_cast<size_t>(i)].info, i,
                        RoomRace::IsOwnMember(rows[static_cast<size_t>(i)].playerId),
                        SmallActivity_Player::Frog);
        row->transform()->SetLocalPosition(
            {static_cast<float>(x0) - 201.0f * static_cast<float>(i) - 93.5f, 13, 0});
    }
    // An earlier refresh may have shown more rows than there are players now.
    players.HideFrom(n);
    // Comes after the SetActive calls above, so the check sees the new state; with a parent
    // hidden, the button is left alone.
    if (plat::GameObject* g = noStartContent.Get(); g && g->activeInHierarchy()) UpdateStartBtn();
}

// Centres the label, or the label and the life icon as one group, in the button's width. The text
// must be set first, since its preferred width drives the rest.
void SmallActivity_Frog::UpdateStartBtn() {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    plat::Text* text = startTmp.Get();
    plat::RectTransform* row = horizontalRec.Get();
    if (!f || !text || !row) return;
    text->SetText(UtilsString::LanguageText(Language_Key::WeekendEvent_StartBtn));
    plat::RectTransform* icon = lifeIcon.Get();
    // The icon announces the gift, so it goes once the gift has been claimed.
    const bool withIcon = !f->hasClaimInfiniteLife && icon;
    if (icon) icon->gameObject()->SetActive(withIcon);
    auto* textRect = text->gameObject()->GetComponent<plat::RectTransform>();
    if (!textRect) return;
    const float W = row->sizeDelta().x;
    const float P = text->preferredWidth();
    if (withIcon) {
        const float I = icon->sizeDelta().x;
        // The group is text, a gap of 25 and the icon, with at least 25 free on both sides, hence
        // the 75. With W 400, I 50 and P 200, t is 200, x is 62.5 and the icon starts at 287.5.
        // With P 300 the text is cut to 275 and x falls to 25.
        const float t = std::min(W - I - 75, P);
        const float x = (W - t - 25 - I) / 2;
        textRect->SetSizeDelta({t, textRect->sizeDelta().y});
        textRect->SetAnchoredPosition({x, textRect->anchoredPosition().y});
        icon->SetAnchoredPosition({x + t + 25, icon->anchoredPosition().y});
    } else {
        // Without the icon only the two margins of 25 are taken off: W 400 and P 200 give x 100,
        // and the text never gets wider than 350.
        const float t = std::min(W - 50, P);
        textRect->SetSizeDelta({t, textRect->sizeDelta().y});
        textRect->SetAnchoredPosition({(W - t) / 2, textRect->anchoredPosition().y});
    }
}

namespace {
// The race screen; closing it presses the home play button, back to the level start panel.
void OpenFrogPanel() {
    // The page and its button are looked up when the callback runs, not when the panel opens; if
    // either is missing, the callback does nothing.
    UIManager::Instance().OpenUI<FrogActivityPanel>(std::make_shared<FrogActivityPanelData>([] {
        MainExplorePanel* page = MainExplorePanel::Instance();
        if (MainLevelBtn* play = page ? page->mainLevelBtn() : nullptr) play->OnClickLevel();
    }));
}
}  // namespace

void SmallActivity_Frog::OnClick_StartActivity() {
    FrogActivityDataMgr* f = FrogActivityDataMgr::Instance();
    if (!f) return;
    UIManager::Instance().CloseUI<GameStartPanel>(false, true);
    if (f->hasClaimInfiniteLife) {
        OpenFrogPanel();
        return;
    }
    // Set before the gift and the animation, so another start while the animation runs takes the
    // branch above and cannot add the lives twice.
    f->hasClaimInfiniteLife = true;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    // The 900 seconds are credited before the animation starts, so they do not depend on it
    // finishing.
    AssetDataMgr::GetAssetData(AssetType::Life).AddUnlimitedTime(900, QVCResGetFrom::frogBeginRewards);
    Tool_Animation::PlayGetPropAnimation({static_cast<int>(AssetType::Life), 1, 900}, [] {
        UIRoot* root = UIRoot::Instance();
        auto finish = [] {
            UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            OpenFrogPanel();
        };
        // The wait hangs on the UI root, not on this block, because the start panel was closed
        // above. Without a root, finish runs at once, as it is what lifts the input mask and opens
        // the race.
        if (root)
            racedelay::Delay(root, 0.5f, finish);
        else
            finish();
    });
}
