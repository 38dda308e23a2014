/*
 * Drives a vertical strip of theme tiles by moving one content rect, whose anchored y equals a
 * tile's center when that tile is at rest. Awake collects the tiles, works out their rest
 * positions and hooks the scroll's start and end callbacks. A drag begins from the current tile's
 * rest position, fades the tiles while it lasts, and ends in SnapTarget and a glide. The unlock
 * event runs a chain of timers and a tween instead, with input masked from its first step to its
 * last. themeId names the tile that is shown or being glided to.
 */
#include "home/map/MainSandTablePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/PlayerDataMgr.h"
#include "app/configs/ThemeConfig.h"
#include "core/TimerManager.h"
#include "fx/SoundManager.h"
#include "home/map/MapItem.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui/CanvasMask.h"
#include "ui/QV_SuperimpositionScroll.h"
#include "ui/UIRoot.h"

namespace {
// The last tile's next rest position lies one tile gap further on.
constexpr float kTileGap = 1300;
}  // namespace

void MainSandTablePanel::Awake() {
    WantUpdate(true);
    m_OnUnlock = TypeEventSystem::Register<EventType::OpenUnLockChapterAnimation>(
        this, &MainSandTablePanel::OnOpenUnLockChapterAnimation);
    // This is the theme last shown, which may lag behind the player's current one. InitData
    // compares each tile with it, so a newly reached theme still starts out locked and its unlock
    // can be played.
    themeId = PlayerDataMgr::Instance()->MainPanelCurTheme;
    inPages.clear();
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("center/Content"))
        contentRTrans = plat::MakeHandle(c->gameObject()->GetComponent<plat::RectTransform>());
    plat::Transform* holder = t->Find("center/Content");
    auto child = [holder](const std::string& name) -> plat::Transform* {
        if (holder)
            for (plat::Transform* c : holder->children())
                if (c->gameObject()->name() == name) return c;
        return nullptr;
    };
    // Tile names count from 1 and themes from 0, so SandTableItem01 is theme 0. The loop ends at
    // the first missing number, and tiles after a gap are not picked up.
    for (int n = 1;; ++n) {
        plat::Transform* tile = child("SandTableItem0" + std::to_string(n));
        if (!tile) break;
        MapItem* item = tile->gameObject()->GetComponent<MapItem>();
        if (!item) item = tile->gameObject()->AddComponent<MapItem>();
        // A tile rests in view when the content's anchored y is minus its height on the content.
        if (auto* r = tile->gameObject()->GetComponent<plat::RectTransform>())
            item->center = -r->anchoredPosition().y;
        item->InitData(n - 1, themeId);
        inPages.push_back(plat::MakeHandle(item));
    }
    // This needs a second pass because a tile's nextCenter is the center of the tile after it,
    // which is not known until that one has been read. A last tile resting at -2600 gets -3900.
    for (size_t i = 0; i < inPages.size(); ++i)
        if (MapItem* m = inPages[i].Get()) {
            MapItem* next = i + 1 < inPages.size() ? inPages[i + 1].Get() : nullptr;
            m->nextCenter = next ? next->center : m->center - kTileGap;
        }
    if (plat::Transform* e = t->Find("unlockEffect")) unlockEffectGo = plat::MakeHandle(e->gameObject());
    if (plat::Transform* e = t->Find("GetImgTick")) m_GetImgTick = plat::MakeHandle(e->gameObject());
    if (plat::Transform* center = t->Find("center")) {
        auto* scroll = center->gameObject()->GetComponent<QV_SuperimpositionScroll>();
        if (!scroll) scroll = center->gameObject()->AddComponent<QV_SuperimpositionScroll>();
        scroll->elasticity = 0.1f;
        scroll->horizontal = false;
        scroll->vertical = true;
        scroll->content = contentRTrans;
        scroll->startMoveFunc = [this] { OnStartMoveFunc(); };
        scroll->moveEndFunc = [this](float time) { OnMoveEndFunc(time); };
        m_PanelTrans = plat::MakeHandle(scroll);
    }
    // The clamp has to wait until the tiles are counted. With no tiles the upper bound is held at
    // 0, which keeps the range valid, and Tile(0) then returns null.
    themeId = std::clamp(themeId, 0, std::max(0, static_cast<int>(inPages.size()) - 1));
    if (QV_SuperimpositionScroll* s = m_PanelTrans.Get()) s->StopMovement();
    // The content rests on a theme when its anchored y equals that tile's rest position.
    if (MapItem* tile = Tile(themeId)) {
        SetAllAlpha(tile->center);
        SetContentY(tile->center);
    }
}

MapItem* MainSandTablePanel::Tile(int i) const {
    return i >= 0 && static_cast<size_t>(i) < inPages.size() ? inPages[static_cast<size_t>(i)].Get()
                                                             : nullptr;
}

float MainSandTablePanel::ContentY() const {
    plat::RectTransform* c = contentRTrans.Get();
    return c ? c->anchoredPosition().y : 0;
}
void MainSandTablePanel::SetContentY(float y) {
    if (plat::RectTransform* c = contentRTrans.Get()) c->SetAnchoredPosition({c->anchoredPosition().x, y});
}

void MainSandTablePanel::SetAllAlpha(float y) {
    for (auto& h : inPages)
        if (MapItem* m = h.Get()) m->SetAlpha(y);
}

void MainSandTablePanel::Update(float) {
    QV_SuperimpositionScroll* s = m_PanelTrans.Get();
    // The fade follows the finger only; glides set the alphas they need themselves.
    if (s && (s->GetTouchBegin() || s->isDragging())) SetAllAlpha(ContentY());
}

void MainSandTablePanel::OnStartMoveFunc() {
    // The outer page scroll appears after this strip wakes; look it up at the first touch.
    if (QV_SuperimpositionScroll* s = m_PanelTrans.Get()) {
        if (!s->parentScroll.Get()) s->FindParentScroll();
        s->StopMovement();
    }
    if (plat::RectTransform* c = contentRTrans.Get()) plat::Tweens::Kill(c);
    // Jumping to the rest position gives each drag the same starting point, even when it
    // interrupts a glide, so SnapTarget can measure the distance from the tile's center.
    if (MapItem* tile = Tile(themeId)) SetContentY(tile->center);
}

// Centers fall as the theme number rises, so a content y above the current center means an earlier
// theme. Positions past either end return the end tile before any other rule applies.
int MainSandTablePanel::SnapTarget(float posY, float time) const {
    const int last = static_cast<int>(inPages.size()) - 1;
    if (last < 0) return 0;
    if (posY >= Tile(0)->center) return 0;
    if (posY <= Tile(last)->center) return last;
    const float c = Tile(themeId) ? Tile(themeId)->center : 0;
    const float d = std::fabs(posY - c);
    int target = themeId;
    // A release within 0.3 s moves one theme however short the drag, and a slower one needs more
    // than 200 units. With theme 1 at -1300 and a further theme below -1600, a release at -1450
    // stays on 1 after 0.5 s but goes to 2 after 0.2 s; -1600 goes to 2 either way.
    if ((time < 0.3f && posY != c) || (d > 200 && d < 1100)) {
        target = posY > c ? themeId - 1 : themeId + 1;
    } else if (d >= 1100) {
        // After a slow, long drag the first tile whose range holds the position decides between
        // itself and its successor. If none does, the current theme stays.
        for (const auto& h : inPages)
            if (MapItem* m = h.Get(); m && m->isRange(posY)) {
                target = m->GetTheme(posY);
                break;
            }
    }
    return std::clamp(target, 0, last);
}

void MainSandTablePanel::OnMoveEndFunc(float time) {
    if (plat::RectTransform* c = contentRTrans.Get()) plat::Tweens::Kill(c);
    if (QV_SuperimpositionScroll* s = m_PanelTrans.Get()) s->StopMovement();
    const int target = SnapTarget(ContentY(), time);
    // Set before the glide starts, so that a touch during it makes OnStartMoveFunc settle on the
    // new tile and not the old one.
    themeId = target;
    MapItem* tile = Tile(target);
    if (!tile) return;
    SetAllAlpha(tile->center);
    if (plat::RectTransform* c = contentRTrans.Get())
        plat::Tween::AnchorPosY(c, tile->center, 0.45f).SetEase(plat::Ease::OutExpo);
}

void MainSandTablePanel::MoveToTheme(int target, float duration) {
    plat::Tweens::KillById("MoveSandTable");
    themeId = target;
    MapItem* tile = Tile(target);
    if (!tile) return;
    // The tile after the target has to be shown before the glide. With tiles 1300 apart it was
    // 2600 away from the previous theme and so at alpha 0; measured from the target's rest
    // position it gets 1.
    if (MapItem* next = Tile(target + 1)) next->SetAlpha(tile->center);
    plat::RectTransform* c = contentRTrans.Get();
    if (!c) return;
    // The tween and timer callbacks hold a handle, not this, and check it again at each step
    // because the panel may be gone by then.
    plat::Handle<MainSandTablePanel> self = plat::MakeHandle(this);
    plat::Tween::AnchorPos(c, {0, tile->center}, duration)
        .SetEase(plat::Ease::OutExpo)
        .SetId("MoveSandTable")
        .OnComplete([self, target] {
            MainSandTablePanel* p = self.Get();
            MapItem* m = p ? p->Tile(target) : nullptr;
            if (m) m->SetAlpha(m->center);
            if (!p) return;
            const int cur = LevelManager::CurrentTheme();
            if (MapItem* t = p->Tile(cur)) t->HideLockIcon();
            SoundManager::PlayAudioEffect("ChapterUnlock");
            if (plat::GameObject* fx = p->unlockEffectGo.Get()) fx->SetActive(true);
            // The unlock animation has no skeleton here: its effect shows for its length.
            p->m_Step2 = TimerManager::Instance().Delay(800, [self, cur] {
                MainSandTablePanel* q = self.Get();
                if (!q) return;
                if (MapItem* t = q->Tile(cur)) t->HideLock();
                // Completed forced the old tile to full alpha; this returns it to the fade for its
                // distance, 0.4 for an unlocked tile 1300 away.
                if (MapItem* t = q->Tile(cur - 1)) t->SetAlpha(q->ContentY());
                if (plat::GameObject* fx = q->unlockEffectGo.Get()) fx->SetActive(false);
                // Lowers the mask raised in OnOpenUnLockChapterAnimation. The steps add up to
                // about 2.9 s: 1.1 s for the tick, 1 s of glide and 0.8 s of effect.
                UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
            });
        });
}

void MainSandTablePanel::OnOpenUnLockChapterAnimation(const EventType::OpenUnLockChapterAnimation&) {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    const int lastId = player->MainPanelCurTheme;
    const int curId = LevelManager::CurrentTheme();
    if (lastId < curId) {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
        // Stored before the animation runs, so a second event finds lastId equal to curId and does
        // not start it again.
        player->MainPanelCurTheme = curId;
        if (MapItem* t = Tile(curId - 1)) t->Completed();
        plat::Handle<MainSandTablePanel> self = plat::MakeHandle(this);
        m_Step1 = TimerManager::Instance().Delay(1100, [self, curId] {
            MainSandTablePanel* p = self.Get();
            if (!p) return;
            if (plat::GameObject* tick = p->m_GetImgTick.Get()) tick->SetActive(false);
            p->MoveToTheme(curId, 1.0f);
        });
    }
    const int rows = static_cast<int>(ThemeConfig::Instance().dataArray.size());
    // Handles running out of themes: with 5 rows this can hold from theme 4 on, once there is no
    // level left to play. The flag limits it to one run, and MapItem::InitData reads the same flag
    // to show the last theme as done.
    if (curId + 1 >= rows && !LevelManager::Instance().IsHaveLevel(curId, LevelManager::CurrentPassLevel()) &&
        !player->isHaveNotNewTheme) {
        player->isHaveNotNewTheme = true;
        const auto& row = ThemeConfig::Instance().dataArray;
        if (curId >= 0 && curId < rows &&
            LevelManager::CurrentPassLevel() >= row[static_cast<size_t>(curId)].maxLevel)
            if (MapItem* t = Tile(curId)) t->Completed();
    }
}
