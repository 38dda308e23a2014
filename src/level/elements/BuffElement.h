#pragma once
// The active buffs of one player's level, at most one per BuffType, counted down in logic
// frames while playing; every change is announced with BuffChanged.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventEnums.h"
#include "level/elements/BaseElement.h"

class Buff;

class BuffElement final : public BaseElement {
public:
    explicit BuffElement(GameData* playerData);
    ~BuffElement() override;

    void AddBuff(int id);
    void RemoveBuff(Buff* buff, bool isAdd);
    void RemoveBuffByType(BuffType type, bool isAdd);
    void ClearPropBuff();
    void UpdateLogic();
    std::optional<int> BuffValue(BuffType type) const;
    bool HasBuff(BuffType type) const {
        auto it = m_BuffTypeDict.find(type);
        return it != m_BuffTypeDict.end() && it->second;
    }
    bool HasBuff(int id) const;
    void Release();

    std::vector<std::unique_ptr<Buff>> m_Buffs;
    // The buff of each type; a type whose buff ended keeps its entry with null, so adding a buff
    // in play allocates nothing once its type was seen.
    std::map<BuffType, Buff*> m_BuffTypeDict;
};
