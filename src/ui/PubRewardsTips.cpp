/*
 * Turns a flat list of reward triples into a bubble of slots. InitData picks the row lengths,
 * sizes the container from them, places one slot per reward and then shifts the container sideways
 * to fit the screen; the static helpers hold that arithmetic and touch no object. Slots stay in
 * items and are reused by the next call. Update waits for a touch, hides the bubble and makes the
 * parent's button interactable again.
 */
#include "ui/PubRewardsTips.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Tool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "ui/PubRewards_Item.h"
#include "ui/PublicRewardsTips.h"
#include "ui/Res_0.h"
#include "ui/Res_1.h"

std::vector<int> PubRewardsTips::RowLengths(int n) {
    // The reward tip's rows, for at most eight rewards.
    return n > 8 ? std::vector<int>{} : PublicRewardsTips::RowsFor(n);
}

plat::Vector2 PubRewardsTips::ContainerSize(const std::vector<int>& rows) {
    // Five rewards give rows {3, 2}, so the container is 130 * 3 + 40 = 430 wide and 135 * 2 + 20
    // = 290 high.
    const int longest = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
    return {ItemWidth * static_cast<float>(longest) + WSpace,
            ItemHeight * static_cast<float>(rows.size()) + HSpace};
}

// Each row is centred on x = -w / 2: with w = 430 and g = 3 the slots stand at -345, -215 and -85.
// Row 0 has y = -77.5 and row 1 has y = -212.5.
plat::Vector2 PubRewardsTips::SlotPosition(float w, int r, int g, int j) {
    return {
        -w / 2 - ItemWidth * static_cast<float>(g) / 2 + ItemWidth * static_cast<float>(j) + ItemWidth / 2,
        -ItemHeight * static_cast<float>(r) - ItemHeight / 2 - HSpace / 2};
}

// With f = 100 and half = 215 the left edge is at -115, so the shift is 165 and brings it to 50.
// The left edge is tested first and wins when both sides overrun.
float PubRewardsTips::Shift(float f, float half, float screenWidth) {
    if (f - half < 50) return 50 - f + half;
    if (f + half > screenWidth - 50) return -(f + half - screenWidth + 50);
    return 0;
}

plat::GameObject* PubRewardsTips::Container() {
    plat::Transform* c = transform()->Find("container");
    return c ? c->gameObject() : gameObject();
}

void PubRewardsTips::InitData(const std::vector<int>& resInfo) {
    // The division drops an incomplete triple at the end of the list.
    const int n = static_cast<int>(resInfo.size() / 3);
    std::vector<int> rows = RowLengths(n);
    if (rows.empty()) {
        // No layout exists outside one to eight rewards: the first eight are laid out.
        Log::E("奖励提示只支持 1 到 8 个奖励，实际 ", n, " 个");
        // Nine rewards are cut to eight in rows {4, 4}. With none, the rows stay empty, no slot is
        // placed and the loop at the end hides the old ones.
        rows = RowLengths(std::clamp(n, 0, 8));
    }
    plat::GameObject* container = Container();
    const plat::Vector2 size = ContainerSize(rows);
    if (auto* r = container->GetComponent<plat::RectTransform>()) r->SetSizeDelta(size);
    size_t next = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (int j = 0; j < rows[r]; ++j, ++next) {
            // A slot whose object is gone is replaced at its own index, so items[next] keeps
            // matching reward next.
            if (items.size() <= next || !items[next]) {
                plat::GameObject* go = plat::GameObject::Create("item", container->transform());
                go->AddComponent<plat::RectTransform>()->SetSizeDelta({ItemWidth, ItemHeight});
                if (items.size() <= next)
                    items.push_back(plat::MakeHandle(go));
                else
                    items[next] = plat::MakeHandle(go);
            }
            plat::GameObject* go = items[next].Get();
            go->SetActive(true);
            go->GetComponent<plat::RectTransform>()->SetAnchoredPosition(
                SlotPosition(size.x, static_cast<int>(r), rows[r], j));
            go->transform()->SetLocalScale({0.75f, 0.75f, 1});
            const int type = resInfo[3 * next], timed = resInfo[3 * next + 1], count = resInfo[3 * next + 2];
            auto* slot = go->GetComponent<PubRewards_Item>();
            if (!slot) slot = go->AddComponent<PubRewards_Item>();
            slot->InitData(type, timed == 1 ? 1 : 0, count);
        }
    for (size_t i = next; i < items.size(); ++i)
        if (plat::GameObject* go = items[i].Get()) go->SetActive(false);
    // Keep the bubble on screen.
    if (auto* r = container->GetComponent<plat::RectTransform>()) {
        const plat::Vector3 p = transform()->position();
        // Measured in screen pixels, as the bubble's place on the screen is.
        const float k = plat::Canvas::scaleFactor() > 0 ? plat::Canvas::scaleFactor() : 1;
        const float f = plat::Canvas::CanvasToScreen({p.x, p.y}).x;
        // The half width is multiplied by k to reach pixels and the result divided by k to return
        // to canvas units: at k = 2 a shift of 165 pixels becomes 82.5.
        const float shift = Shift(f, size.x / 2 * k, static_cast<float>(plat::Screen::width())) / k;
        r->SetAnchoredPosition({shift, r->anchoredPosition().y});
    }
}

int PubRewardsTips::SlotsShown() const {
    int n = 0;
    for (const auto& h : items)
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) ++n;
    return n;
}

void PubRewardsTips::Update(float) {
    // The first touch that begins anywhere hides the bubble.
    if (!isUpdate) return;
    Tool::InputHandle(
        [this](plat::Vector2) {
            gameObject()->SetActive(false);
            if (plat::Transform* parent = transform()->parent())
                if (auto* b = parent->gameObject()->GetComponent<plat::Button>()) b->SetInteractable(true);
        },
        nullptr, nullptr);
}
