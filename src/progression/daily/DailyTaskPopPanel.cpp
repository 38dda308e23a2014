/*
 * Introduces a daily task chain with texts and a background chosen by the kind of its first row,
 * and keeps a countdown text up to date through a per-second event. LookFor is a pure mapping that
 * DailyTaskLeftPopPanel uses too. The opener may pass two callbacks, which OnOpen stores and the
 * two ways of leaving use differently: confirming runs only the completion, and closing runs the
 * animation and then the completion.
 */
#include "progression/daily/DailyTaskPopPanel.h"

#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "progression/DailyTaskDataMgr.h"
#include "ui/UIManager.h"

// Turns a kind into text keys and a picture name. Text keys are held as plain integers so that -1
// can tell the caller to leave a text alone.
DailyTaskPopPanel::Look DailyTaskPopPanel::LookFor(int kind) {
    const auto key = [](Language_Key k) { return static_cast<int>(k); };
    // Tested ahead of the range below so that Red keeps its own description; title and picture are
    // the same as for the other balls.
    if (kind == static_cast<int>(DailyTaskType::Red))
        return {key(Language_Key::DailyMission_CollectRedBall), key(Language_Key::DailyMission_title),
                "BG_0"};
    if (kind >= 0 && kind <= 6)
        return {key(Language_Key::DailyMission_CollectBall), key(Language_Key::DailyMission_title), "BG_0"};
    // Outside the ball range each kind has its own picture, so kind 8 gives BG_8.
    const std::string bg = "BG_" + std::to_string(kind);
    switch (static_cast<DailyTaskType>(kind)) {
        case DailyTaskType::Star:
            return {key(Language_Key::DailyMission_starLevel), key(Language_Key::ThreeStarts_Title), bg};
        case DailyTaskType::Shots:
            // Only the description changes here; the title keeps the text it has.
            return {key(Language_Key::DailyMission_CollectShot), -1, bg};
        case DailyTaskType::FirstTry:
            return {key(Language_Key::DailyMission_FirstTry), key(Language_Key::FirstTry_Title), bg};
        case DailyTaskType::Victory:
            return {key(Language_Key::DailyMission_WinLevel), key(Language_Key::WinKeys_Title), bg};
        default:
            // An unlisted kind still gets a picture name from its number, with both texts left
            // alone.
            return {-1, -1, bg};
    }
}

void DailyTaskPopPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
}

void DailyTaskPopPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClosePanel(); });
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnConfirm(); });
}

void DailyTaskPopPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<DailyTaskPopPanelData>(m_OpenArgs);
    // Mode and callbacks are taken over before the early returns below, so both buttons work
    // whichever chain is shown. Without arguments the popup shows the main chain and has no
    // callbacks.
    isLeft = data && data->isLeft;
    completeFunc = data ? data->completeFunc : nullptr;
    animationFunc = data ? data->animationFunc : nullptr;
    if (isLeft) return;
    const auto* list = DailyTaskDataMgr::Instance()->GetDayDailyTaskList();
    if (!list || list->empty()) return;
    const Look look = LookFor(list->front().targetType);
    if (look.desc >= 0)
        viewparts::SetText(*this, "Content/Des",
                           UtilsString::LanguageText(static_cast<Language_Key>(look.desc)));
    if (look.title >= 0)
        viewparts::SetText(*this, "Content/TitleBackground/title_text",
                           UtilsString::LanguageText(static_cast<Language_Key>(look.title)));
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/" + look.background + ".png");
    UpdateTime();
}

void DailyTaskPopPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &DailyTaskPopPanel::OnSecond);
}

void DailyTaskPopPanel::RemoveListener() {
    UnRegisterAll();
}

// The label is written only while at least one second is left, so at the end it keeps its last
// text. The main chain also requires a day other than 0.
void DailyTaskPopPanel::UpdateTime() {
    const DailyTaskDataMgr* rec = DailyTaskDataMgr::Instance();
    if (isLeft) {
        if (rec->LeftEndTime >= 1)
            viewparts::SetText(*this, "Content/Timer/Time", UtilsTime::GetTimeStr(rec->LeftEndTime));
    } else if (rec->EndTime >= 1 && rec->day != 0) {
        viewparts::SetText(*this, "Content/Timer/Time", UtilsTime::GetTimeStr(rec->EndTime));
    }
}

void DailyTaskPopPanel::Close() {
    UIManager::Instance().CloseUI<DailyTaskPopPanel>(false, true);
}

// Runs the completion while the popup is still open and closes it afterwards. The animation
// callback is dropped without being run.
void DailyTaskPopPanel::OnConfirm() {
    auto done = completeFunc;
    // Cleared before the call, so if the callback leads back into a close, the completion does not
    // run twice.
    completeFunc = nullptr;
    animationFunc = nullptr;
    if (done) done();
    Close();
}

// Closes first, then runs the animation callback and last the completion. After Close only the
// local copies are used, so these calls do not depend on the panel's members.
void DailyTaskPopPanel::OnClosePanel() {
    auto done = completeFunc;
    auto anim = animationFunc;
    completeFunc = nullptr;
    animationFunc = nullptr;
    Close();
    if (anim) anim();
    if (done) done();
}
