/*
 * Fills the profile view from the game's managers each time it is enabled, and turns clicks into
 * opened windows or tips. Bind runs once, on the first enable, and stores handles to the children
 * that the refresh code writes to. OnEnable then redraws everything and registers for head and
 * name changes; OnDisable drops both registrations. RefreshHead and RefreshName ignore the event's
 * content and read RankingDataInfoMgr instead, so OnEnable can call them with an empty event.
 * Missing children or managers lead to skipped writes or fallback values.
 */
#include "home/Profile.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "app/EventDatas.h"
#include "app/LevelDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "home/ChangeHeadPanel.h"
#include "home/EnterNamePanel.h"
#include "home/ProfilePanel.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/TMPSmooth.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Finds a child by path and wraps the wanted part of it in a handle. A wrong path is logged and
// gives an empty handle, which the users below skip with a null test. A GameObject is taken from
// the transform directly, because it is not a component that GetComponent could look up.
template <typename T>
plat::Handle<T> Child(plat::Transform* root, const char* path) {
    plat::Transform* t = root->Find(path);
    if (!t) {
        Log::E("Profile: no child ", path);
        return {};
    }
    if constexpr (std::is_same_v<T, plat::GameObject>)
        return plat::MakeHandle(t->gameObject());
    else
        return plat::MakeHandle(t->gameObject()->GetComponent<T>());
}
}  // namespace

// Badge 2 gives badge_4.png when complete and badge_5.png when not, so the picture files have to
// keep this pairing.
std::string Profile::BadgeSprite(int i, bool complete) {
    return "Assets/Arts/Textures/UI/Profile/badge_" + std::to_string(2 * i + (complete ? 0 : 1)) + ".png";
}

// Three badges depend on owning a head icon, while badge 2 needs the "temple" event to be present
// with unlock equal to 2. With no event manager or no such event it counts as incomplete, as does
// an index outside 0 to 3.
bool Profile::IsBadgeComplete(int i) {
    switch (i) {
        case 0:
            return Tool::IsGainHeadIcon(15);
        case 1:
            return Tool::IsGainHeadIcon(17);
        case 2: {
            EventManager* events = EventManager::Instance();
            const EventData* temple = events ? events->GetShowEvent("temple") : nullptr;
            return temple && temple->unlock == 2;
        }
        case 3:
            return Tool::IsGainHeadIcon(14);
        default:
            return false;
    }
}

void Profile::Bind() {
    m_Bound = true;
    plat::Transform* r = transform();
    nameTMP = Child<plat::Text>(r, "NameRoot/NamePanel/Name");
    headImg = Child<plat::Image>(r, "Head");
    levelCountTMP_1 = Child<plat::Text>(r, "CupAndLevel/Level/Count");
    levelCountTMP_2 = Child<plat::Text>(r, "LevelOnly/Count");
    curCupCountTMP = Child<plat::Text>(r, "CupAndLevel/Cup/Count");
    GetGoldenTipsGObj = Child<plat::GameObject>(r, "GetGoldenTips");
    namePanelRTrans = Child<plat::RectTransform>(r, "NameRoot/NamePanel");
    highestChapterTMP = Child<plat::Text>(r, "Stats/Chapter/Count");
    towerCountTMP = Child<plat::Text>(r, "Stats/Tower/Count");
    cupAndLevelGObj = Child<plat::GameObject>(r, "CupAndLevel");
    levelGObj = Child<plat::GameObject>(r, "LevelOnly");
    // The listeners hold a handle instead of the raw pointer, so a click that arrives after this
    // component is gone does nothing.
    plat::Handle<Profile> self = plat::MakeHandle(this);
    // Attaches a click handler to the Button at a path. A missing child or one without a Button is
    // passed over without a log entry.
    auto bind = [&](const std::string& path, std::function<void(Profile&)> fn) {
        plat::Transform* t = r->Find(path);
        if (auto* b = t ? t->gameObject()->GetComponent<plat::Button>() : nullptr)
            b->onClick().AddListener([self, fn] {
                if (Profile* p = self.Get()) fn(*p);
            });
    };
    // Each event icon serves twice: its Image is kept for the badge picture and its Button reports
    // the index i. The lambda copies i, since the loop variable is gone by the time of the click.
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Events/Event_" + std::to_string(i);
        if (plat::Transform* t = r->Find(path))
            eventImgs[static_cast<size_t>(i)] =
                plat::MakeHandle(t->gameObject()->GetComponent<plat::Image>());
        bind(path, [i](Profile& p) { p.OnClick_EventIcon(i); });
    }
    bind("Head", [](Profile& p) { p.OnClick_Head(); });
    bind("NameRoot/NamePanel/Edit", [](Profile& p) { p.OnClick_Name(); });
    bind("GetGoldenTips", [](Profile& p) { p.OnClick_BuyPassport(); });
}

// Binding comes first because every write below goes through the handles it fills.
void Profile::OnEnable() {
    if (!m_Bound) Bind();
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    RefreshName({});
    RefreshHead({});
    const std::string passed = std::to_string(LevelManager::CurrentPlusPassLevel());
    // Only one of the two level displays is active at a time, but both receive the number, so the
    // choice made further down needs no second write.
    for (auto* h : {&levelCountTMP_1, &levelCountTMP_2})
        if (plat::Text* t = h->Get()) t->SetText(passed);
    // The number shown is one less than the stored cupCount, so 31 is displayed as 30; without a
    // manager it is 0.
    if (plat::Text* t = curCupCountTMP.Get())
        t->SetText(std::to_string(LevelDataMgr::Instance() ? LevelDataMgr::Instance()->cupCount - 1 : 0));
    const GlobalConfigData* themes = GlobalConfig::GetData(Global_Key::Theme_Count);
    if (plat::Text* t = highestChapterTMP.Get())
        t->SetText(std::to_string(LevelManager::CurrentTheme()) + "/" +
                   std::to_string(themes ? themes->value_int : 0));
    // One skin is assumed owned when there is no skin manager to ask.
    int owned = 1;
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) owned = skins->TowerSkinCount();
    if (plat::Text* t = towerCountTMP.Get())
        t->SetText(std::to_string(owned) + "/" +
                   std::to_string(TowerSkinConfig::Instance().dataArray.size()));
    for (int i = 0; i < 4; ++i)
        if (plat::Image* img = eventImgs[static_cast<size_t>(i)].Get())
            img->SetSprite(BadgeSprite(i, IsBadgeComplete(i)));
    // These registrations last until OnDisable disposes them, so each enable has to make them
    // again.
    m_HeadReg = TypeEventSystem::Register<EventType::ChangeHead>(this, &Profile::RefreshHead);
    m_NameReg = TypeEventSystem::Register<EventType::ChangeName>(this, &Profile::RefreshName);
    // A value of 2 selects the level-only display, and others select cups with level. A missing
    // manager is treated as 2, which hides the cup count.
    const int expire = profile ? profile->isExpire : 2;
    if (plat::GameObject* go = cupAndLevelGObj.Get()) go->SetActive(expire != 2);
    if (plat::GameObject* go = levelGObj.Get()) go->SetActive(expire == 2);
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    // The tip needs a started pass that has not been bought.
    const bool tip = pass && pass->isStart && !pass->IsBuy();
    if (plat::GameObject* go = GetGoldenTipsGObj.Get()) go->SetActive(tip);
    // The name panel sits at y 36 while the tip is shown and at 0 otherwise. Both cases are
    // written so that the panel returns to its place after a purchase; x is kept.
    if (plat::RectTransform* n = namePanelRTrans.Get())
        n->SetAnchoredPosition({n->anchoredPosition().x, tip ? 36.0f : 0.0f});
}

void Profile::OnDisable() {
    m_HeadReg.Dispose();
    m_NameReg.Dispose();
}

void Profile::RefreshHead(const EventType::ChangeHead&) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (plat::Image* img = headImg.Get())
        img->SetSprite(Tool::GetHeadIconPath(std::to_string(profile ? profile->headIconId : 0)));
}

void Profile::RefreshName(const EventType::ChangeName&) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    plat::Text* t = nameTMP.Get();
    if (!t) return;
    t->SetText(profile ? profile->UseName : std::string());
    // The smoothing is updated after SetText so that it works with the new name, and only if that
    // component is present and enabled.
    if (auto* smooth = t->gameObject()->GetComponent<TMPSmooth>(); smooth && smooth->enabled())
        smooth->UpdateSmoothSpeed();
}

void Profile::OnClick_Head() {
    UIManager::Instance().OpenUI<ChangeHeadPanel>();
}
void Profile::OnClick_Name() {
    UIManager::Instance().OpenUI<EnterNamePanel>();
}
void Profile::OnClick_Close() {
    UIManager::Instance().CloseUI<ProfilePanel>(true, true);
}
void Profile::OnClick_BuyPassport() {
    UIManager::Instance().OpenUI<TreasureBuyWindow>();
}

// The range check protects the four-element eventImgs array, since the method is public and can be
// called with other numbers.
void Profile::OnClick_EventIcon(int index) {
    if (index < 0 || index > 3) return;
    plat::Image* img = eventImgs[static_cast<size_t>(index)].Get();
    UIRoot* root = UIRoot::Ensure();
    if (!img || !root) return;
    // Completion is evaluated again at the click, so the tip can be newer than the badge picture
    // drawn at the last enable.
    root->ShowTips(UtilsString::LanguageText(IsBadgeComplete(index) ? Language_Key::Stats_Event_Finished
                                                                    : Language_Key::Stats_Event_Unfinish),
                   img->gameObject()->transform()->position(), {0, 100});
}
