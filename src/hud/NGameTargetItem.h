#pragma once
// The target list of the level start and lose panels: one entry per target with its icon and a
// short text, or the titled wave row for a multiwave level.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
}
struct LevelInfo;
struct TargetInfo;
enum class LevelType : int;
class GameTarget_MultiwaveAndName;

class NGameTargetItem {
public:
    NGameTargetItem();
    ~NGameTargetItem();
    // Binds the list node; its child "item" (children "icon_img", "desc_text") is the entry template.
    void Bind(plat::GameObject* list);
    void InitData(LevelType levelType, int theme, const LevelInfo* levelInfo);
    // The icons-only form.
    void InitDataNoTMP(LevelType levelType, int theme, const LevelInfo* levelInfo);

    // What an entry shows for a target of a Theme or Event level.
    struct Entry {
        std::string icon;
        std::string text;
        float iconY = 45, textY = -35;
    };
    static Entry EntryFor(const TargetInfo& target, int pathStyle);
    static std::string TargetIconPath(int type, int subType, bool ghost = false);
    // The level type's own entry for the ranking-event challenges (empty icon for other types).
    static Entry ChallengeEntry(LevelType levelType);

    int ShownCount() const;
    plat::GameObject* Item(int i) const;
    const GameTarget_MultiwaveAndName* multiwaveAndName() const { return m_Multiwave.get(); }

private:
    plat::GameObject* UseItem(int i);
    plat::Handle<plat::GameObject> m_List, itemPrefab;
    std::vector<plat::Handle<plat::GameObject>> m_Items;
    std::unique_ptr<GameTarget_MultiwaveAndName> m_Multiwave;
};
