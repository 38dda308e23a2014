/*
 * Keeps the player's buffs in m_Buffs, which owns them, and a non-owning pointer to the current
 * buff of each type in a slot. Adding, removing and expiring must change both together, or a slot
 * would point at a buff already handed back to Buff::Release.
 */
#include "level/elements/BuffElement.h"

#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/elements/Buff.h"

BuffElement::BuffElement(GameData* playerData_) : BaseElement(playerData_) {
    // The known kinds have their slots from the start: granting and ending buffs during play
    // then never allocates.
    m_Buffs.reserve(8);
}

Buff*& BuffElement::Slot(BuffType type) {
    // A negative type becomes a huge unsigned value, so it goes to the map instead of indexing the
    // array.
    const auto i = static_cast<size_t>(static_cast<unsigned>(type));
    return i < kKnownTypes ? m_ByType[i] : m_OtherTypes[type];
}

// Defined here because destroying unique_ptr<Buff> needs the full Buff type, which the header only
// declares.
BuffElement::~BuffElement() = default;

void BuffElement::AddBuff(int id) {
    Log::I("添加buff：", id);
    std::unique_ptr<Buff> buff = Buff::Get();
    if (!buff->Init(playerData, this, id)) {
        Buff::Release(std::move(buff));
        return;
    }
    if (Buff* active = Active(buff->type)) {
        // Equal depth replaces: a new 2 ends an active 2, while a new 1 is dropped.
        if (buff->depth < active->depth) {
            Buff::Release(std::move(buff));
            return;
        }
        // Passing true keeps the removal silent, so a replacement sends one BuffChanged, below.
        RemoveBuff(active, true);
    }
    buff->OnEnter();
    BuffType type = buff->type;
    Slot(type) = buff.get();
    m_Buffs.push_back(std::move(buff));
    TypeEventSystem::Send(EventType::BuffChanged{type});
}

void BuffElement::RemoveBuff(Buff* buff, bool isAdd) {
    if (!buff) return;
    buff->OnExit();
    BuffType type = buff->type;
    if (Active(type) == buff) Slot(type) = nullptr;
    for (size_t i = 0; i < m_Buffs.size(); ++i) {
        if (m_Buffs[i].get() != buff) continue;
        // Ownership moves out before the erase, which would otherwise destroy the buff.
        std::unique_ptr<Buff> owned = std::move(m_Buffs[i]);
        m_Buffs.erase(m_Buffs.begin() + static_cast<std::ptrdiff_t>(i));
        if (!isAdd) TypeEventSystem::Send(EventType::BuffChanged{type});
        Buff::Release(std::move(owned));
        return;
    }
}

void BuffElement::RemoveBuffByType(BuffType type, bool isAdd) {
    if (Buff* active = Active(type)) RemoveBuff(active, isAdd);
}

void BuffElement::ClearPropBuff() {
    // Walking backwards keeps the indices still to visit valid after an erase.
    for (size_t i = m_Buffs.size(); i-- > 0;) {
        if (m_Buffs[i]->type != BuffType::BallSpeed) continue;
        std::unique_ptr<Buff> owned = std::move(m_Buffs[i]);
        m_Buffs.erase(m_Buffs.begin() + static_cast<std::ptrdiff_t>(i));
        Buff::Release(std::move(owned));
    }
    Slot(BuffType::BallSpeed) = nullptr;
}

void BuffElement::UpdateLogic() {
    // A buff that runs out removes itself; the next one then sits at the same index.
    for (size_t i = 0; i < m_Buffs.size();) {
        Buff* b = m_Buffs[i].get();
        b->Update();
        // Only addresses are compared, since b may already be gone.
        if (i < m_Buffs.size() && m_Buffs[i].get() == b) ++i;
    }
}

std::optional<int> BuffElement::BuffValue(BuffType type) const {
    const Buff* active = Active(type);
    if (!active) return std::nullopt;
    return active->value;
}

bool BuffElement::HasBuff(int id) const {
    for (const auto& b : m_Buffs)
        if (b->id == id) return true;
    return false;
}

void BuffElement::Release() {
    for (auto& b : m_Buffs) Buff::Release(std::move(b));
    m_Buffs.clear();
    m_ByType.fill(nullptr);
    for (auto& [type, buff] : m_OtherTypes) buff = nullptr;
}
