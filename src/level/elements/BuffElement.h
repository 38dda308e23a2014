#pragma once
// The active buffs of one player's level, at most one per BuffType, counted down in logic
// frames while playing; every change is announced with BuffChanged.
#include <array>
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
    bool HasBuff(BuffType type) const { return Active(type) != nullptr; }
    bool HasBuff(int id) const;
    void Release();

    std::vector<std::unique_ptr<Buff>> m_Buffs;

private:
    static constexpr size_t kKnownTypes = static_cast<size_t>(BuffType::BossSilent) + 1;
    // The active buff of a kind, nullptr when there is none. The tracks and the shooter ask for
    // their speed buffs many times a frame, so the known kinds sit in an array.
    Buff* Active(BuffType type) const {
        const auto i = static_cast<size_t>(static_cast<unsigned>(type));
        if (i < kKnownTypes) return m_ByType[i];
        auto it = m_OtherTypes.find(type);
        return it == m_OtherTypes.end() ? nullptr : it->second;
    }
    // The slot of a kind, made for one that a table names beyond the known ones.
    Buff*& Slot(BuffType type);
    std::array<Buff*, kKnownTypes> m_ByType{};
    std::map<BuffType, Buff*> m_OtherTypes;
};
