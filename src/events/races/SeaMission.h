#pragma once
// The sailing race window's content: a boat per group member rising from the start line to the
// finish, each with its player under it, the place tags and chests of the first places, and the
// time left. Boats that moved since the last showing sail from their old count; a finished race
// reports its end and pays a place among the first three its chest.
#include <map>
#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class SeaMission_Boat;
class SeaMisson_Player;
namespace plat {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class SeaMission final : public plat::Component {
public:
    plat::Handle<plat::Text> desTMP, timeTMP;
    plat::Handle<plat::Transform> boatStartPointRTrans, boatNearEndPointRTrans, boatEndPointRTrans;
    std::vector<plat::Handle<plat::RectTransform>> chests, tags;
    std::vector<plat::Handle<SeaMission_Boat>> boats;
    std::vector<plat::Handle<SeaMisson_Player>> players;
    plat::Handle<plat::GameObject> closeBtnGObj;
    std::vector<plat::Handle<plat::RectTransform>> chestIconRTrans;

    void Bind();
    void OnOpen();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);
    void OnClick_Close();
    void OnClick_Chest(int index);
    void OnClick_ChestByTag(int index);
    void OnClick_Help();
    // The place of each boat in this opening (boat index to place), for the finish callbacks.
    const std::map<int, int>& BoatPlaces() const { return m_Places; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void BoatFinished(int boat);
    void ShowGift(int index, plat::GameObject* at);

    std::map<int, int> m_Places;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
};
