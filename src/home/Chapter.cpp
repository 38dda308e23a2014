/*
 * Turns a theme's chest thresholds into segments and builds the list rows from them. The chests
 * entries are running level counts: segment i reaches from the entry before it (0 for the first)
 * up to its own, and both GetProgress and UpdateUI walk them that way. The static helpers work
 * from their arguments, config tables and language texts alone, while UpdateUI depends on the
 * handles that Awake has found.
 */
#include "home/Chapter.h"

#include <algorithm>
#include <string>

#include "app/configs/GiftConfig.h"
#include "app/configs/ThemeConfig.h"
#include "core/UtilsString.h"
#include "home/Item_ChapterPanel.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// With chests {5, 12}, k = 7 is not below 5, so start becomes 5; 7 < 12 then gives x = 2, y = 7, z
// = 1. A k of 5 already opens segment 1 with x = 0, and 12 gives none. This relies on the entries
// rising.
std::optional<ChapterProgress> Chapter::GetProgress(int theme, int k) {
    const ThemeConfigData* row = ThemeConfig::GetData(theme);
    if (!row) return std::nullopt;
    int start = 0;
    for (size_t i = 0; i < row->chests.size(); ++i) {
        if (k < row->chests[i])
            return ChapterProgress{k - start, row->chests[i] - start, static_cast<int>(i)};
        start = row->chests[i];
    }
    return std::nullopt;
}

std::vector<int> Chapter::GetReards(int theme, int chestIndex) {
    const ThemeConfigData* row = ThemeConfig::GetData(theme);
    if (!row || row->chestGiftIds.empty() || chestIndex < 0) return {};
    // The empty list and the negative index are refused above, because size() - 1 and the cast to
    // size_t would both wrap to huge values. With three gift ids, chest 5 takes the one at index
    // 2.
    const size_t at = std::min(static_cast<size_t>(chestIndex), row->chestGiftIds.size() - 1);
    const GiftConfigData* gift = GiftConfig::GetData(row->chestGiftIds[at]);
    return gift ? gift->rewards : std::vector<int>{};
}

// Kind 30 gives the file 150.png.
std::string Chapter::ChestIconAddress(int chestIconId) {
    return "Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(chestIconId + 120) + ".png";
}

// The texts hold their number as a placeholder ("Chapter {0}", "Level {0}").
std::string Chapter::TitleText(int theme) {
    return UtilsString::LanguageText(Language_Key::Home_Chapter, theme + 1);
}

std::string Chapter::SubTitleText(int passed, int maxLevel) {
    return UtilsString::LanguageText(Language_Key::Home_level,
                                     std::to_string(passed) + "/" + std::to_string(maxLevel));
}

// Stops the list from scrolling past its end. Row 3 starts at 660, but with content 1100 high in a
// viewport of 800 the offset is held at 300.
float Chapter::FocusOffset(int focus, float contentHeight, float viewportHeight) {
    if (contentHeight <= viewportHeight) return 0;
    return std::min(static_cast<float>(focus) * kRowHeight, contentHeight - viewportHeight);
}

void Chapter::Awake() {
    auto find = [this](const char* path) {
        plat::Transform* t = gameObject()->transform()->Find(path);
        return t;
    };
    if (plat::Transform* t = find("title"))
        titleTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = find("subTitle"))
        subTitleTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    auto obj = [&](const char* path) {
        plat::Transform* t = find(path);
        return plat::MakeHandle(t ? t->gameObject() : nullptr);
    };
    viewport = obj("Scroll");
    content = obj("Scroll/Content");
    itemPrefab = obj("Scroll/Content/Item");
    // The template lies inside the content, so left active it would show as a row of its own.
    if (plat::GameObject* p = itemPrefab.Get()) p->SetActive(false);
}

void Chapter::UpdateUI(int theme) {
    const ThemeConfigData* row = ThemeConfig::GetData(theme);
    const int current = LevelManager::CurrentTheme();
    if (plat::Text* t = titleTMP.Get()) t->SetText(TitleText(current));
    const int maxLevel = row ? row->maxLevel : 0;
    const bool isCurrent = theme == current;
    // Levels passed are counted for the current theme only; another theme gets 0 here and all its
    // rows unstarted.
    const int p = isCurrent ? LevelManager::CurrentPassLevel() : 0;
    if (plat::Text* t = subTitleTMP.Get()) t->SetText(SubTitleText(p, maxLevel));
    m_Rows.clear();
    m_Focus = 0;
    plat::GameObject* prefab = itemPrefab.Get();
    plat::GameObject* parentGo = content.Get();
    plat::Transform* parent = parentGo ? parentGo->transform() : nullptr;
    if (!row || !prefab || !parent) return;
    bool focused = false;
    int start = 0;
    for (size_t i = 0; i < row->chests.size(); ++i) {
        const int end = row->chests[i];
        plat::GameObject* go = plat::GameObject::Instantiate(*prefab, parent);
        go->SetActive(true);
        auto* item = go->GetComponent<Item_ChapterPanel>();
        if (!item) item = go->AddComponent<Item_ChapterPanel>();
        const std::vector<int> rewards = GetReards(theme, static_cast<int>(i));
        // Rows past the end of the icon list repeat its last icon; kind 30 serves when the list is
        // empty.
        const int icon = i < row->chestIconId.size()
                             ? row->chestIconId[i]
                             : (row->chestIconId.empty() ? 30 : row->chestIconId.back());
        // With p = 7 and chests {5, 12, 20}, row 0 gets 5 of 5, row 1 gets 2 of 7 and the focus,
        // and row 2 gets 0 of 8. A p equal to the end counts as done. When every segment is done
        // no row takes the focus and m_Focus stays 0.
        if (isCurrent && p >= end) {
            item->Initialize(end - start, end - start, true, rewards, true, icon);
        } else if (isCurrent && !focused) {
            item->Initialize(p - start, end - start, true, rewards, false, icon);
            m_Focus = static_cast<int>(i);
            focused = true;
        } else {
            item->Initialize(0, end - start, false, rewards, false, icon);
        }
        // Half a row is added so that each row sits in the middle of its slot: -110, then -330.
        if (auto* r = go->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({0, -kRowHeight * (static_cast<float>(i) + 0.5f)});
        m_Rows.push_back(plat::MakeHandle(item));
        start = end;
    }
    auto* contentRect = parent->gameObject()->GetComponent<plat::RectTransform>();
    auto* viewRect = viewport.Get() ? viewport->GetComponent<plat::RectTransform>() : nullptr;
    if (contentRect && viewRect) {
        const float height = static_cast<float>(m_Rows.size()) * kRowHeight;
        contentRect->SetSizeDelta({contentRect->sizeDelta().x, height});
        contentRect->SetAnchoredPosition({0, FocusOffset(m_Focus, height, viewRect->rect().height)});
    }
}
