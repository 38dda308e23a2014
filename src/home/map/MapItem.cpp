/*
 * Shows one theme as locked, open or done, and fades it by its distance from the strip's position.
 * Awake gathers the child objects, and InitData, which relies on them, sets the resting look
 * without animation. Completed, HideLockIcon and HideLock then play the changes when a theme is
 * finished or unlocked. No state flag is kept: the lock object's active state means locked, and
 * the overlay's alpha means done, so whatever changes these visuals also changes which taps are
 * accepted.
 */
#include "home/map/MapItem.h"

#include <cmath>

#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/ThemeConfig.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/ChapterPanel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr plat::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr plat::Color kWhite{1, 1, 1, 1};
}  // namespace

void MapItem::Awake() {
    plat::Transform* t = transform();
    // A missing child gives an empty handle, and the methods below test each handle before use, so
    // a tile may lack some parts.
    auto go = [&](const char* path) {
        plat::Transform* c = t->Find(path);
        return plat::MakeHandle(c ? c->gameObject() : nullptr);
    };
    auto img = [&](const char* path) {
        plat::Transform* c = t->Find(path);
        return plat::MakeHandle(c ? c->gameObject()->GetComponent<plat::Image>() : nullptr);
    };
    m_LockObj = go("lock");
    m_UnLockObj = go("unlock");
    m_Lockimg = go("lock/lock_icon");
    m_Completedbingo = go("unlock/bingo");
    // The same object as m_Lockimg, held here as an Image for the colour fade; the other handle
    // serves to hide it and to place the tip.
    m_LockImg = img("lock/lock_icon");
    m_LockImgs.clear();
    if (plat::Transform* covers = t->Find("lock/covers"))
        for (plat::Transform* c : covers->children())
            m_LockImgs.push_back(plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>()));
    stone.clear();
    if (plat::Transform* stones = t->Find("stones"))
        for (plat::Transform* c : stones->children())
            stone.push_back(plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>()));
    // The water layer is optional: looked for among the tile's own children.
    for (plat::Transform* c : t->children())
        if (c->gameObject()->name() == "water")
            water = plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>());
    if (plat::Transform* c = t->Find("unlock/complete"))
        canvasGroup = plat::MakeHandle(c->gameObject()->GetComponent<plat::CanvasGroup>());
    m_CanvasGroup = plat::MakeHandle(gameObject()->GetComponent<plat::CanvasGroup>());
    if (plat::Transform* b = t->Find("unlock/enter_btn"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClickEnterBtn(); });
    if (plat::Transform* b = t->Find("lock/lock_btn"))
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClickLockBtn(); });
}

// Stays true during the unlock animation until HideLock's last step turns the lock object off. A
// tile without a lock object counts as unlocked.
bool MapItem::IsLocked() const {
    plat::GameObject* lock = m_LockObj.Get();
    return lock && lock->activeSelf();
}

float MapItem::OverlayAlpha() const {
    plat::CanvasGroup* g = canvasGroup.Get();
    return g ? g->alpha : 0;
}
float MapItem::OwnAlpha() const {
    plat::CanvasGroup* g = m_CanvasGroup.Get();
    return g ? g->alpha : 1;
}

// Picks the nearer of this tile's center and the next one's, with a tie going to this tile. For
// centers -1300 and -2600, -1900 gives this theme and -2000 the next. The last tile can return a
// theme past the end, which SnapTarget clamps.
int MapItem::GetTheme(float posY) const {
    return std::fabs(posY - nextCenter) < std::fabs(posY - center) ? m_themeId + 1 : m_themeId;
}

// The flag works opposite to its name: isGray true gives the stones their full colour, and false
// greys them. isalpha turns the change to full colour into a 0.3 s tween and has no effect when
// greying.
void MapItem::StoneGray(bool isGray, bool isalpha) {
    for (auto& h : stone)
        if (plat::Image* s = h.Get()) {
            if (!isGray)
                s->SetColor(kGrey);
            else if (isalpha)
                plat::Tween::ColorTo(s, kWhite, 0.3f);
            else
                s->SetColor(kWhite);
        }
    if (plat::Image* w = water.Get()) {
        if (isGray && isalpha)
            plat::Tween::ColorTo(w, {1, 1, 1, 0.8f}, 0.3f);
        else
            w->SetColor(isGray ? plat::Color{1, 1, 1, 0.8f} : plat::Color{1, 1, 1, 0.48039216f});
    }
}

// preId is the last shown theme. With preId 2, tiles 0 and 1 are done, 2 is open and 3 is locked.
void MapItem::InitData(int themdId, int preId) {
    m_themeId = themdId;
    plat::CanvasGroup* overlay = canvasGroup.Get();
    if (themdId > preId) {
        if (overlay) overlay->alpha = 0;
        if (plat::GameObject* l = m_LockObj.Get()) l->SetActive(true);
        if (plat::GameObject* u = m_UnLockObj.Get()) u->SetActive(false);
        StoneGray(false, false);
        return;
    }
    if (plat::GameObject* l = m_LockObj.Get()) l->SetActive(false);
    if (plat::GameObject* u = m_UnLockObj.Get()) u->SetActive(true);
    StoneGray(true, false);
    bool done = themdId < preId;
    // The theme equal to preId has no later theme to prove it finished, so it counts as done only
    // when the no-more-themes flag is set and the passed level has reached the row's maxLevel.
    if (themdId == preId && PlayerDataMgr::Instance()->isHaveNotNewTheme) {
        const auto& rows = ThemeConfig::Instance().dataArray;
        done = themdId >= 0 && static_cast<size_t>(themdId) < rows.size() &&
               LevelManager::CurrentPassLevel() >= rows[static_cast<size_t>(themdId)].maxLevel;
    }
    if (overlay) overlay->alpha = done ? 1 : 0;
    if (plat::GameObject* tick = m_Completedbingo.Get()) {
        tick->SetActive(done);
        // The animator stays off so that the tick rests at the scale set here; Completed turns it
        // on.
        if (auto* a = tick->GetComponent<plat::Animator>()) a->SetEnabled(false);
        tick->transform()->SetLocalScale({0.5f, 0.5f, 1});
    }
}

// An unlocked tile is opaque within 100 units, then dims with distance: 0.8 at 350, 0.6 at 700 and
// a flat 0.4 beyond. A locked tile dims less, to about 0.85 at 350 and 0.7 from 700 on.
void MapItem::SetAlpha(float moveY) {
    const float d = std::fabs(moveY - center);
    float unlocked = d > 700 ? 0.4f : d < 100 ? 1.0f : 1 - 0.1f * d / 175;
    const bool locked = IsLocked();
    float value;
    if (d > 700 || !locked)
        value = locked ? 0.7f : unlocked;
    else
        value = d < 100 ? 1.0f : 1 - 0.1f * d / 233;
    // Tiles of later themes have lower centers and stay opaque, so only those already scrolled
    // past dim. Beyond 1600 units either kind is hidden.
    if (center < moveY) value = 1;
    if (plat::CanvasGroup* g = m_CanvasGroup.Get()) g->alpha = d > 1600 ? 0 : value;
}

void MapItem::OnClickEnterBtn() {
    // An overlay alpha above 0 marks a done theme, so the chapter panel opens for the open theme
    // only. The tap is refused as soon as Completed's fade leaves 0.
    if (OverlayAlpha() != 0 || IsLocked()) return;
    UIManager::Instance().OpenUI<ChapterPanel>();
}

void MapItem::OnClickLockBtn() {
    UIRoot* root = UIRoot::Ensure();
    plat::GameObject* icon = m_Lockimg.Get();
    if (!root || !icon) return;
    root->ShowTips(UtilsString::LanguageText(Language_Key::Home_TapLockChapter),
                   icon->transform()->position(), {0, 30}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), gameObject(), -1);
}

void MapItem::Completed() {
    if (plat::CanvasGroup* g = m_CanvasGroup.Get()) g->alpha = 1;
    if (plat::CanvasGroup* overlay = canvasGroup.Get()) {
        overlay->alpha = 0;
        plat::Tween::Fade(overlay, 1, 0.7f);
    }
    // The tick lands at 0.6 s, just before the 0.7 s overlay fade ends, and inside the 1.1 s the
    // panel waits before it glides on.
    m_TickTimer = TimerManager::Instance().Delay(600, [this] {
        SoundManager::PlayAudioEffect("Tick");
        if (plat::GameObject* tick = m_Completedbingo.Get()) {
            tick->SetActive(true);
            if (auto* a = tick->GetComponent<plat::Animator>()) {
                a->SetEnabled(true);
                a->Play("scale");
            }
        }
    });
}

void MapItem::HideLockIcon() {
    // Hides the icon only; its parent stays active, so IsLocked still holds until HideLock.
    if (plat::GameObject* icon = m_Lockimg.Get()) icon->SetActive(false);
}

void MapItem::HideLock() {
    // The unlocked side is switched on first so that it is already there as the lock fades away.
    if (plat::GameObject* u = m_UnLockObj.Get()) u->SetActive(true);
    const plat::Color gone{0.5f, 0.5f, 0.5f, 0};
    for (auto& h : m_LockImgs)
        if (plat::Image* i = h.Get()) plat::Tween::ColorTo(i, gone, 0.5f);
    auto finish = [this] {
        StoneGray(true, true);
        // From here IsLocked is false, which changes both the fade curve and the tap handling.
        if (plat::GameObject* l = m_LockObj.Get()) l->SetActive(false);
        if (SoundManager* sm = SoundManager::Instance())
            sm->PlayBgAndEnvMusic(LevelManager::CurrentTheme() == 15 ? "BGM_Xmas" : "BGM_Menu", "", 0);
    };
    if (plat::Image* main = m_LockImg.Get())
        plat::Tween::ColorTo(main, gone, 0.3f).OnComplete(finish);
    else
        finish();
}
