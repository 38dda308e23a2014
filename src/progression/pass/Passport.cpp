/*
 * Opens the battle-pass screen in the state it showed last, then plays the way to the saved one.
 * OnOpen calls Build, which binds the children, clones one row per config entry and measures the
 * list; it then draws the old level and exp and starts IE_Animations, which plays level-ups first
 * and afterwards turns exp past the last row into bank coins. The shown state lives in
 * TreasureDataMgr as animationLevel and animationExp, and the routines move it forward step by
 * step until OnClose sets it level with the saved values. A second routine plays the premium
 * reveal while playGoldMapUnlock is set, and Update ends it. Dragging runs apart from all this,
 * through OnScrollMove and DampedY.
 */
#include "progression/pass/Passport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/AssetType.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/TreasureExpConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "progression/pass/HowToGetTreasureMap.h"
#include "progression/pass/Item_PassportReward.h"
#include "progression/pass/Item_TwoPassportReward.h"
#include "progression/pass/PassportWindow.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "ui/SmallComponents.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

namespace {
// The farthest the list may stand beyond an end, in the content's own units. DampedY uses it both
// as the limit and as the scale of the resistance.
constexpr float kOverscroll = 120;
// Indexed by ownership in OnOpen: 0 without the premium pass, 1 with it, so the order matters.
const char* kPassIcons[] = {"Assets/Arts/Textures/Single/BattlePass/pass_free.png",
                            "Assets/Arts/Textures/Single/BattlePass/pass_gold.png"};

// A missing node or component gives an empty handle instead of a failure. Users therefore test
// Get() first, and a renamed node shows up only as a part that stays blank or dead.
template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
plat::Handle<plat::GameObject> Go(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return c ? c->gameObject()->handle() : plat::Handle<plat::GameObject>();
}
// Exp needed to finish a level, which counts from 1 while the config rows count from 0. Levels
// outside the table, such as the bank level past the last row, and rows without exp give 0;
// callers must test for that before dividing.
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
    TreasureBuyWindow::Open(QVCString::storeNode_battlePassPs);
}

// Starts at 0.5 at the end of the list and loses up to 0.25 for each of the two distances,
// reaching 0 when both are at `total`. For y1 = y2 = 60 and total = 120 it is 0.5 - (0.5 + 0.5) *
// 0.25 = 0.25. The sign of the distances doesn't matter.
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
    // Awake and Build both come here, in either order. Without this guard the click listeners and
    // events would be registered twice, and one click would run its handler twice.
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
        // The container is added when the node has none, so progressReward is set whenever the
        // Reward node exists.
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
    // The list stretches beyond its ends with a drag that weakens the farther it goes; while the
    // finger is down the damping below replaces the scroll view's own elastic limits.
    if (auto* drag = dynamic_cast<LeaderboardScrollRect01*>(scrollRect.Get())) {
        drag->OnBeginDragFunc = [this] {
            // Zero also suits a drag that starts at the lower end: DampedY first raises the last
            // position to maxY when the list is past that end.
            lastY = 0;
            if (plat::ScrollRect* s = scrollRect.Get())
                s->movementType = plat::ScrollRect::MovementType::Unrestricted;
        };
        drag->OnDragFunc = [this](plat::PointerEventData& e) { OnScrollMove(e); };
        drag->OnEndDragFunc = [this] {
            if (plat::ScrollRect* s = scrollRect.Get())
                s->movementType = plat::ScrollRect::MovementType::Elastic;
        };
    }
    if (plat::ScrollRect* s = scrollRect.Get())
        s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollChange(); });
    // Runs even while the window is hidden, unlike the per-second refresh below, so the cells are
    // already up to date when it is shown again.
    m_Events.Add(TypeEventSystem::Register<EventType::NewTreasureSeason>(
        this, [this](const EventType::NewTreasureSeason&) { NewTreasureSeason(); }));
    m_Events.Add(TypeEventSystem::Register<EventType::RefreshPerSecond>(
        this, [this](const EventType::RefreshPerSecond&) {
            if (gameObject()->activeInHierarchy()) RefreshPerSecond();
        }));
}

void Passport::OnDestroy() {
    // The event handlers capture `this`, so they must be gone before the component is.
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
    // Set only after the list and the template were found, so a failed attempt can be repeated by
    // the next opening. Once set, the rows are never cloned again.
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
    // The clones were appended after the bank, which was already a child of the list. The stacking
    // below follows child order, so the bank has to be moved to the end first.
    if (plat::GameObject* bank = bonusBank.Get()) bank->transform()->SetAsLastSibling();
    if (AssetContainer* r = progressReward.Get()) r->Initialize(AssetType::Coin, CollectCoinReward);
    // Rows stack from the top of the list: each child's top edge where the one before it ends.
    // A child keeps its own pivot: its pictures are placed around that pivot, so moving the
    // pivot would leave them standing outside the child's rectangle.
    float y = 0;
    for (int k = 0; k < list->transform()->childCount(); ++k) {
        plat::Transform* c = list->transform()->GetChild(k);
        auto* rt = c->gameObject()->GetComponent<plat::RectTransform>();
        if (!rt) continue;
        // With both anchors at the top centre, the position is measured from the list's top edge.
        // For a second row of height 260 with pivot 0.5, y is 260 and the position is -260 - 0.5 *
        // 260 = -390, which puts its top edge at -260, right where the first row ends.
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        const float h = rt->sizeDelta().y;
        rt->SetAnchoredPosition({0, -y - (1 - rt->pivot().y) * h});
        y += h;
    }
    list->SetSizeDelta({0, y});
    plat::RectTransform* view =
        scrollRect.Get() ? scrollRect->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    // The scroll range is the stacked height less the visible height, and 0 when everything fits.
    // GetScrollContentYByCurLevel and the drag code rely on it, so it has to be set before either
    // is used.
    contentMaxY = std::max(0.0f, y - (view ? view->sizeDelta().y : 0));
    UpdateLinePosition(TreasureDataMgr::Instance()->animationLevel);
}

// Scroll position that brings a level's row near the middle of the view. The first two levels stay
// at the top, and the last row and the bank go to the very end. For level 5 in a view 1000 high it
// is 4 * 260 - (500 - 170) = 710, then limited to the scroll range. It counts with kRowHeight
// while Build stacks by the real heights, so the template's height and the constant must change
// together.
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
    // The height is fixed at 66 for the exp bar and the bank's bar alike; only the width carries
    // the value.
    if (bar) bar->SetSizeDelta({width, 66});
}

// Draws the bar at once, without a tween. A level above the row count means the bank phase: the
// badge gives way to the coin reward and the exp counts towards 10, or a full bar with the finish
// text once the bank is full. Otherwise exp 3 of 10 gives 0.3 * 310 = 93 units of width.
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
    // A level without a known need leaves the bar empty rather than dividing by zero.
    SetBar(progressRTrans.Get(),
           need > 0 ? std::clamp(curExp / static_cast<float>(need), 0.0f, 1.0f) * kBarWidth : 0);
    SetText(progressTMP, Ratio(curExp, need));
    // The badge shows the level last finished, one below the level in progress.
    SetText(indexTMP, std::to_string(curLevel - 1));
}

// The bank counts as reached one level past the last row: with 30 rows, at level 31. This goes by
// animationLevel, so during a level-up the texts switch only after IE_PlayUnLockAnimation has
// written the new level. The coin group is found as the parent of the count text.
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

namespace {
// Top and bottom of what a list entry draws, in the entry's own space: its "Background"
// picture, or its rectangle when it has none.
std::pair<float, float> DrawnEdges(plat::Transform* entry) {
    plat::Transform* frame = entry->Find("Background");
    if (!frame) frame = entry;
    auto* r = frame->gameObject()->GetComponent<plat::RectTransform>();
    if (!r) return {0, 0};
    // The rectangle is relative to the frame's pivot, so the frame's own offset is added to reach
    // the entry's space. A picture at height 10 whose rectangle starts at -130 and is 260 high
    // gives a top of 140 and a bottom of -120. Scale is not counted in.
    const plat::Rect rc = r->rect();
    const float at = frame == entry ? 0 : frame->localPosition().y;
    return {at + rc.y + rc.height, at + rc.y};
}

void PlaceLine(plat::RectTransform* line, plat::Transform* into, float localY) {
    if (!line) return;
    line->transform()->SetParent(into, false);
    // Zeroing the anchored position first clears the x left from the previous entry. Only then is
    // the height replaced, while x and z keep what the anchors give.
    line->SetAnchoredPosition({0, 0});
    const plat::Vector3 p = line->transform()->localPosition();
    line->transform()->SetLocalPosition({p.x, localY, p.z});
}
}  // namespace

// The lines become children of the current entry, so they scroll along with it and need no update
// while the list moves. Level n + 1 and above means the bank; a level below 1 or a row that is
// gone leaves them where they are.
void Passport::UpdateLinePosition(int level) {
    plat::Transform* into = nullptr;
    if (RowCount() < level) {
        into = bonusBank.Get() ? bonusBank->transform() : nullptr;
    } else if (level >= 1 && level <= RowCount()) {
        Item_TwoPassportReward* row = twoRewards[static_cast<size_t>(level - 1)].Get();
        into = row ? row->transform() : nullptr;
    }
    if (!into) return;
    // The lines run along the top and the bottom edge of the current entry's picture.
    const auto [up, down] = DrawnEdges(into);
    PlaceLine(upLineRTrans.Get(), into, up);
    PlaceLine(buttonLineRTrans.Get(), into, down);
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
    // The level shown last, not the saved one. Everything up to the start of the sequence is drawn
    // from it, so that the animation has a state to move on from.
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
        // Rows outlive a closing, so the one highlighted last time has to be cleared before the
        // current one is selected below.
        row->NoSelectBackground(false);
        if (Item_PassportReward* l = row->leftReward.Get()) {
            l->UpdateState(false);
            l->UpdateButtonState();
        }
        if (Item_PassportReward* r = row->rightReward.Get()) {
            // Only the premium cell is told about a pending reveal; the free cell has nothing to
            // unlock.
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
    // A sequence left over from an earlier opening would move the same bar and the same shown exp
    // as the new one.
    plat::Routines::Stop(m_Sequence);
    m_Sequence = plat::Routines::Start(this, IE_Animations());
    for (auto& b : goldMapBtns)
        if (plat::GameObject* go = b.Get())
            if (auto* btn = go->GetComponent<plat::Button>()) btn->SetInteractable(!owned);
    plat::Routines::Stop(m_Reveal);
    if (playGoldMapUnlock) m_Reveal = plat::Routines::Start(this, IE_GoldMapUnlock());
    SetText(bonusBankCoinCount, Ratio(pass->collectCoinCount, TreasureDataMgr::MaxCollectCoin));
    SetBar(bonusBankProgressRTrans.Get(),
           pass->collectCoinCount / static_cast<float>(TreasureDataMgr::MaxCollectCoin) * kBankBarWidth);
    UpdateBonusbankDes();
    if (plat::Image* icon = passportIconImg.Get()) icon->SetSprite(kPassIcons[owned ? 1 : 0]);
    RefreshPerSecond();
}

// One second stands for a full bar, so going from 155 of 310 to full takes 0.5 s and from empty
// 0.7 s, the cap. The result is negative when the bar is already wider than the target, which is
// why callers raise it to 0 before waiting.
float Passport::GetProgressAnimation(float progress) const {
    plat::RectTransform* bar = progressRTrans.Get();
    const float width = bar ? bar->sizeDelta().x : 0;
    return std::min((progress * kBarWidth - width) / kBarWidth, 0.7f);
}

void Passport::PlayProgressAnimation(float progress, float duration, int targetExp, int totalExp) {
    plat::RectTransform* bar = progressRTrans.Get();
    if (!bar) return;
    // An earlier fill still running would pull the width its own way and falsify the count, which
    // is read from the width.
    plat::Tweens::Kill(bar);
    plat::Handle<plat::RectTransform> b = plat::MakeHandle(bar);
    plat::Handle<plat::Text> text = progressTMP;
    // The text follows the bar's real width, so it keeps pace with the easing: 124 of 310 with a
    // total of 10 reads 4. It is held to targetExp, and the inner max keeps the clamp's bounds in
    // order. Handles are captured instead of `this`, so a tween that outlasts the window finds
    // nothing to write to.
    auto count = [b, text, targetExp, totalExp] {
        plat::RectTransform* r = b.Get();
        if (!r) return;
        // Rounded to the nearest whole exp, halves to even.
        const int v =
            static_cast<int>(std::nearbyint(r->sizeDelta().x / kBarWidth * static_cast<float>(totalExp)));
        SetText(text, Ratio(std::clamp(v, 0, std::max(targetExp, 0)), totalExp));
    };
    plat::Tween::SizeDelta(bar, {progress * kBarWidth, bar->sizeDelta().y}, std::max(duration, 0.0f))
        .SetEase(plat::Ease::InOutSine)
        .OnUpdate(count)
        .OnComplete(count);
}

// Clip length of the lower line, used as the wait for both lines and for the In clip as well as
// the Out clip. Without a line or animator it is 0 and the sequence goes straight on.
float Passport::LineOutLength(const char* state) const {
    plat::RectTransform* line = buttonLineRTrans.Get();
    auto* a = line ? line->gameObject()->GetComponent<plat::Animator>() : nullptr;
    return a ? a->GetClipLength(state) : 0;
}

void Passport::PlayLines(const char* up, const char* down) {
    if (plat::RectTransform* l = upLineRTrans.Get())
        if (auto* a = l->gameObject()->GetComponent<plat::Animator>()) a->Play(up, -1, 0);
    if (plat::RectTransform* l = buttonLineRTrans.Get())
        if (auto* a = l->gameObject()->GetComponent<plat::Animator>()) a->Play(down, -1, 0);
}

// The level part has to finish first, because the bank is only filled once the lines and the list
// have arrived there. Each bank round leaves curExp below 10, so the loop normally runs once and
// goes again only if exp came in meanwhile.
plat::Routine Passport::IE_Animations() {
    m_Animating = true;
    co_await IE_PlayUnLockAnimation();
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    // A full bank takes no more exp: the bank phase stops there instead of asking again forever.
    while (RowCount() < pass->curLevel && pass->curExp > 9 &&
           pass->collectCoinCount < TreasureDataMgr::MaxCollectCoin)
        co_await IE_PlayBonusBankAnimation();
    if (RowCount() < pass->curLevel && pass->collectCoinCount >= TreasureDataMgr::MaxCollectCoin)
        pass->animationExp = pass->curExp;
    m_Animating = false;
}

// Plays one level-up however many levels were gained: the old level's bar fills, the display jumps
// to the new level at zero, the remaining exp fills in, and the lines and the list then travel to
// the new row. With an unchanged level only the exp fill runs. `level` and `cur` are read once, so
// all steps work on the same span even if more exp arrives between waits.
plat::Routine Passport::IE_PlayUnLockAnimation() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const int n = RowCount();
    const int level = pass->animationLevel;
    const int cur = pass->curLevel;
    auto row = [this](int index) -> Item_TwoPassportReward* {
        return index >= 0 && index < RowCount() ? twoRewards[static_cast<size_t>(index)].Get() : nullptr;
    };
    if (level != cur) {
        const int need = NeedOf(level);
        const float t = GetProgressAnimation(1);
        PlayProgressAnimation(1, t, need, need);
        co_await plat::WaitSeconds(std::max(t, 0.0f));
        if (plat::Animator* a = progressContentAnimator.Get()) a->Play("ProgrssContent_LevelUp", -1, 0);
        if (Item_TwoPassportReward* r = row(level - 1)) r->NoSelectBackground(true);
        SoundManager::PlayAudioEffect("TreasureFull");
        SetProgress(cur, 0);
        pass->animationExp = 0;
        co_await plat::WaitSeconds(0.25f);
    }
    if (cur <= n) {
        const int need = NeedOf(cur);
        const float p = need > 0 ? static_cast<float>(pass->curExp) / static_cast<float>(need) : 0;
        if (p > 0) {
            const float t = GetProgressAnimation(p);
            PlayProgressAnimation(p, t, pass->curExp, need);
            // Written before the wait, so the shown exp already matches the target if the window
            // is closed during the fill.
            pass->animationExp = pass->curExp;
            co_await plat::WaitSeconds(std::max(t, 0.0f));
        }
    }
    if (level == cur) co_return;
    SoundManager::PlayAudioEffect("LineOut");
    PlayLines("Passport_UpLine_Out", "Passport_ButtonLine_Out");
    co_await plat::WaitSeconds(LineOutLength("Passport_ButtonLine_Out"));
    // The finished levels run from the old one to the one before the new one. Going from 3 to 6
    // gives indices 2 to 4, which are the rows with ids 3, 4 and 5.
    for (int i = level - 1; i <= cur - 2; ++i)
        if (Item_TwoPassportReward* r = row(i)) r->PlayIndexBackgroundChange();
    if (plat::RectTransform* c = content.Get()) {
        const float target = GetScrollContentYByCurLevel(cur);
        // The speed is 340 units a second with a cap of one second, so 170 units take 0.5 s. Only
        // 70% of that is waited for: the easing has covered most of the way by then, and the lines
        // come in while the list settles.
        const float d = std::min(std::fabs(c->anchoredPosition().y - target) / 340, 1.0f);
        plat::Tween::AnchorPosY(c, target, d).SetEase(plat::Ease::OutCubic);
        co_await plat::WaitSeconds(d * 0.7f);
    }
    // Has to stand between the Out and the In clip; moved earlier, the lines would jump to the new
    // row while still playing out on the old one.
    UpdateLinePosition(cur);
    SoundManager::PlayAudioEffect("LineIn");
    PlayLines("Passport_UpLine_In", "Passport_ButtonLine_In");
    co_await plat::WaitSeconds(LineOutLength("Passport_ButtonLine_In"));
    const bool owned = TreasureManager::Instance().GlodMapIsOwned();
    for (int i = level - 1; i <= cur - 2; ++i)
        if (Item_TwoPassportReward* r = row(i)) {
            if (Item_PassportReward* l = r->leftReward.Get()) l->ShowClaimButton();
            // Row 1's premium cell leads to the offer and is not a reward to claim, so index 0 is
            // left out.
            if (owned && i != 0)
                if (Item_PassportReward* g = r->rightReward.Get()) g->ShowClaimButton();
        }
    // Written before UpdateBonusbankDes, which reads it to decide whether the bank is reached.
    pass->animationLevel = cur;
    if (n < cur)
        UpdateBonusbankDes();
    else if (Item_TwoPassportReward* r = row(cur - 1))
        r->SelectBackground(true);
    SetActive(progressContentEffectA, false);
    SetActive(progressContentEffectB, false);
}

plat::Routine Passport::IE_PlayBonusBankAnimation() {
    TreasureDataMgr* pass = TreasureDataMgr::Instance();
    SetActive(progressContentEffectA, false);
    SetActive(progressContentEffectB, false);
    if (pass->collectCoinCount >= TreasureDataMgr::MaxCollectCoin) {
        pass->animationExp = pass->curExp;
        co_return;
    }
    float p = static_cast<float>(pass->curExp) / MaxCollectCount;
    int add = 0;
    const bool converted = pass->curExp > 9;
    const int exp = pass->curExp;
    if (converted) {
        // Whole tens are turned into coins and the rest stays as exp: 37 exp gives 37 / 10 * 100 =
        // 300 coins and leaves 7. The division must come first to drop the rest. Coins and exp are
        // both booked before the first wait, so closing the window halfway neither loses nor
        // repeats them.
        add = pass->curExp / MaxCollectCount * CollectCoinReward;
        pass->SetCollectCoinCount(pass->collectCoinCount + add);
        pass->curExp %= MaxCollectCount;
        p = 1;
        pass->animationExp = 0;
    } else {
        pass->animationExp = pass->curExp;
    }
    const float t = GetProgressAnimation(p);
    PlayProgressAnimation(p, t, converted ? MaxCollectCount : exp, MaxCollectCount);
    co_await plat::WaitSeconds(std::max(t, 0.0f));
    // Only a round that converted exp fills the bar completely; nothing else has coins to fly.
    if (p < 1) co_return;
    if (plat::Animator* a = progressContentAnimator.Get()) a->Play("ProgrssContent_LevelUp", -1, 0);
    SoundManager::PlayAudioEffect("TreasureFull");
    SetProgress(pass->curLevel, 0);
    pass->animationExp = 0;
    co_await plat::WaitSeconds(0.25f);
    const int total = pass->collectCoinCount;
    // The data already holds the new total, so the count-up starts from the total less what was
    // just added.
    const int old = total - add;
    const float from = static_cast<float>(old) / TreasureDataMgr::MaxCollectCoin;
    const float to = static_cast<float>(total) / TreasureDataMgr::MaxCollectCoin;
    plat::Handle<plat::Text> count = bonusBankCoinCount;
    plat::Handle<plat::RectTransform> bar = bonusBankProgressRTrans;
    // Counts text and bar together over half a second, from `old` to the total. It may run after
    // the window is gone, so it captures handles and plain numbers and no `this`.
    auto countUp = [count, bar, old, add, from, to] {
        plat::Tween::Value(0.0f, 1.0f, 0.5f, [count, bar, old, add, from, to](float v) {
            SetText(count, Ratio(old + static_cast<int>(std::ceil(static_cast<float>(add) * v)),
                                 TreasureDataMgr::MaxCollectCoin));
            if (plat::RectTransform* b = bar.Get())
                b->SetSizeDelta({(from + (to - from) * v) * kBankBarWidth, b->sizeDelta().y});
        });
    };
    // The coins fly from the bar's reward to the bank's icon; the bank counts up as they land.
    plat::Transform* start = progressReward.Get() ? progressReward.Get()->transform() : nullptr;
    plat::Transform* icon = transform()->Find("ScrollView/Viewport/Content/BonusBank/Icon");
    // Without a start or a target for the flight the bank still counts up, just at once.
    if (start && icon)
        Tool_Animation::PlayGetPropAnimation({static_cast<int>(AssetType::Coin), 0, add}, icon, countUp);
    else
        countUp();
    // The wait grows with the coins: 100 give 5 * 0.07 + 1 = 1.35 s, and from 300 on it stays at
    // 15 * 0.07 + 1 = 2.05 s.
    co_await plat::WaitSeconds(std::min(static_cast<float>(add) / 100 * 5, 15.0f) * 0.07f + 1);
    co_await plat::WaitFrames(1);
}

plat::Routine Passport::IE_GoldMapUnlock() {
    co_await plat::WaitFrames(1);
    // Tested again because the flag may have been cleared during the frame waited.
    if (!playGoldMapUnlock) co_return;
    SoundManager::PlayAudioEffect("LevelUnlock");
    PlayGoldMapUnlock();
}

// Starts the unlock on every premium cell and a 1.2 s countdown that Update runs down.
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
    // Until this is cleared OnClick_Close does nothing, so the close button works again only once
    // the reveal has run out.
    playGoldMapUnlock = false;
}

// A stopped routine never reaches its last line, so m_Animating is cleared here. Taking over the
// saved level and exp skips whatever was left to play, and the next opening doesn't replay it.
void Passport::OnClose() {
    plat::Routines::Stop(m_Sequence);
    m_Animating = false;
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

// Moves only part of the way from `last` to `y`, the part being the damping rate smoothed by t * t
// * (3 - 2t). With last = 0 and y = -60 the rate is 0.375, smoothed to about 0.316, so the list
// goes to about -19. Past the lower end the same is done with distances from maxY. `last` is only
// brought to the edge here; the caller has to store the new position.
float Passport::DampedY(float y, float& last, float maxY) {
    auto smooth = [](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    if (y < 0) {
        last = std::min(last, 0.0f);
        const float f = smooth(GetDampingRate(last, y, kOverscroll));
        return std::max(last + (y - last) * f, -kOverscroll);
    }
    if (y > maxY) {
        last = std::max(last, maxY);
        const float f = smooth(GetDampingRate(y - maxY, last - maxY, kOverscroll));
        return std::min(last + (y - last) * f, maxY + kOverscroll);
    }
    last = y;
    return y;
}

// Inside the list's range the drag is left alone and only noted, so the first step beyond an end
// is damped from the last ordinary position.
void Passport::OnScrollMove(plat::PointerEventData& e) {
    plat::RectTransform* c = content.Get();
    if (!c) return;
    const float y = c->anchoredPosition().y;
    if (y >= 0 && y <= contentMaxY) {
        lastY = y;
        return;
    }
    const float damped = DampedY(y, lastY, contentMaxY);
    c->SetAnchoredPosition({0, damped});
    if (auto* drag = dynamic_cast<LeaderboardScrollRect01*>(scrollRect.Get())) drag->ResetDrag(e);
    lastY = c->anchoredPosition().y;
}

// Stops the list at 120 beyond its top end, whatever moved it there. Exactly -120 passes the test,
// so a change reported for the correction itself does nothing more.
void Passport::OnScrollChange() {
    plat::RectTransform* c = content.Get();
    if (!c || c->anchoredPosition().y >= -kOverscroll) return;
    c->SetAnchoredPosition({c->anchoredPosition().x, -kOverscroll});
    if (plat::ScrollRect* s = scrollRect.Get()) s->StopMovement();
}

void Passport::OnClick_Help() {
    UIManager::Instance().OpenUI<HowToGetTreasureMap>();
}

void Passport::OnClick_Close() {
    if (playGoldMapUnlock) return;
    UIManager::Instance().CloseUI<PassportWindow>(true, true);
}
