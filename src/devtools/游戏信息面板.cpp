/*
 * Fills a set of text lines with the figures of a level result, taking the current level's result
 * when none is passed. Bind finds the lines once by child name; from OnEnable to OnDisable a
 * per-second event calls UpdateUI again. Combo lines grow on demand by copying the first one, and
 * lines that are not needed are hidden and kept for later refreshes.
 */
#include "devtools/游戏信息面板.h"

#include <algorithm>
#include <string>

#include "core/Tool.h"
#include "level/GameData.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

namespace {
// Wraps only the number in a colour tag, so the caption keeps the text's own colour.
std::string Colored(const char* caption, const char* color, int value) {
    return std::string(caption) + ": <color=" + color + ">" + std::to_string(value) + "</color>";
}
constexpr const char* kRed = "#ff0000";
constexpr const char* kGreen = "#00ff00";
}  // namespace

void 游戏信息面板::Awake() {
    Bind();
}

void 游戏信息面板::Bind() {
    // Both Awake and OnEnable call this. A second pass would reset the combos list and lose track
    // of the copies already made.
    if (m_Bound) return;
    m_Bound = true;
    auto text = [this](const char* path) {
        plat::Transform* t = transform()->Find(path);
        return plat::MakeHandle(t ? t->gameObject()->GetComponent<plat::Text>() : nullptr);
    };
    时间 = text("时间");
    步数 = text("步数");
    清场 = text("清场");
    隔行消除 = text("隔行消除");
    能量球次数 = text("能量球次数");
    复活次数 = text("复活次数");
    Combo = text("Combo");
    不间断消除 = text("不间断消除");
    // The template itself serves as the first combo line, so copies are made only from the second
    // length on.
    combos = {Combo};
    不间断消除s = {不间断消除};
}

void 游戏信息面板::OnEnable() {
    Bind();
    // The subscription is renewed each time the panel is enabled, and UpdateUI then fills it
    // without waiting for the next second.
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &游戏信息面板::OnSecond);
    UpdateUI();
}

void 游戏信息面板::OnDisable() {
    m_OnSecond = {};
}

void 游戏信息面板::UpdateUI(const ResultElement* result) {
    if (!result && GameData::HasMyGameData()) result = GameData::MyGameData()->m_ResultElement.get();
    if (!result) return;
    auto set = [](const plat::Handle<plat::Text>& h, const std::string& s) {
        if (plat::Text* t = h.Get()) t->SetText(s);
    };
    // The fraction is cut off, so 179.9 shows as 179 in green and red starts at 180.
    const int seconds = static_cast<int>(result->playingTime);
    set(时间, Colored("时间", seconds >= 180 ? kRed : kGreen, seconds));
    set(步数, Colored("步数", kGreen, result->usedStep));
    set(清场, Colored("清场", kGreen, result->aceClearCount));
    set(隔行消除, Colored("隔行消除", kGreen, result->spaceClearCount));
    set(能量球次数, Colored("能量球", kGreen, result->energyCount));
    set(复活次数, Colored("复活", result->revivedCount > 1 ? kRed : kGreen, result->revivedCount));

    const auto& table = result->comboCountDict;
    // The table is ordered by key, so its last entry has the largest one.
    const int largest = table.empty() ? 0 : table.rbegin()->first;
    size_t used = 0;
    plat::Text* templ = Combo.Get();
    // Keys are shown one higher: a count stored under key 2 appears as ComboX3. Key 0 is not
    // shown, and missing keys take no line.
    for (int k = 1; k <= largest; ++k) {
        auto it = table.find(k);
        if (it == table.end()) continue;
        if (used >= combos.size()) {
            if (!templ) break;
            plat::GameObject* copy = plat::GameObject::Instantiate(*templ->gameObject(), templ->transform()->parent());
            combos.push_back(plat::MakeHandle(copy->GetComponent<plat::Text>()));
        }
        plat::Text* line = combos[used++].Get();
        if (!line) continue;
        line->SetText("ComboX" + std::to_string(k + 1) + ": <color=#00ff00>" + std::to_string(it->second) + "</color>");
        line->gameObject()->SetActive(true);
        // Moving each used line to the end in turn keeps the lines in ascending order.
        line->transform()->SetAsLastSibling();
    }
    // Lines left over from a longer table are hidden here.
    for (size_t i = used; i < combos.size(); ++i)
        if (plat::Text* t = combos[i].Get()) t->gameObject()->SetActive(false);
    // Nothing fills the uninterrupted-elimination table, so its lines stay hidden.
    for (auto& h : 不间断消除s)
        if (plat::Text* t = h.Get()) t->gameObject()->SetActive(false);
}
