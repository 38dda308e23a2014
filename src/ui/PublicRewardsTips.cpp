/*
 * Shows reward and count bubbles that share one way of closing. TipsBase places a bubble at a
 * world position, remembers the object it was shown for and handles the press and release that end
 * it. PublicRewardsTips first lays out its slots and add signs, drawing both from pools, and then
 * hands over to the base for placing. PubRewardsTips_1 has its own show method, which fills count
 * texts and fits the body to them, but shares the base's frame mark, clicked object and Update.
 */
#include "ui/PublicRewardsTips.h"

#include "platform/engine/Engine.h"

#include "app/widgets/AssetContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"
#include "ui/UtilsUI.h"

namespace {
// "x" and the count.
std::string Times(int count) {
    std::string s = "x";
    s += std::to_string(count);
    return s;
}
// Indexed by CountText; the order must match the counts array in PubRewardsTips_1::ShowByUGUI,
// since both are read with the same i.
constexpr const char* kCounts[] = {"Content/Coin", "Content/Passport", "Content/Star", "Content/Cup",
                                   "Content/Key"};
}  // namespace

// Looks up the body and the arrow together, again on each call while a handle is empty. Code that
// reads m_Arrow must therefore call this first, as ShowByUGUI does.
plat::RectTransform* TipsBase::Body() {
    if (!m_Content)
        m_Content =
            plat::MakeHandle(UtilsUI::GetComponent<plat::RectTransform>(transform(), "RewardsTips/Content"));
    if (!m_Arrow)
        m_Arrow = plat::MakeHandle(
            UtilsUI::GetComponent<plat::RectTransform>(transform(), "RewardsTips/Img_Arrow"));
    return m_Content.Get();
}

void TipsBase::Hide() {
    gameObject()->SetActive(false);
    clickedObj.Reset();
    if (auto* c = GetComponent<plat::Canvas>()) c->SetEnabled(false);
}

void TipsBase::Update(float) {
    // The press blanks the bubble and its release removes it; a quick tap brings both in one
    // frame, the press first.
    if (plat::Time::frameCount() == m_ShownFrame) return;
    auto* c = GetComponent<plat::Canvas>();
    if (plat::Input::GetMouseButtonDown(0) && c) c->SetEnabled(false);
    if (plat::Input::GetMouseButtonUp(0) && c && !c->enabled()) {
        gameObject()->SetActive(false);
        clickedObj.Reset();
    }
}

void TipsBase::ShowByUGUI(plat::Vector3 worldPosition, plat::Vector2 offset, float centerY, int,
                          plat::GameObject* clicked, int up) {
    // Showing again for the same object while the bubble is up changes nothing; a null clicked
    // does not count as a repeat.
    if (clicked && clickedObj.Get() == clicked && gameObject()->activeSelf()) return;
    m_ShownFrame = plat::Time::frameCount();
    gameObject()->SetActive(true);
    // Setting the position on each show gives PlaceBody a fresh base, since it adds the offset to
    // whatever position it finds.
    transform()->SetPosition(worldPosition);
    const plat::Vector2 p = PublicLableTips::RootPoint(worldPosition, offset);
    if (auto* c = GetComponent<plat::Canvas>()) c->SetEnabled(true);
    clickedObj = clicked ? clicked->handle() : plat::Handle<plat::GameObject>();
    plat::RectTransform* body = Body();
    if (!body) return;
    // An up of 1 forces the body above the point; with other values the point's height against
    // centerY decides.
    PublicLableTips::PlaceBody(body, m_Arrow ? m_Arrow->transform() : nullptr, GetComponent<plat::RectTransform>(),
                               p, offset, up == 1 || p.y < centerY, 21, -32, screenLeft, screenRight);
}

// The longer row comes first, so 7 gives {4, 3}. PubRewardsTips::RowLengths reads this table too
// for up to eight rewards, so a change here alters both bubbles.
std::vector<int> PublicRewardsTips::RowsFor(int n) {
    switch (n) {
        case 1:
        case 2:
        case 3:
        case 4:
            return {n};
        case 5:
            return {3, 2};
        case 6:
            return {3, 3};
        case 7:
            return {4, 3};
        case 8:
            return {4, 4};
        case 9:
            return {5, 4};
        default:
            return {};
    }
}

plat::Transform* PublicRewardsTips::Container() {
    if (!container) container = plat::MakeHandle(Body());
    plat::RectTransform* c = container.Get();
    return c ? c->transform() : nullptr;
}

// Reads only the cached handle, so the size is zero until Container() has bound it, which InitData
// does.
plat::Vector2 PublicRewardsTips::ContainerSize() const {
    plat::RectTransform* c = container.Get();
    return c ? c->sizeDelta() : plat::Vector2{};
}

plat::GameObject* PublicRewardsTips::TakeSlot() {
    // Pooled handles whose object is gone are dropped along the way. Once the pool is empty a new
    // slot is instantiated, and the caller must check that result for null.
    while (!itemPools.empty()) {
        plat::GameObject* go = itemPools.front().Get();
        itemPools.erase(itemPools.begin());
        if (go) {
            go->SetActive(true);
            return go;
        }
    }
    return plat::Addressables::InstantiateSync(kItemAddress, Container());
}

plat::GameObject* PublicRewardsTips::TakeSign() {
    while (!addIconPools.empty()) {
        plat::GameObject* go = addIconPools.front().Get();
        addIconPools.erase(addIconPools.begin());
        if (go) {
            go->SetActive(true);
            return go;
        }
    }
    // Signs are built in code, so unlike slots they need no prefab.
    plat::GameObject* sign = plat::GameObject::Create("AddIcon", Container());
    sign->AddComponent<plat::RectTransform>()->SetSizeDelta({40, 40});
    auto* t = sign->AddComponent<plat::Text>();
    t->SetText("+");
    // Keeps the sign from being a target for taps.
    t->raycastTarget = false;
    return sign;
}

bool PublicRewardsTips::InitData(const std::vector<int>& resInfo) {
    // Slots go back to the pool still active, and only those left over are switched off at the
    // end, so a reused slot is not turned off and on again. Signs are switched off at once and
    // TakeSign turns them back on.
    for (auto& h : items) itemPools.push_back(h);
    items.clear();
    for (auto& h : addIcons) {
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
        addIconPools.push_back(h);
    }
    addIcons.clear();
    std::vector<int> rows = RowsFor(static_cast<int>(resInfo.size() / 3));
    if (rows.empty() || !Container()) return false;
    int m = 0;
    for (int k : rows) m = std::max(m, k);
    float H = ItemHeight * static_cast<float>(rows.size()) + HSpace + 45;
    // A single reward gets the width of two, 180 * 2 + 40 = 400, while three in a row get 580. Two
    // rows give H = 130 * 2 + 20 + 45 = 325.
    container->SetSizeDelta({(m == 1 ? ItemWidth * 2 : ItemWidth * static_cast<float>(m)) + WSpace, H});
    size_t reward = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        int k = rows[i];
        for (int j = 0; j < k; ++j, ++reward) {
            plat::GameObject* slot = TakeSlot();
            if (!slot) return false;
            items.push_back(slot->handle());
            // Each row is centred on x = 0 by its own length, so a shorter second row sits in the
            // middle: three slots stand at -180, 0 and 180, two at -90 and 90.
            float x =
                ItemWidth * static_cast<float>(j) + ItemWidth / 2 - ItemWidth * static_cast<float>(k) / 2;
            // Counted down from the top edge of a centred body: with H = 325 the rows stand at y =
            // 70 and y = -60.
            float y = H / 2 - HSpace / 2 - ItemHeight * static_cast<float>(i) - ItemHeight / 2 - 17.5f;
            if (auto* r = slot->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({x, y});
            slot->transform()->SetLocalScale({0.75f, 0.75f, 1});
            // The slot shows the reward's icon with its count (a duration when the flag is 1).
            const int type = resInfo[reward * 3], timed = resInfo[reward * 3 + 1],
                      count = resInfo[reward * 3 + 2];
            auto* cell = slot->GetComponent<AssetContainer>();
            if (!cell) cell = slot->AddComponent<AssetContainer>();
            cell->Initialize(static_cast<AssetType>(type), timed == 1, count);
            if (auto* t = UtilsUI::GetComponent<plat::Text>(slot->transform(), "Count")) {
                t->SetText(Times(count));
                t->gameObject()->SetActive(false);
            }
            // A sign goes halfway to the next slot and none follows the last slot of a row, so
            // rows {3, 2} take 2 + 1 = 3 signs.
            if (k > 1 && j < k - 1) {
                plat::GameObject* sign = TakeSign();
                addIcons.push_back(sign->handle());
                if (auto* r = sign->GetComponent<plat::RectTransform>())
                    r->SetAnchoredPosition({x + ItemWidth / 2, y});
            }
        }
    }
    for (auto& h : itemPools)
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    return true;
}

void PublicRewardsTips::ShowByUGUI(const std::vector<int>& rewards, plat::Vector3 worldPosition,
                                   plat::Vector2 offset, float centerY, int e_Color,
                                   plat::GameObject* clicked, int up) {
    // The layout comes first because PlaceBody reads the body's width, which InitData sets. It
    // also runs on a repeat click, where the base then returns without moving the bubble.
    InitData(rewards);
    // The class name is needed: this class's own ShowByUGUI hides the base's overload.
    TipsBase::ShowByUGUI(worldPosition, offset, centerY, e_Color, clicked, up);
}

plat::Text* PubRewardsTips_1::CountText(int i) const {
    // The valid range is 0 to 4, the indexes of kCounts.
    if (i < 0 || i > 4) return nullptr;
    return UtilsUI::GetComponent<plat::Text>(transform(), kCounts[i]);
}

void PubRewardsTips_1::ShowByUGUI(int coinCount, int passportCount, int starCount, int cupCount, int keyCount,
                                  plat::GameObject* clicked) {
    // The base's show method is not called here, so the frame mark, clicked object and canvas are
    // set in this method, and the bubble stays where its object already is.
    if (clicked && clickedObj.Get() == clicked && gameObject()->activeSelf()) return;
    clickedObj = clicked ? clicked->handle() : plat::Handle<plat::GameObject>();
    m_ShownFrame = plat::Time::frameCount();
    gameObject()->SetActive(true);
    if (auto* c = GetComponent<plat::Canvas>()) c->SetEnabled(true);
    const int counts[] = {coinCount, passportCount, starCount, cupCount, keyCount};
    int shown = 0;
    float rows = 0;
    for (int i = 0; i < 5; ++i) {
        plat::Text* t = CountText(i);
        if (!t) continue;
        // Switched both ways on each show, so a row hidden for a zero count returns when the count
        // is positive again.
        t->gameObject()->SetActive(counts[i] > 0);
        if (counts[i] > 0) {
            t->SetText(i == 0 ? std::to_string(counts[i]) : Times(counts[i]));
            ++shown;
            // Only shown rows add their height: two rows of 40 give a body 80 + 30 = 110 high.
            // With no row shown the body keeps its size.
            if (auto* r = t->GetComponent<plat::RectTransform>()) rows += r->sizeDelta().y;
        }
    }
    // The body fits the shown rows (its layout stacks them from the top) with its margins.
    if (auto* body = UtilsUI::GetComponent<plat::RectTransform>(transform(), "Content"); body && shown > 0)
        body->SetSizeDelta({body->sizeDelta().x, rows + 30});
}
