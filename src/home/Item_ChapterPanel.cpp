/*
 * Fills one chapter row from values handed in and keeps no state of its own besides the reward
 * list. Awake looks up the child objects once and holds them in handles, so it has to run before
 * Initialize can change anything visible. Later queries such as Locked and Done read the answer
 * back from those objects, and a chest tap opens the bubble with the stored rewards.
 */
#include "home/Item_ChapterPanel.h"

#include <algorithm>
#include <string>

#include "home/Chapter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIRoot.h"

namespace {
// Returns null for a missing child, and each use checks for that, so a row without some part still
// works.
plat::GameObject* ChildOf(plat::GameObject* go, const char* path) {
    plat::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void Item_ChapterPanel::Awake() {
    lockGObj = plat::MakeHandle(ChildOf(gameObject(), "lock"));
    bingoGObj = plat::MakeHandle(ChildOf(gameObject(), "bingo"));
    chestObj = plat::MakeHandle(ChildOf(gameObject(), "chest"));
    if (plat::GameObject* p = ChildOf(gameObject(), "progress/Text"))
        progressTMP = plat::MakeHandle(p->GetComponent<plat::Text>());
    if (plat::GameObject* b = ChildOf(gameObject(), "progress/bar"))
        progressRTrans = plat::MakeHandle(b->GetComponent<plat::RectTransform>());
    if (plat::GameObject* c = chestObj.Get()) {
        chestIconImg = plat::MakeHandle(c->GetComponent<plat::Image>());
        if (auto* btn = c->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClick_Chest(); });
    }
}

float Item_ChapterPanel::BarWidth(int cur, int max) {
    // A theme row without levels (max 0) would divide by zero: it shows an empty bar.
    if (max <= 0) return 0;
    // The cast comes before the division, since 3 / 10 in integers would be 0. 3 of 10 gives
    // 161.1, and 12 of 10 is held at the full 537.
    return std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f) * kBarWidth;
}

void Item_ChapterPanel::Initialize(int cur, int max, bool isLock, const std::vector<int>& rewards_,
                                   bool isRewrd, int chestIconId) {
    rewards = rewards_;
    if (plat::GameObject* l = lockGObj.Get()) l->SetActive(!isLock);
    // A row that is not open ignores cur: with 3 of 10 an open row shows "3/10", a covered one
    // "0/10" and an empty bar.
    const std::string text =
        isLock ? std::to_string(cur) + "/" + std::to_string(max) : "0/" + std::to_string(max);
    if (plat::Text* t = progressTMP.Get()) t->SetText(text);
    if (plat::RectTransform* r = progressRTrans.Get())
        r->SetSizeDelta({isLock ? BarWidth(cur, max) : 0, kBarHeight});
    if (plat::GameObject* b = bingoGObj.Get()) b->SetActive(isRewrd);
    if (plat::Image* img = chestIconImg.Get()) img->SetSprite(Chapter::ChestIconAddress(chestIconId));
}

// Reads the cover's own active flag, so a hidden parent panel does not change the answer. A row
// without a cover counts as not locked.
bool Item_ChapterPanel::Locked() const {
    plat::GameObject* l = lockGObj.Get();
    return l && l->activeSelf();
}

bool Item_ChapterPanel::Done() const {
    plat::GameObject* b = bingoGObj.Get();
    return b && b->activeSelf();
}

std::string Item_ChapterPanel::ProgressText() const {
    plat::Text* t = progressTMP.Get();
    return t ? t->text() : std::string();
}

float Item_ChapterPanel::BarWidthNow() const {
    plat::RectTransform* r = progressRTrans.Get();
    return r ? r->sizeDelta().x : 0;
}

void Item_ChapterPanel::OnClick_Chest() {
    UIRoot* root = UIRoot::Instance();
    plat::GameObject* chest = chestObj.Get();
    if (!root || !chest) return;
    // The reward bubble shows the chest's rewards by their icons and counts.
    root->ShowTips(rewards, chest->transform()->position(), {0, 70}, 0, 0, chest, 0);
}
