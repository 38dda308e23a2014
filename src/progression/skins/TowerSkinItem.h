#pragma once
// One cell of the collection page: a shooter skin's picture and state (worn, on trial, owned,
// locked until a level, or collecting fragments with a bar) and its "new" mark. A tap wears an
// owned skin, or opens the skin panel for a skin still being collected.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"

class TowerSkin;
class TowerSkinConfigData;

enum class TowerSkinType { Use = 0, Gather = 1, Buy = 2, Useable = 3, Lock = 4, Trial = 5 };

class TowerSkinItem final : public plat::ComponentT<TowerSkinItem> {
public:
    TowerSkinItem() = default;
    // A copy (a cloned template) starts without the original's registrations and timers.
    TowerSkinItem(const TowerSkinItem& o) : ComponentT(o) {}
    void InitData(const TowerSkinConfigData* row);
    void UpdateInfo();
    void AniUpdateInfo(int skinId);
    void OnClickTTowerBtn();
    TowerSkinType type() const { return m_type; }
    int SkinId() const { return m_Id; }
    // The state a skin's cell shows.
    static TowerSkinType StateOf(const TowerSkin& skin, const TowerSkinConfigData& row, int useSkin,
                                 bool trial);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemUpdate(const EventType::TowerSkinItemUpdate&) { UpdateInfo(); }
    void OnAnimatorUpdate(const EventType::TowerSkinItemAnimatorUpdate& e) { AniUpdateInfo(e.TowerSkinId); }
    void SetBar(float fill);
    int m_Id = -1;
    int m_Shown = 0;
    TowerSkinType m_type = TowerSkinType::Lock;
    TypeEventUnregister<EventType::TowerSkinItemUpdate> m_UpdateReg;
    TypeEventUnregister<EventType::TowerSkinItemAnimatorUpdate> m_AniReg;
};
