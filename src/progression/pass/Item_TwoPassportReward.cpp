/*
 * Drives one level row of the pass: the number badge, the row's background and the free and
 * premium cells at its sides. SetId fills all of it from the row id and the current level, without
 * animation; other methods can then change badge and background with tweens, and a tap on the
 * badge shows a tip for a row not yet passed.
 */
#include "progression/pass/Item_TwoPassportReward.h"

#include <string>

#include "app/TreasureDataMgr.h"
#include "core/UtilsString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/pass/Item_PassportReward.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
const char* kReached = "Assets/Arts/Textures/Single/BattlePass/badge_reached.png";
const char* kAhead = "Assets/Arts/Textures/Single/BattlePass/badge_ahead.png";
const plat::Color kPlain{0.45f, 0.3f, 0.6f, 1};
const plat::Color kHighlight{0.75f, 0.5f, 0.95f, 1};

template <typename T>
plat::Handle<T> Child(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    return plat::MakeHandle(c ? c->gameObject()->GetComponent<T>() : nullptr);
}
// Adds the reward component where the child has none, so null means that the child itself is
// missing.
Item_PassportReward* Cell(plat::Transform* t, const char* path) {
    plat::Transform* c = t->Find(path);
    if (!c) return nullptr;
    auto* cell = c->gameObject()->GetComponent<Item_PassportReward>();
    return cell ? cell : c->gameObject()->AddComponent<Item_PassportReward>();
}
}  // namespace

void Item_TwoPassportReward::Awake() {
    Bind();
}

void Item_TwoPassportReward::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    backgroundImg = Child<plat::Image>(t, "Background");
    indexBackgroundImg = Child<plat::Image>(t, "Index");
    otherIndexBackgroundImg = Child<plat::Image>(t, "Index/OtherIndex");
    indexTMP = Child<plat::Text>(t, "Index/Text");
    leftReward = plat::MakeHandle(Cell(t, "Left"));
    rightReward = plat::MakeHandle(Cell(t, "Right"));
    if (auto b = Child<plat::Button>(t, "Index"); b.Get())
        b->onClick().AddListener([this] { OnClick_Index(); });
}

void Item_TwoPassportReward::SetId(int rowId) {
    // SetId may run before Awake, and the handles below would still be empty.
    Bind();
    id = rowId;
    // The label is one less than the id, so row 1 reads 0.
    if (plat::Text* text = indexTMP.Get()) text->SetText(std::to_string(rowId - 1));
    const int curLevel = TreasureDataMgr::Instance()->curLevel;
    // Strictly below: at level 5, row 4 has the reached badge, while row 5 is highlighted but
    // still has the badge for rows ahead.
    if (plat::Image* badge = indexBackgroundImg.Get()) badge->SetSprite(rowId < curLevel ? kReached : kAhead);
    if (Item_PassportReward* l = leftReward.Get()) l->Initialize(rowId, false);
    if (Item_PassportReward* r = rightReward.Get()) r->Initialize(rowId, true);
    if (rowId == curLevel)
        SelectBackground(false);
    else
        NoSelectBackground(false);
}

// Fades a second badge in over the first for half a second. The callback then hides it and sets
// the reached sprite beneath in one go, so the old badge doesn't flash up.
void Item_TwoPassportReward::PlayIndexBackgroundChange() {
    plat::Image* over = otherIndexBackgroundImg.Get();
    if (!over) return;
    over->gameObject()->SetActive(true);
    over->SetColor({1, 1, 1, 0});
    plat::Handle<Item_TwoPassportReward> self = plat::MakeHandle(this);
    plat::Tween::Fade(over, 1.0f, 0.5f).OnComplete([self] {
        Item_TwoPassportReward* row = self.Get();
        if (!row) return;
        if (plat::Image* o = row->otherIndexBackgroundImg.Get()) o->gameObject()->SetActive(false);
        if (plat::Image* badge = row->indexBackgroundImg.Get()) badge->SetSprite(kReached);
    });
}

void Item_TwoPassportReward::NoSelectBackground(bool isAnim) {
    m_Selected = false;
    plat::Image* bg = backgroundImg.Get();
    if (!bg) return;
    if (!isAnim) {
        bg->SetColor(kPlain);
        return;
    }
    plat::Tween::ColorTo(bg, kPlain, 0.5f).SetEase(plat::Ease::InCubic);
}

void Item_TwoPassportReward::SelectBackground(bool isAnim) {
    m_Selected = true;
    plat::Image* bg = backgroundImg.Get();
    if (!bg) return;
    if (!isAnim) {
        bg->SetColor(kHighlight);
        return;
    }
    // Starts from the plain colour whatever is showing, so the highlight has its full fade.
    bg->SetColor(kPlain);
    plat::Tween::ColorTo(bg, kHighlight, 0.5f).SetEase(plat::Ease::OutCubic);
}

void Item_TwoPassportReward::OnClick_Index() {
    // Passed rows have nothing to explain; the current row still gets the tip.
    if (id < TreasureDataMgr::Instance()->curLevel) return;
    UIRoot* root = UIRoot::Instance();
    plat::Text* text = indexTMP.Get();
    if (!root || !text) return;
    plat::Transform* parent = text->transform()->parent();
    root->ShowTips(UtilsString::LanguageText(Language_Key::GoldMap_UnlockStage),
                   text->transform()->position(), {0, 85}, -50,
                   static_cast<int>(PublicLableTips::E_Color::Blur), parent ? parent->gameObject() : nullptr);
}
