/*
 * Draws one skin cell from the player's record and the config row, and redraws it when either of
 * two global events arrives. InitData fixes the id, then UpdateInfo derives the state through
 * StateOf and switches the cell's child objects to match it. AniUpdateInfo counts from the number
 * last drawn up to the current one and ends in UpdateInfo, so the animated and the direct route
 * finish on the same picture. A tap acts on the state stored by the last UpdateInfo, not on a
 * fresh evaluation.
 */
#include "progression/skins/TowerSkinItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/configs/TowerSkinConfig.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/skins/TowerSkinUsePanel.h"
#include "ui/UIManager.h"

namespace {
constexpr float kBarWidth = 200;

// Null when the prefab has no child at this path; Show and SetText then do nothing, so a cell
// variant may omit parts.
plat::GameObject* Part(plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void Show(plat::Component* c, const char* path, bool on) {
    if (plat::GameObject* g = Part(c, path)) g->SetActive(on);
}
void SetText(plat::Component* c, const char* path, const std::string& s) {
    if (plat::GameObject* g = Part(c, path))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(s);
}
std::string Progress(int count, int need) {
    std::string s = std::to_string(count);
    s += "/";
    s += std::to_string(need);
    return s;
}
}  // namespace

// Both registrations pass this cell's own pointer, so they are kept in members and OnDestroy
// disposes of them together with the cell.
void TowerSkinItem::Awake() {
    m_UpdateReg =
        TypeEventSystem::Register<EventType::TowerSkinItemUpdate>(this, &TowerSkinItem::OnItemUpdate);
    m_AniReg = TypeEventSystem::Register<EventType::TowerSkinItemAnimatorUpdate>(
        this, &TowerSkinItem::OnAnimatorUpdate);
    if (auto* b = gameObject()->GetComponent<plat::Button>())
        b->onClick().AddListener([this] { OnClickTTowerBtn(); });
}

void TowerSkinItem::OnDestroy() {
    m_UpdateReg.Dispose();
    m_AniReg.Dispose();
}

// A null row leaves the cell as it was, with m_Id still -1 on a fresh one. The id must be set
// before UpdateInfo, which looks up record and row by it.
void TowerSkinItem::InitData(const TowerSkinConfigData* row) {
    if (!row) return;
    m_Id = row->id;
    if (plat::GameObject* g = Part(this, "icon"))
        if (auto* img = g->GetComponent<plat::Image>())
            img->SetSprite("Assets/Arts/Textures/UI/Collection/Tower_" + std::to_string(row->id) + ".png");
    UpdateInfo();
}

// The order of the tests is the rule: being worn outranks ownership, and ownership outranks the
// lock, so a bought skin doesn't show as locked. An unlocked, unbought skin with 4 of 10 fragments
// gives Gather; with 10 of 10 it gives Useable even though isBuy is false. Buy is not among the
// results.
TowerSkinType TowerSkinItem::StateOf(const TowerSkin& r, const TowerSkinConfigData& d, int useSkin,
                                     bool trial) {
    if (r.skinId == useSkin) return trial ? TowerSkinType::Trial : TowerSkinType::Use;
    if (r.isBuy) return TowerSkinType::Useable;
    if (!r.unLock) return TowerSkinType::Lock;
    if (r.debrisCount < d.debrisNum) return TowerSkinType::Gather;
    return TowerSkinType::Useable;
}

// The width is a share of kBarWidth and the height is kept: 0.7 gives 140, and 1.2 is clamped to
// the full 200.
void TowerSkinItem::SetBar(float fill) {
    if (plat::GameObject* g = Part(this, "Debris/Fill"))
        if (auto* r = g->GetComponent<plat::RectTransform>())
            r->SetSizeDelta({kBarWidth * std::clamp(fill, 0.0f, 1.0f), r->sizeDelta().y});
}

void TowerSkinItem::UpdateInfo() {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    TowerSkin* r = skins ? skins->GetTowerSkin(m_Id) : nullptr;
    if (!r || !d) return;
    m_type = StateOf(*r, *d, skins->useSkin, skins->TrialSkinIsUse(m_Id));
    const bool use = m_type == TowerSkinType::Use || m_type == TowerSkinType::Trial;
    Show(this, "TypeUse", use);
    Show(this, "TypeGather", m_type == TowerSkinType::Gather);
    Show(this, "Debris", m_type == TowerSkinType::Gather);
    Show(this, "TypeBuy", m_type == TowerSkinType::Buy);
    Show(this, "TypeUseable", m_type == TowerSkinType::Useable);
    Show(this, "TypeLock", m_type == TowerSkinType::Lock);
    // Locked skins show grey.
    const plat::Color tint =
        m_type == TowerSkinType::Lock ? plat::Color{0.45f, 0.45f, 0.45f, 1} : plat::Color{1, 1, 1, 1};
    for (const char* path : {"icon", "Debris/Fill"})
        if (plat::GameObject* g = Part(this, path))
            if (auto* img = g->GetComponent<plat::Image>()) img->SetColor(tint);
    Show(this, "New", r->OneUnLock);
    // Remembers the count on display as the starting point of the next AniUpdateInfo. A redraw
    // that runs before the animation event therefore leaves nothing to count up.
    m_Shown = r->debrisCount;
    SetText(this, "debrisCount", Progress(r->debrisCount, d->debrisNum));
    // A row that needs no fragments would divide by zero, so its bar is drawn empty.
    SetBar(d->debrisNum > 0 ? static_cast<float>(r->debrisCount) / static_cast<float>(d->debrisNum) : 0);
    SetText(this, "TypeLock/levelLockText",
            UtilsString::LanguageText(Language_Key::Difficulty_0) + " " + std::to_string(d->UnLockLevel));
}

// The event reaches all registered cells, so each one ignores ids other than its own.
void TowerSkinItem::AniUpdateInfo(int skinId) {
    if (skinId != m_Id) return;
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    TowerSkin* r = skins ? skins->GetTowerSkin(m_Id) : nullptr;
    if (!r || !d) return;
    const int a = m_Shown, c = r->debrisCount, need = d->debrisNum;
    plat::Sequence seq = plat::Sequence::Create();
    if (c > a) {
        // The whole count takes 0.4 seconds however many fragments came in: from 3 to 7 there are
        // four steps of 0.1 seconds. The c > a test also keeps this division away from zero.
        const float step = 0.4f / static_cast<float>(c - a);
        for (int v = a + 1; v <= c; ++v) {
            const float to = need > 0 ? std::min(static_cast<float>(v) / static_cast<float>(need), 1.0f) : 0;
            // v, need and to are copied because the callback runs after this method has returned.
            // m_Shown moves with each step, so an animation started midway continues from the
            // number on display.
            seq.AppendInterval(step).AppendCallback([this, v, need, to] {
                m_Shown = v;
                SetBar(to);
                SetText(this, "debrisCount", Progress(v, need));
            });
        }
    }
    // With no gain this is the sequence's sole step. It brings the state up to date as well, for
    // example from Gather to Useable once the last fragment is counted.
    seq.AppendCallback([this] { UpdateInfo(); }).SetTarget(transform());
}

void TowerSkinItem::OnClickTTowerBtn() {
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    TowerSkin* r = skins ? skins->GetTowerSkin(m_Id) : nullptr;
    const TowerSkinConfigData* d = TowerSkinConfig::GetData(m_Id);
    if (!r || !d) return;
    plat::GameObject* mark = Part(this, "New");
    // Whether the skin is new is read from the mark on display, which UpdateInfo sets from
    // OneUnLock.
    const bool isNew = mark && mark->activeSelf();
    if (m_type == TowerSkinType::Useable) {
        if (isNew) {
            r->OneUnLock = false;
            mark->SetActive(false);
            skins->RefreshRedPoint();
        }
        skins->useSkin = r->skinId;
        skins->Save();
        // Sent to all cells, not just this one: the skin worn until now must lose its worn state
        // too. It has to follow the change of useSkin, which UpdateInfo reads.
        TypeEventSystem::Send(EventType::TowerSkinItemUpdate{});
        return;
    }
    // Gather and Trial go on to the panel; a locked skin keeps its mark, since nothing below runs
    // for it.
    if (m_type == TowerSkinType::Use || m_type == TowerSkinType::Lock) return;
    if (isNew) {
        r->OneUnLock = false;
        mark->SetActive(false);
    }
    skins->RefreshRedPoint();
    skins->Save();
    UIManager::Instance().OpenUI<TowerSkinUsePanel>(std::make_shared<TowerSkinUsePanelData>(r->skinId));
}
