/*
 * Draws the level map in a scroll view while keeping nodes only for levels near the visible band.
 * m_List_LevelItemPos holds a position for each level, and m_List_LevelItemIndex maps a level to
 * its slot in m_List_LevelScript, the list of live pooled nodes; the two must change together.
 * Init lays the map out or returns it to the current level, and each scroll runs
 * EventFunc_MapContentPosChange, which recycles nodes and background pieces. IsUnlockNewTheme then
 * animates progress, under an input mask, from the old level to the new one. A refresh event drops
 * the layout, and the next Init rebuilds it.
 */
#include "home/map/LevelMap.h"

#include <algorithm>
#include <cmath>

#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/Log.h"
#include "core/ObjectPool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/map/LevelMapItem.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/CanvasMask.h"
#include "ui/UIRoot.h"

namespace {
// The x and y of the 27 levels on one page, repeated for each further page. The y values must keep
// rising, because the content height is taken from the last used row and the search for visible
// levels stops at the first miss after a hit. The number 27 is also written out in the page
// arithmetic below.
constexpr float kTemplate[27][2] = {
    {33, 85},     {-86, 283},  {-102, 534},  {112, 761},   {-63, 1014}, {-131, 1322}, {177, 1377},
    {249, 1669},  {41, 1802},  {-190, 1907}, {-222, 2170}, {-11, 2334}, {192, 2502},  {158, 2773},
    {3, 2998},    {33, 3291},  {170, 3497},  {136, 3765},  {-79, 3952}, {-238, 4158}, {-308, 4442},
    {-190, 4730}, {-39, 4991}, {56, 5235},   {124, 5487},  {22, 5775},  {4, 6027}};

int GlobalInt(Global_Key key) {
    const auto* row = GlobalConfig::GetData(key);
    return row ? row->value_int : 0;
}
int LevelCount() {
    return GlobalInt(Global_Key::Level_Count);
}
plat::RectTransform* RectOf(plat::Transform* t) {
    return t ? t->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
}
void RefreshLevelText() {
    MainExplorePanel* page = MainExplorePanel::Instance();
    if (MainLevelBtn* btn = page ? page->mainLevelBtn() : nullptr) btn->SetLevelTx();
}
}  // namespace

void LevelMap::Awake() {
    Bind();
    m_OnRefresh =
        TypeEventSystem::Register<EventType::RefreshMainWindow>(this, &LevelMap::OnRefreshMainWindow);
}

// The sequences go first because their steps use this object. A mask still on is lifted, since the
// step that would have done so will no longer run.
void LevelMap::OnDestroy() {
    m_Sequence.Kill();
    m_PopIn.Kill();
    if (m_Masked) Mask(false);
    // The nodes die with the content; the pool must not hand them out again.
    for (LevelMapItemPool* n : m_List_LevelScript) ObjectPool<LevelMapItemPool>::Release(n);
    m_List_LevelScript.clear();
}

void LevelMap::Bind() {
    plat::Transform* t = transform();
    m_URTrans_MapScrollView = plat::MakeHandle(RectOf(t));
    m_Scroll = plat::MakeHandle(gameObject()->GetComponent<plat::ScrollRect>());
    plat::Transform* content = t->Find("Viewport/Content");
    m_URTrans_MapContent = plat::MakeHandle(RectOf(content));
    if (!content) {
        Log::E("LevelMap: no content at Viewport/Content");
        return;
    }
    m_Array_MapBackground.clear();
    // The pieces are the content's children "Background_0", "Background_1", ... in order.
    for (int k = 0;; ++k) {
        plat::Transform* piece = nullptr;
        for (plat::Transform* c : content->children())
            if (c->gameObject()->name() == "Background_" + std::to_string(k)) piece = c;
        if (!piece) break;
        m_Array_MapBackground.push_back(plat::MakeHandle(RectOf(piece)));
    }
    m_URTrans_Yun = plat::MakeHandle(RectOf(content->Find("Yun")));
    m_URTrans_ChapterLock = plat::MakeHandle(RectOf(content->Find("ChapterLock")));
    m_Array_LockGearRTrans.clear();
    // Four entries are pushed even when a gear is missing, so an entry's index stays the gear's
    // number and the size test in the scroll code holds.
    for (int k = 0; k < 4; ++k)
        m_Array_LockGearRTrans.push_back(
            plat::MakeHandle(RectOf(content->Find("ChapterLock/Gear_" + std::to_string(k)))));
    auto obj = [&](const char* path) {
        plat::Transform* c = content->Find(path);
        return plat::MakeHandle(c ? c->gameObject() : nullptr);
    };
    m_UGObj_HeadPortrait = obj("HeadPortrait");
    m_UGObj_SelectLevelEffect = obj("SelectLevelEffect");
    m_ChestLevelEffect = obj("ChestLevelEffect");
    m_LevelChangeEffect = obj("LevelChangeEffect");
    // The title lies beside the scroll view under the same parent, not in the content, and its
    // animator is on the parent of the text.
    if (plat::Transform* title = t->parent() ? t->parent()->Find("Title/m_Text") : nullptr) {
        m_Text = plat::MakeHandle(title->gameObject()->GetComponent<plat::Text>());
        m_TextAnimator = plat::MakeHandle(title->parent()->gameObject()->GetComponent<plat::Animator>());
    }
    // The flag keeps a scroll notice raised by EventFunc_MapContentPosChange itself, for instance
    // through SetOffset, from entering that method a second time.
    if (plat::ScrollRect* s = m_Scroll.Get())
        s->onValueChanged().AddListener([this](plat::Vector2) {
            if (!m_InScrollNotice) EventFunc_MapContentPosChange();
        });
}

float LevelMap::ContentHeight() const {
    plat::RectTransform* c = m_URTrans_MapContent.Get();
    return c ? c->sizeDelta().y : 0;
}
float LevelMap::ViewHeight() const {
    plat::RectTransform* v = m_URTrans_MapScrollView.Get();
    return v ? v->rect().height : 0;
}
// The offset counts from the top of the content: 0 shows the top, and content height minus view
// height shows the bottom, where the first levels are. Level positions count from the bottom
// instead, so conversions between the two go through the content height.
float LevelMap::Offset() const {
    plat::RectTransform* c = m_URTrans_MapContent.Get();
    return c ? c->anchoredPosition().y : 0;
}
void LevelMap::SetOffset(float a) {
    if (plat::RectTransform* c = m_URTrans_MapContent.Get())
        c->SetAnchoredPosition({c->anchoredPosition().x, a});
}

// Used as a count: levels 0 up to this value minus one get a position. It follows
// MainPanelCurTheme, the theme the home page displays, which can lag behind
// LevelManager::CurrentTheme until the unlock animation has moved it on.
int LevelMap::ShownLevels() const {
    return LevelManager::PlusLevel(LevelType::Theme, PlayerDataMgr::Instance()->MainPanelCurTheme + 1, -1);
}

void LevelMap::SetTitle() {
    if (plat::Text* t = m_Text.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::Home_Chapter,
                                             PlayerDataMgr::Instance()->MainPanelCurTheme + 1));
}

void LevelMap::PlayState(plat::Animator* a, const char* state) {
    if (!a) return;
    a->SetEnabled(true);
    a->Play(state, -1, 0);
}

// The state is remembered so that OnDestroy can lift the mask and Init can tell that an animation
// is running.
void LevelMap::Mask(bool on) {
    m_Masked = on;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, on);
}

void LevelMap::Init() {
    // The home moved on to another theme since the map was laid out: lay it out again.
    if (m_Bool_IsInit && m_LaidOutTheme != PlayerDataMgr::Instance()->MainPanelCurTheme && !m_Masked)
        OnRefreshMainWindow(EventType::RefreshMainWindow{});
    SetTitle();
    const int levelCount = LevelCount();
    if (!m_Bool_IsInit) {
        // The pass level counts from 1 and m_Int_CurLevel from 0, so pass level 12 gives 11. With
        // 100 levels all passed, 101 would give 100 and is held at 99. The last step keeps the
        // index inside the shown levels and at 0 or more.
        m_Int_CurLevel = LevelManager::CurrentPlusPassLevel() - 1;
        if (LevelManager::CurrentPlusPassLevel() > levelCount) m_Int_CurLevel = levelCount - 1;
        m_Int_CurLevel = std::max(0, std::min(m_Int_CurLevel, ShownLevels() - 1));
        m_Bool_IsInit = true;
        m_LaidOutTheme = PlayerDataMgr::Instance()->MainPanelCurTheme;
        m_List_LevelItemPosTemplate.clear();
        for (const auto& p : kTemplate) m_List_LevelItemPosTemplate.push_back({p[0], p[1]});
        INT_LEVEL_COUNT_BASE = static_cast<int>(m_List_LevelItemPosTemplate.size());
        Init_MapContentSize();
        SetOffset(ContentHeight() - ViewHeight());
        Init_MapBackground();
        // The offset depends on the content height and the level positions, so Init_MapContentSize
        // has to come before it. The call that follows creates the first nodes without waiting for
        // a scroll.
        SetOffset(GetMapContentYByLevel(m_Int_CurLevel));
        EventFunc_MapContentPosChange();
        return;
    }
    const int pass = LevelManager::CurrentPlusPassLevel();
    // For the first nine levels the map is rebuilt with the mark one level back. At pass level 5
    // the mark goes to index 3, so IsUnlockNewTheme finds a step still to make and animates from 3
    // to 4.
    if (Global::isRefreshLevelBtn && pass <= 9) {
        m_Int_CurLevel = pass - 1;
        Init_MapContentSize();
        Init_MapBackground();
        m_Int_CurLevel = std::max(0, pass - 2);
        SetOffset(GetMapContentYByLevel(m_Int_CurLevel));
        ReloadLevelItemUI();
    }
    SetOffset(GetMapContentYByLevel(m_Int_CurLevel));
    EventFunc_MapContentPosChange();
    // A node created at the mark is drawn as Select; once the pass level has gone beyond it, it is
    // shown as Unlock.
    if (LevelMapItemPool* n = LiveNode(m_Int_CurLevel); n && n->mapItem && m_Int_CurLevel < pass - 1)
        n->mapItem->SetType(LevelMapItem::E_Type::Unlock);
}

// Sizes the content and makes the level positions. For 60 levels there are 2 full pages and 6 left
// over, so the height is the base, two page heights, the sixth row's 1322 and
// INT_ITEM_LEVEL_HEIHT. The slot table is reset too, so a caller that still has live nodes must go
// on to ReloadLevelItemUI, as both such callers do.
void LevelMap::Init_MapContentSize() {
    const int L = ShownLevels();
    const int pages = L / 27, rest = L % 27;
    float H = kContentBaseHeight + static_cast<float>(pages * INT_MAP_PAGE_HEIGHT);
    if (rest > 0) H += kTemplate[rest - 1][1] + INT_ITEM_LEVEL_HEIHT;
    if (plat::RectTransform* c = m_URTrans_MapContent.Get()) c->SetSizeDelta({kContentWidth, H});
    if (plat::RectTransform* lock = m_URTrans_ChapterLock.Get()) {
        // The lock stands just above the last shown level.
        lock->SetAnchoredPosition({0, -620});
        PlayState(lock->gameObject()->GetComponent<plat::Animator>(), "LockAllNormal");
    }
    if (plat::RectTransform* yun = m_URTrans_Yun.Get()) {
        yun->SetAnchoredPosition({0, 357});
        PlayState(yun->gameObject()->GetComponent<plat::Animator>(), "CloudNormal");
    }
    m_Int_MaxCount = L;
    m_List_LevelItemPos.clear();
    m_List_LevelItemIndex.clear();
    const int all = LevelManager::PlusLevel(LevelType::Theme, GlobalInt(Global_Key::Theme_Count), -1);
    for (int i = 0; i < all && i < m_Int_MaxCount; ++i) {
        // Level index 30 falls on the second page in row 3, so it gets x 112 and y 761 plus one
        // page height and INT_DEFAULT_HEIGHT.
        const auto& p = kTemplate[i % 27];
        m_List_LevelItemPos.push_back(
            {p[0], p[1] + static_cast<float>((i / 27) * INT_MAP_PAGE_HEIGHT + INT_DEFAULT_HEIGHT)});
        m_List_LevelItemIndex.push_back(INT_DEFAULT_ITEM_LEVEL_INDEX);
    }
}

// Puts piece k in band k, counted from the bottom, and notes that band. Scrolling compares against
// these notes to decide which pieces to move, so they must match the positions set here.
void LevelMap::Init_MapBackground() {
    m_List_MapBackgroundIndex.clear();
    const float H = ContentHeight();
    for (size_t k = 0; k < m_Array_MapBackground.size(); ++k) {
        if (plat::RectTransform* piece = m_Array_MapBackground[k].Get())
            piece->SetAnchoredPosition(
                {0, INT_DEFAULT_HEIGHT - H + kPieceHeight * static_cast<float>(k + 1)});
        m_List_MapBackgroundIndex.push_back(static_cast<int>(k));
    }
}

// Gives the offset that centres a level in the view. With content 5000 and view 1800, a level at y
// 1000 gives 3100, while one at 200 gives 3900 and is held at 3200, the bottom. The inner max
// keeps the upper limit from falling below 0 when the content is shorter than the view, which
// std::clamp does not allow.
float LevelMap::GetMapContentYByLevel(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= m_List_LevelItemPos.size()) return 0;
    const float H = ContentHeight(), V = ViewHeight();
    const float y = H - m_List_LevelItemPos[static_cast<size_t>(level)].y - V / 2;
    return std::clamp(y, 0.0f, std::max(0.0f, H - V));
}

// Tests a level against the view with 180 units added at both ends, so nodes exist shortly before
// they scroll in. With content 5000, view 1800 and offset 3200, y from -180 to 1980 passes. The
// index is not checked here and must have a position.
bool LevelMap::Visible(int i) const {
    const float H = ContentHeight(), V = ViewHeight(), a = Offset();
    const float y = m_List_LevelItemPos[static_cast<size_t>(i)].y;
    return y >= H - a - V - 180 && y <= H - a + 180;
}

plat::Vector3 LevelMap::GearRotation(int i) const {
    plat::RectTransform* g = m_Array_LockGearRTrans[static_cast<size_t>(i)].Get();
    return g ? g->transform()->localEulerAngles() : plat::Vector3{};
}

// Goes from level to slot to node and gives null for a level that is out of range or has no node
// at present. Callers should ask again after a scroll or reload, since slots shift and nodes go
// back to the pool.
LevelMapItemPool* LevelMap::LiveNode(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_List_LevelItemIndex.size()) return nullptr;
    const int slot = m_List_LevelItemIndex[static_cast<size_t>(i)];
    return slot >= 0 && static_cast<size_t>(slot) < m_List_LevelScript.size()
               ? m_List_LevelScript[static_cast<size_t>(slot)]
               : nullptr;
}

void LevelMap::EventFunc_MapContentPosChange() {
    m_InScrollNotice = true;
    float a = Offset();
    if (a < kOverscroll) {
        a = kOverscroll;
        SetOffset(a);
    }
    if (m_Array_LockGearRTrans.size() == 4) {
        // A negative offset means the map is pulled past its top, and the gears turn with the
        // pull: at -60 the angles are 30, -30, -30 and -20.
        if (a < 0) {
            const float r[4] = {-a / 2, a / 2, a / 2, a / 3};
            for (int k = 0; k < 4; ++k)
                if (plat::RectTransform* g = m_Array_LockGearRTrans[static_cast<size_t>(k)].Get())
                    g->transform()->SetLocalEulerAngles({0, 0, r[k]});
        } else if (plat::RectTransform* g = m_Array_LockGearRTrans[0].Get()) {
            if (g->transform()->localEulerAngles().z != 0) g->transform()->SetLocalEulerAngles({0, 0, 0});
        }
    }
    const float H = ContentHeight(), V = ViewHeight();
    const int n = static_cast<int>(m_Array_MapBackground.size());
    // The bands that the view touches, with one more below. Near the bottom of the map first can
    // be negative.
    const int first = static_cast<int>(std::floor((H - a - V - INT_DEFAULT_HEIGHT) / kPieceHeight)) - 1;
    const int last = static_cast<int>(std::floor((H - a - INT_DEFAULT_HEIGHT) / kPieceHeight));
    if (n > 0)
        for (int b = first; b <= last; ++b) {
            // The double remainder keeps the slot positive: with 3 pieces, band -1 uses piece 2. A
            // piece moves only when its noted band differs, so small scrolls leave the background
            // alone. Bands n apart share a piece, so there must be at least as many pieces as
            // bands in this range.
            const int s = ((b % n) + n) % n;
            if (m_List_MapBackgroundIndex.size() == static_cast<size_t>(n) &&
                m_List_MapBackgroundIndex[static_cast<size_t>(s)] != b) {
                m_List_MapBackgroundIndex[static_cast<size_t>(s)] = b;
                if (plat::RectTransform* piece = m_Array_MapBackground[static_cast<size_t>(s)].Get())
                    piece->SetAnchoredPosition(
                        {0, INT_DEFAULT_HEIGHT - H + kPieceHeight * static_cast<float>(b + 1)});
            }
        }
    // Goes backwards because erasing an entry shifts only those after it, which have already been
    // handled. A node without an item counts as level -1 and is released. Removing slot 2 of five
    // turns slots 3 and 4 into 2 and 3, and the table has to follow or LiveNode would return the
    // wrong node.
    for (int k = static_cast<int>(m_List_LevelScript.size()) - 1; k >= 0; --k) {
        LevelMapItemPool* node = m_List_LevelScript[static_cast<size_t>(k)];
        const int level = node && node->mapItem ? node->mapItem->m_Int_LevelIndex : -1;
        if (level >= 0 && level < static_cast<int>(m_List_LevelItemPos.size()) && Visible(level)) continue;
        ObjectPool<LevelMapItemPool>::Release(node);
        m_List_LevelScript.erase(m_List_LevelScript.begin() + k);
        if (level >= 0 && static_cast<size_t>(level) < m_List_LevelItemIndex.size())
            m_List_LevelItemIndex[static_cast<size_t>(level)] = INT_DEFAULT_ITEM_LEVEL_INDEX;
        // Slots above the removed one move down by one.
        for (int& slot : m_List_LevelItemIndex)
            if (slot > k) --slot;
    }
    // Skips the pages below the view by taking one full set of n background pieces as one page:
    // with 4 pieces and first at 9, the scan starts at level index 54.
    const int start = first >= 0 && n > 0 ? (first / n) * 27 : 0;
    bool seen = false;
    for (int i = start; i < static_cast<int>(m_List_LevelItemPos.size()); ++i) {
        if (!Visible(i)) {
            // Positions rise with the level, so the first one out of view after a visible one ends
            // the scan.
            if (seen) break;
            continue;
        }
        seen = true;
        if (m_List_LevelItemIndex[static_cast<size_t>(i)] == INT_DEFAULT_ITEM_LEVEL_INDEX) CreateLevelItem(i);
    }
    m_InScrollNotice = false;
}

// Takes a node from the pool, places it and records its slot, then chooses its look from its place
// relative to m_Int_CurLevel. The level must have no node yet, or the older node would lose its
// entry in the table.
void LevelMap::CreateLevelItem(int i) {
    plat::RectTransform* content = m_URTrans_MapContent.Get();
    if (!content) return;
    LevelMapItemPool* node = ObjectPool<LevelMapItemPool>::Get();
    LevelMapItem* item = node ? node->mapItem : nullptr;
    plat::GameObject* go = node ? node->GetGameObjectRaw() : nullptr;
    if (!item || !go) return;
    go->transform()->SetParent(content->transform(), false);
    const plat::Vector2 p = m_List_LevelItemPos[static_cast<size_t>(i)];
    // Subtracting half the content height turns a position counted from the bottom into one
    // counted from the middle.
    if (auto* r = go->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition({p.x, p.y - ContentHeight() / 2});
    item->SetIndexText(i);
    m_List_LevelScript.push_back(node);
    m_List_LevelItemIndex[static_cast<size_t>(i)] = static_cast<int>(m_List_LevelScript.size()) - 1;
    go->transform()->SetSiblingIndex(6);
    // GetThemeAndIndex is given the level number counted from 1, hence i + 1. A level without a
    // config is shown locked with difficulty 0.
    auto [theme, index] = LevelManager::GetThemeAndIndex(i + 1);
    LevelInfo* info = LevelManager::Instance().GetThemeLevelConfig(theme, index);
    if (!info) {
        item->Init(LevelMapItem::E_Type::Lock, 0);
        return;
    }
    if (i == m_Int_CurLevel) {
        const int levelCount = LevelCount();
        // With every level passed, the last one is shown as Unlock instead of Select: 100 levels,
        // pass level 101 and current index 99.
        const bool lastPassed =
            LevelManager::CurrentPlusPassLevel() > levelCount && levelCount == m_Int_CurLevel + 1;
        item->Init(lastPassed ? LevelMapItem::E_Type::Unlock : LevelMapItem::E_Type::Select,
                   info->difficulty);
        // The selection effect and the head portrait are placed again whenever the current level's
        // node is created, as the content height behind its position may have changed.
        const plat::Vector3 at = go->transform()->localPosition();
        if (plat::GameObject* fx = m_UGObj_SelectLevelEffect.Get()) fx->transform()->SetLocalPosition(at);
        if (plat::GameObject* head = m_UGObj_HeadPortrait.Get())
            head->transform()->SetLocalPosition({at.x, at.y + kHeadOffset, 0});
        return;
    }
    item->Init(i > m_Int_CurLevel ? LevelMapItem::E_Type::Lock : LevelMapItem::E_Type::Unlock,
               info->difficulty);
}

// The node list and the slot table are cleared together, so no level keeps a slot that points at a
// released node.
void LevelMap::ReleaseAll() {
    for (LevelMapItemPool* n : m_List_LevelScript) ObjectPool<LevelMapItemPool>::Release(n);
    m_List_LevelScript.clear();
    std::fill(m_List_LevelItemIndex.begin(), m_List_LevelItemIndex.end(), INT_DEFAULT_ITEM_LEVEL_INDEX);
}

// The scroll method leaves live nodes as they were drawn, so a change of the current level or of
// the content height needs this full rebuild.
void LevelMap::ReloadLevelItemUI() {
    ReleaseAll();
    for (int i = 0; i < static_cast<int>(m_List_LevelItemPos.size()); ++i)
        if (Visible(i)) CreateLevelItem(i);
}

// Only drops the nodes and marks the layout as stale; the map stays without nodes until Init or a
// scroll creates them.
void LevelMap::OnRefreshMainWindow(const EventType::RefreshMainWindow&) {
    m_Bool_IsInit = false;
    ReleaseAll();
}

void LevelMap::SetChapterEffectActive(bool isActive) {
    plat::GameObject* fx = m_ChestLevelEffect.Get();
    if (!fx) return;
    fx->SetActive(isActive);
    if (isActive) PlayState(m_TextAnimator.Get(), "LevelMapNum_An");
}

bool LevelMap::HasNewThemeAnimation() {
    return PlayerDataMgr::Instance()->MainPanelCurTheme < LevelManager::CurrentTheme();
}

// Moves the displayed theme forward. If the displayed theme is ahead of the player's real one, the
// data is inconsistent, so it is logged and left unchanged.
void LevelMap::DetectIsUnlockNewTheme(int lastId, int curId) {
    if (curId < lastId) {
        Log::E("数据 MainPanelCurTheme 大于LevelManager.Instance.CurrentTheme  ,数据错误，请检查");
        return;
    }
    if (curId != lastId) PlayerDataMgr::Instance()->MainPanelCurTheme = LevelManager::CurrentTheme();
}

// Chooses how to show progress since the last layout. A new theme plays the lock and cloud scene
// and then the level step; otherwise the level step runs only if the refresh flag is set and the
// mark is behind. When the mark is already right, or all levels are passed, the button text is
// refreshed without animation.
void LevelMap::IsUnlockNewTheme() {
    const int lastId = PlayerDataMgr::Instance()->MainPanelCurTheme;
    const int curId = LevelManager::CurrentTheme();
    const int pass = LevelManager::CurrentPlusPassLevel();
    LevelMapItemPool* old = LiveNode(m_Int_CurLevel);
    if (HasNewThemeAnimation()) {
        // The mask stays on across both sequences; PlayUnlockNewLevelAnimation lifts it when the
        // head portrait arrives, or at once if the next node is not live.
        Mask(true);
        SetOffset(GetMapContentYByLevel(m_Int_CurLevel));
        EventFunc_MapContentPosChange();
        m_Sequence.Kill();
        m_Sequence
            .Do([this] {
                if (plat::RectTransform* lock = m_URTrans_ChapterLock.Get())
                    PlayState(lock->gameObject()->GetComponent<plat::Animator>(), "LockAllIdle");
                SoundManager::PlayAudioEffect("ChapterUnlock");
            })
            .Wait(1.0f)
            .Do([this, lastId, curId] {
                if (plat::RectTransform* yun = m_URTrans_Yun.Get()) {
                    plat::Animator* a = yun->gameObject()->GetComponent<plat::Animator>();
                    PlayState(a, "CloudOut");
                }
                // The theme moves on as the clouds finish parting.
                DetectIsUnlockNewTheme(lastId, curId);
            })
            .Wait(0.8f)
            .Do([this, lastId] {
                const int p = LevelManager::CurrentPlusPassLevel();
                m_Int_CurLevel = p - 1;
                const float oldH = ContentHeight();
                Init_MapContentSize();
                Init_MapBackground();
                // The mark goes to the level before the new one, so that the closing animation has
                // a step to make.
                m_Int_CurLevel = std::max(0, p - 2);
                // The content grows at the top while levels count from the bottom, so adding the
                // growth keeps the same levels in view: from height 5000 to 9000, offset 1000
                // becomes 5000.
                SetOffset(Offset() + (ContentHeight() - oldH));
                ReloadLevelItemUI();
                LevelMapItemPool* prev = LiveNode(m_Int_CurLevel);
                if (prev && prev->mapItem) prev->mapItem->SetType(LevelMapItem::E_Type::Unlock);
                const int count = LevelManager::PlusLevel(LevelType::Theme, lastId + 2, -1);
                // The pop-in has its own sequence because PlayUnlockNewLevelAnimation, its last
                // step, kills and refills m_Sequence.
                m_PopIn.Kill();
                int scheduled = 0;
                // Hides the new levels that have a node. With p 31 and count 60 the loop covers
                // indices 30 to 59, but it stops at the first level outside the visible band.
                for (int i = 0; i < count - p + 1; ++i) {
                    LevelMapItemPool* n = LiveNode(p + i - 1);
                    if (!n || !n->GetGameObjectRaw()) break;
                    n->GetGameObjectRaw()->SetActive(false);
                    ++scheduled;
                }
                for (int i = 0; i < scheduled; ++i) {
                    const int level = p + i - 1;
                    // The step keeps the level number and looks the node up when it runs, because
                    // the node may have been released by then.
                    m_PopIn.Do([this, level] {
                        if (LevelMapItemPool* n = LiveNode(level))
                            if (plat::GameObject* go = n->GetGameObjectRaw()) {
                                go->SetActive(true);
                                PlayState(go->GetComponent<plat::Animator>(), "Item_Map_LevelIn");
                            }
                    });
                    m_PopIn.Wait(0.1f);
                }
                // Six nodes take 0.6 seconds to appear, and a further 0.3 seconds pass before the
                // level step. With none scheduled the step follows directly.
                m_PopIn.Wait(static_cast<float>(scheduled) * 0.05f).Do([this] {
                    PlayUnlockNewLevelAnimation(LiveNode(m_Int_CurLevel));
                });
                m_PopIn.Play();
            });
        m_Sequence.Play();
        return;
    }
    if (!Global::isRefreshLevelBtn) return;
    const int levelCount = LevelCount();
    // The last level has been passed and there is no next one to move to, so its node only changes
    // to Unlock.
    if (pass > levelCount && levelCount == m_Int_CurLevel + 1) {
        if (old && old->mapItem) old->mapItem->SetType(LevelMapItem::E_Type::Unlock);
        RefreshLevelText();
        return;
    }
    if (pass > levelCount) return;
    if (pass == m_Int_CurLevel + 1) {
        RefreshLevelText();
        return;
    }
    Mask(true);
    PlayUnlockNewLevelAnimation(old);
}

// Moves the mark from the current level to the next. After 0.5 seconds the two nodes change state;
// 0.5 seconds later the map scrolls and the head portrait travels for 0.4 seconds. m_Int_CurLevel
// advances only when the portrait arrives, so the steps use the copy taken in cur.
void LevelMap::PlayUnlockNewLevelAnimation(LevelMapItemPool* oldNode) {
    SetTitle();
    const int cur = m_Int_CurLevel;
    LevelMapItemPool* newNode = LiveNode(cur + 1);
    // A node scrolled out of the band: the mark moves on without the animation.
    if (!newNode || !newNode->mapItem) {
        if (oldNode && oldNode->mapItem) oldNode->mapItem->SetType(LevelMapItem::E_Type::Unlock);
        m_Int_CurLevel = LevelManager::CurrentPlusPassLevel() - 1;
        RefreshLevelText();
        SetOffset(GetMapContentYByLevel(m_Int_CurLevel));
        ReloadLevelItemUI();
        Mask(false);
        return;
    }
    // The steps run after waits, so they hold handles and test them instead of keeping raw
    // pointers to objects that may be gone.
    plat::Handle<plat::GameObject> oldGo = plat::MakeHandle(oldNode ? oldNode->GetGameObjectRaw() : nullptr);
    plat::Handle<plat::GameObject> newGo = plat::MakeHandle(newNode->GetGameObjectRaw());
    if (plat::GameObject* fx = m_UGObj_SelectLevelEffect.Get()) fx->SetActive(false);
    const plat::Vector3 at = newNode->GetGameObjectRaw()->transform()->localPosition();
    if (plat::GameObject* change = m_LevelChangeEffect.Get()) {
        change->transform()->SetLocalPosition(at);
        change->SetActive(true);
    }
    SoundManager::PlayAudioEffect("NewLevel");
    m_Sequence.Kill();
    m_Sequence.Wait(0.5f)
        .Do([oldGo, newGo] {
            if (plat::GameObject* g = oldGo.Get())
                if (auto* it = g->GetComponent<LevelMapItem>()) it->SetType(LevelMapItem::E_Type::Unlock);
            if (plat::GameObject* g = newGo.Get())
                if (auto* it = g->GetComponent<LevelMapItem>()) it->SetType(LevelMapItem::E_Type::Select);
        })
        .Wait(0.5f)
        .Do([this, cur, at] {
            if (plat::GameObject* change = m_LevelChangeEffect.Get()) change->SetActive(false);
            if (plat::RectTransform* c = m_URTrans_MapContent.Get())
                plat::Tween::AnchorPosY(c, GetMapContentYByLevel(cur + 1), 0.4f).SetEase(plat::Ease::OutQuad);
            RefreshLevelText();
            plat::GameObject* head = m_UGObj_HeadPortrait.Get();
            if (!head) return;
            plat::Tween::LocalMove(head->transform(), {at.x, at.y + kHeadOffset, 0}, 0.4f)
                .SetEase(plat::Ease::Linear)
                .OnComplete([this, at] {
                    // The selection effect was hidden at the start and reappears only here, at the
                    // new node, so it is not seen at the old place while the portrait moves.
                    if (plat::GameObject* fx = m_UGObj_SelectLevelEffect.Get()) {
                        fx->transform()->SetLocalPosition(at);
                        fx->SetActive(true);
                    }
                    m_Int_CurLevel = LevelManager::CurrentPlusPassLevel() - 1;
                    Mask(false);
                });
        });
    m_Sequence.Play();
}
