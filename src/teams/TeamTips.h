#pragma once
// The member action bubble of the team information popup: make or demote a co-leader (president
// only) and kick (managers, not on other managers unless president). It is made once under the
// UI root and vanishes on a touch outside its buttons.
#include "guild/GuildProto.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class TeamTips final : public plat::ComponentT<TeamTips> {
public:
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/Teams/TeamTips.prefab";
    TeamTips() = default;
    TeamTips(const TeamTips& o) : plat::ComponentT<TeamTips>(o) {}

    // The bubble, made under the UI root on first use.
    static TeamTips& Instance();
    static TeamTips* Existing();

    gp::Player player;
    plat::Handle<plat::GameObject> row;

    void Awake() override;
    void Show(const gp::Player& member, plat::GameObject* fromRow, plat::Vector3 worldPosition,
              plat::Vector2 offset);
    void Hide();
    void OnClick_CoLeader();
    void OnClick_KickOut();
    // The buttons shown: [0] co-leader, [1] kick.
    bool ButtonShown(int i) const;
    void Update(float) override;

private:
    bool m_Bound = false;
    bool m_CanvasOn = true;
};
