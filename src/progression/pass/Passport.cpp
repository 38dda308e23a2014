#include "progression/pass/Passport.h"

#include <algorithm>
#include <string>

#include "app/AssetType.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/TreasureExpConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "home/GuideManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "progression/pass/Item_PassportReward.h"
#include "progression/pass/Item_TwoPassportReward.h"
#include "progression/pass/PassportWindow.h"
#include "ui/UIManager.h"

namespace {
constexpr float kOverscroll = 120;
const char* kPassIcons[] = {"Assets/Arts/Textures/Single/BattlePass/pass_free.png",
                            "Assets/Arts/Textures/Single/BattlePass/pass_gold.png"};

template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
plat::Handle<plat::GameObject> Go(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>();
}
int NeedOf(int level) {
    const auto& rows = TreasureExpConfig::Instance().dataArray;
    if (level < 1 || level > static_cast<int>(rows.size()) || rows[level - 1].exp.empty()) return 0;
    return rows[static_cast<size_t>(level - 1)].exp.front();
}
void SetText(const plat::Handle<plat::Text>& t, const std::string& s) {
    if (plat::Text* text = t.Get()) text->SetText(s);
}
void SetActive(const plat::Handle<plat::GameObject>& g, bool on) {
    if (plat::GameObject* go = g.Get()) go->SetActive(on);
}
std::string Ratio(int a, int b) {
    std::string s = std::to_string(a);
    s += "/";
    s += std::to_string(b);
    return s;
}
}  // namespace

void Passport::OpenOffer() {
    // TODO(TreasureBuyWindow): the premium offer window (node storeNode_battlePassPs) opens here
    // and its buy button buys; until it exists the buttons buy at once.
    TreasureManager::Instance().BuyTreasureMap();
}

float Passport::GetDampingRate(float y1, float y2, float total) {
    if (total <= 0) return 0.5f;
    return 0.5f -
           (std::clamp(std::abs(y1) / total, 0.0f, 1.0f) + std::clamp(std::abs(y2) / total, 0.0f, 1.0f)) *
               0.25f;
}

void Passport::Awake() {
    Bind();
}

// Binds the children once; the window may be built before its object was first active.
void Passport::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    s_Instance = plat::MakeHandle(this);
    plat::Transform* t = transform();
    endCountdown = Child<plat::Text>(t, "TopBackground/Timer/Time");
    progressRTrans = Child<plat::RectTransform>(t, "ProgressContent/Bar/Fill");
    progressTMP = Child<plat::Text>(t, "ProgressContent/Bar/Text");
    indexGObj = Go(t, "ProgressContent/Index");
    indexTMP = Child<plat::Text>(t, "ProgressContent/Index/Text");
    if (plat::Transform* r = t->Find("ProgressContent/Reward")) {
        auto* a = r->gameObject()->GetComponent<AssetContainer>();
        progressReward = plat::MakeHandle(a ? a : r->gameObject()->AddComponent<AssetContainer>());
    }
    scrollRect = Child<plat::ScrollRect>(t, "ScrollView");
    content = Child<plat::RectTransform>(t, "ScrollView/Viewport/Content");
    bonusBank = Go(t, "ScrollView/Viewport/Content/BonusBank");
    bonusBankDes = Child<plat::Text>(t, "ScrollView/Viewport/Content/BonusBank/Des");
    bonusBankNotReachedDes = Child<plat::Text>(t, "ScrollView/Viewport/Content/BonusBank/NotReachedDes");
    bonusBankCoinCount = Child<plat::Text>(t, "ScrollView/Viewport/Content/BonusBank/CoinGroup/Count");
    bonusBankProgressRTrans =
        Child<plat::RectTransform>(t, "ScrollView/Viewport/Content/BonusBank/CoinGroup/Bar/Fill");
    bonusBankLockAnimator = Go(t, "ScrollView/Viewport/Content/BonusBank/Lock");
    upLineRTrans = Child<plat::RectTransform>(t, "UpLine");
    buttonLineRTrans = Child<plat::RectTransform>(t, "ButtonLine");
    progressContentAnimator = Child<plat::Animator>(t, "ProgressContent");
    progressContentEffectA = Go(t, "ProgressContent/EffectA");
    progressContentEffectB = Go(t, "ProgressContent/EffectB");
    passportIconImg = Child<plat::Image>(t, "TopBackground/PassportIcon");
    if (plat::Transform* b = t->Find("TopBackground/buy_btn")) {
        goldMapBtns.push_back(b->gameObject()->handle());
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([] { OpenOffer(); });
    }
    if (auto b = Child<plat::Button>(t, "TopBackground/help_btn"); b.Get())
        b->onClick().AddListener([this] { OnClick_Help(); });
    if (auto b = Child<plat::Button>(t, "close_btn"); b.Get())
        b->onClick().AddListener([this] { OnClick_Close(); });
    m_Events.Add(TypeEventSystem::Register<EventType::NewTreasureSeason>(
        this, [this](const EventType::NewTreasureSeason&) { NewTreasureSeason(); }));
    m_Events.Add(TypeEventSystem::Register<EventType::RefreshPerSecond>(
        this, [this](const EventType::RefreshPerSecond&) {
            if (gameObject()->activeInHierarchy()) RefreshPerSecond();
        }));
}

void Passport::OnDestroy() {
    m_Events.Dispose();
}

void Passport::Build() {
    Bind();
    if (m_Built) return;
    plat::RectTransform* list = content.Get();
    plat::Transform* tmpl = transform()->Find("RowTemplate");
    if (!list || !tmpl) {
        Log::E("战令界面缺少列表或行模板");
        return;
    }
    m_Built = true;
    const int n = static_cast<int>(TreasureExpConfig::Instance().dataArray.size());
    for (int i = 1; i <= n; ++i) {
        plat::GameObject* go = plat::GameObject::Instantiate(*tmpl->gameObject(), list->transform());
        go->SetName("Row_" + std::to_string(i));
        go->SetActive(true);
        auto* row = go->AddComponent<Item_TwoPassportReward>();
        row->SetId(i);
        twoRewards.push_back(plat::MakeHandle(row));
    }
    if (plat::GameObject* bank = bonusBank.Get()) bank->transform()->SetAsLastSibling();
    if (AssetContainer* r = progressReward.Get()) r->Initialize(AssetType::Coin, CollectCoinReward);
    // Rows stack from the top of the list.
    float y = 0;
    for (int k = 0; k < list->transform()->childCount(); ++k) {
        plat::Transform* c = list->transform()->GetChild(k);
        auto* rt = c->gameObject()->GetComponent<plat::RectTransform>();
        if (!rt) continue;
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -y});
        y += rt->sizeDelta().y;
    }
    list->SetSizeDelta({0, y});
    plat::RectTransform* view =
        scrollRect.Get() ? scrollRect->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    contentMaxY = std::max(0.0f, y - (view ? view->sizeDelta().y : 0));
    UpdateLinePosition(TreasureDataMgr::Instance()->animationLevel);
}

float Passport::GetScrollContentYByCurLevel(int level) const {
    const int n = RowCount();
    if (level <= 2) return 0;
    if (level >= n) return contentMaxY;
    const plat::RectTransform* view =
        scrollRect.Get() ? scrollRect->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    const float h = view ? view->sizeDelta().y : 0;
    const float rowY = -(level - 1) * kRowHeight;
    return std::clamp(-rowY - (h / 2 - 170), 0.0f, contentMaxY);
}

void Passport::SetBar(plat::RectTransform* bar, float width) {
    if (bar) bar->SetSizeDelta({width, 66});
}

void Passport::SetProgress(int curLevel, int curExp) {
    const int n = RowCount();
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    if (n < curLevel) {
        SetActive(indexGObj, false);
        if (AssetContainer* r = progressReward.Get()) r->gameObject()->SetActive(true);
        if (pass->collectCoinCount >= TreasureDataMgr::MaxCollectCoin) {
            SetText(progressTMP, UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
            SetBar(progressRTrans.Get(), kBarWidth);
        } else {
            SetText(progressTMP, Ratio(curExp, MaxCollectCount));
            SetBar(progressRTrans.Get(),
                   std::clamp(curExp / static_cast<float>(MaxCollectCount), 0.0f, 1.0f) * kBarWidth);
        }
        return;
    }
    SetActive(indexGObj, true);
    if (AssetContainer* r = progressReward.Get()) r->gameObject()->SetActive(false);
    const int need = NeedOf(curLevel);
    SetBar(progressRTrans.Get(),
           need > 0 ? std::clamp(curExp / static_cast<float>(need), 0.0f, 1.0f) * kBarWidth : 0);
    SetText(progressTMP, Ratio(curExp, need));
    SetText(indexTMP, std::to_string(curLevel - 1));
}

void Passport::UpdateBonusbankDes() {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const bool owned = TreasureManager::Instance().GlodMapIsOwned();
    plat::Text* group = bonusBankCoinCount.Get();
    plat::Transform* coinGroup = group ? group->transform()->parent() : nullptr;
    const bool reached = RowCount() < pass->animationLevel;
    if (reached) {
        SetText(bonusBankDes, UtilsString::LanguageText(owned ? Language_Key::Goldmap_Bonusbank_Pass_reach
                                                              : Language_Key::Goldmap_Bonusbank_Free_reach));
    } else {
        SetText(bonusBankNotReachedDes,
                UtilsString::LanguageText(owned ? Language_Key::Goldmap_Bonusbank_Pass_lock
                                                : Language_Key::Goldmap_Bonusbank_Free_lock));
    }
    if (coinGroup) coinGroup->gameObject()->SetActive(reached);
    if (plat::Text* d = bonusBankDes.Get()) d->gameObject()->SetActive(reached);
    if (plat::Text* d = bonusBankNotReachedDes.Get()) d->gameObject()->SetActive(!reached);
}

void Passport::UpdateLinePosition(int level) {
    plat::Transform* into = nullptr;
    float up = 125, down = -125;
    if (RowCount() < level) {
        into = bonusBank.Get() ? bonusBank->transform() : nullptr;
        up = -5;
        down = -415;
    } else if (level >= 1 && level <= RowCount()) {
        Item_TwoPassportReward* row = twoRewards[static_cast<size_t>(level - 1)].Get();
        into = row ? row->transform() : nullptr;
    }
    if (!into) return;
    if (plat::RectTransform* l = upLineRTrans.Get()) {
        l->transform()->SetParent(into, false);
        l->SetAnchoredPosition({0, up});
    }
    if (plat::RectTransform* l = buttonLineRTrans.Get()) {
        l->transform()->SetParent(into, false);
        l->SetAnchoredPosition({0, down});
    }
}

void Passport::OnOpen() {
    Build();
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    if (GuideManager* guide = GuideManager::Instance(); guide && !guide->IsFinished(10103))
        guide->Finish(10103);
    const bool owned = TreasureManager::Instance().GlodMapIsOwned();
    SetActive(bonusBankLockAnimator, !owned);
    SetActive(Go(transform(), "TopBackground/BannerContent/Normal"), !owned);
    SetActive(Go(transform(), "TopBackground/BannerContent/AlrBuy"), owned);
    const int level = pass->animationLevel;
    if (plat::RectTransform* c = content.Get())
        c->SetAnchoredPosition({0, GetScrollContentYByCurLevel(level)});
    SetProgress(level, pass->animationExp);
    for (auto* line : {upLineRTrans.Get(), buttonLineRTrans.Get()})
        if (line)
            if (auto* a = line->gameObject()->GetComponent<plat::Animator>()) a->Play("Img_Line_Normal");
    UpdateLinePosition(level);
    if (plat::Animator* a = progressContentAnimator.Get()) a->Play("ProgrssContent_Idle");
    for (auto& h : twoRewards) {
        Item_TwoPassportReward* row = h.Get();
        if (!row) continue;
        row->NoSelectBackground(false);
        if (Item_PassportReward* l = row->leftReward.Get()) {
            l->UpdateState(false);
            l->UpdateButtonState();
        }
        if (Item_PassportReward* r = row->rightReward.Get()) {
            r->UpdateState(playGoldMapUnlock);
            r->UpdateButtonState();
        }
    }
    if (RowCount() < level)
        UpdateBonusbankDes();
    else if (level >= 1 && level <= RowCount())
        if (Item_TwoPassportReward* row = twoRewards[static_cast<size_t>(level - 1)].Get())
            row->SelectBackground(false);
    SetActive(progressContentEffectA, false);
    SetActive(progressContentEffectB, false);
    if (level != pass->curLevel || pass->animationExp != pass->curExp ||
        (RowCount() < pass->curLevel && pass->curExp > 9))
        Animate();
    for (auto& b : goldMapBtns)
        if (plat::GameObject* go = b.Get())
            if (auto* btn = go->GetComponent<plat::Button>()) btn->SetInteractable(!owned);
    if (playGoldMapUnlock) PlayGoldMapUnlock();
    SetText(bonusBankCoinCount, Ratio(pass->collectCoinCount, TreasureDataMgr::MaxCollectCoin));
    SetBar(bonusBankProgressRTrans.Get(),
           pass->collectCoinCount / static_cast<float>(TreasureDataMgr::MaxCollectCoin) * kBankBarWidth);
    UpdateBonusbankDes();
    if (plat::Image* icon = passportIconImg.Get()) icon->SetSprite(kPassIcons[owned ? 1 : 0]);
    RefreshPerSecond();
}

// The exp won since the window was last shown: reached rows turn to their reached look, the
// highlight moves to the row being earned, and past the last row whole tens of exp go into the
// bank while it has room.
void Passport::Animate() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const int from = pass->animationLevel;
    const int to = pass->curLevel;
    const int n = RowCount();
    for (int id = from; id < to && id <= n; ++id) {
        Item_TwoPassportReward* row = twoRewards[static_cast<size_t>(id - 1)].Get();
        if (!row) continue;
        row->PlayIndexBackgroundChange();
        row->NoSelectBackground(true);
    }
    if (n < to && pass->curExp >= MaxCollectCount &&
        pass->collectCoinCount < TreasureDataMgr::MaxCollectCoin) {
        pass->SetCollectCoinCount(pass->collectCoinCount +
                                  pass->curExp / MaxCollectCount * CollectCoinReward);
        pass->curExp %= MaxCollectCount;
    }
    pass->animationLevel = to;
    pass->animationExp = pass->curExp;
    if (to != from)
        if (plat::Animator* a = progressContentAnimator.Get()) a->Play("ProgrssContent_LevelUp", -1, 0);
    for (auto& h : twoRewards)
        if (Item_TwoPassportReward* row = h.Get()) {
            if (Item_PassportReward* l = row->leftReward.Get()) {
                l->UpdateState(false);
                l->UpdateButtonState();
            }
            if (Item_PassportReward* r = row->rightReward.Get()) {
                r->UpdateState(playGoldMapUnlock);
                r->UpdateButtonState();
            }
        }
    if (to >= 1 && to <= n)
        if (Item_TwoPassportReward* row = twoRewards[static_cast<size_t>(to - 1)].Get())
            row->SelectBackground(true);
    SetProgress(to, pass->curExp);
    UpdateLinePosition(to);
    if (plat::RectTransform* c = content.Get()) c->SetAnchoredPosition({0, GetScrollContentYByCurLevel(to)});
}

void Passport::PlayGoldMapUnlock() {
    WantUpdate(true);
    m_Revealing = true;
    m_RevealLeft = 1.2f;
    for (auto& h : twoRewards)
        if (Item_TwoPassportReward* row = h.Get())
            if (Item_PassportReward* r = row->rightReward.Get()) r->GoldMapUnLock();
}

void Passport::Update(float dt) {
    if (!m_Revealing) return;
    m_RevealLeft -= dt;
    if (m_RevealLeft > 0) return;
    m_Revealing = false;
    playGoldMapUnlock = false;
}

void Passport::OnClose() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    pass->animationLevel = pass->curLevel;
    pass->animationExp = pass->curExp;
}

void Passport::RefreshPerSecond() {
    SetText(endCountdown, TreasureManager::SeasonCountdownText());
}

void Passport::NewTreasureSeason() {
    for (auto& h : twoRewards)
        if (Item_TwoPassportReward* row = h.Get()) {
            for (Item_PassportReward* c : {row->leftReward.Get(), row->rightReward.Get()})
                if (c) {
                    c->UpdateState(false);
                    c->UpdateButtonState();
                }
        }
    UpdateLinePosition(TreasureDataMgr::Instance()->curLevel);
    UpdateBonusbankDes();
}

void Passport::OnScrollChange() {
    plat::RectTransform* c = content.Get();
    if (!c || c->anchoredPosition().y >= -kOverscroll) return;
    c->SetAnchoredPosition({c->anchoredPosition().x, -kOverscroll});
    if (plat::ScrollRect* s = scrollRect.Get()) s->StopMovement();
}

void Passport::OnClick_Help() {
    // TODO(HowToGetTreasureMap): the help panel on earning pass exp opens here.
    Log::I("Passport: the battle-pass help panel is not built yet");
}

void Passport::OnClick_Close() {
    if (playGoldMapUnlock) return;
    UIManager::Instance().CloseUI<PassportWindow>(true, true);
}
