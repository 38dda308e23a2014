#pragma once
// The chapter panel's list: one row per chest segment of a theme, with the segment's progress,
// and the chest-segment rule the home level card shares.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Text;
}  // namespace plat
class Item_ChapterPanel;

// x levels of a segment's y are done; z is the segment.
struct ChapterProgress {
    int x = 0, y = 0, z = 0;
    bool operator==(const ChapterProgress&) const = default;
};

class Chapter final : public plat::Component {
public:
    static constexpr float kRowHeight = 220;

    // The segment that 0-based level index k of the theme lies in; none at or past the last chest.
    static std::optional<ChapterProgress> GetProgress(int theme, int k);
    // The reward triples of chest i of the theme (the last gift id serves past the list).
    static std::vector<int> GetReards(int theme, int chestIndex);
    // The chest's asset kind icon: "Assets/Arts/Textures/Single/AssetIcon/" + (kind + 120).
    static std::string ChestIconAddress(int chestIconId);
    // The panel's title for a 0-based theme and its subtitle for a passed count of a theme.
    static std::string TitleText(int theme);
    static std::string SubTitleText(int passed, int maxLevel);
    // How far the list scrolls from its top to show row `focus`.
    static float FocusOffset(int focus, float contentHeight, float viewportHeight);

    void Awake() override;
    void UpdateUI(int theme);
    const std::vector<plat::Handle<Item_ChapterPanel>>& Rows() const { return m_Rows; }
    int Focus() const { return m_Focus; }

private:
    plat::Handle<plat::Text> titleTMP, subTitleTMP;
    plat::Handle<plat::GameObject> itemPrefab, content, viewport;
    std::vector<plat::Handle<Item_ChapterPanel>> m_Rows;
    int m_Focus = 0;
};
