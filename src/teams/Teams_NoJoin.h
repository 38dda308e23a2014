#pragma once
// The team page's view for a player without a team: the join and create tabs, one shown at a
// time, each with its own tab button.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class JoinTeam;
namespace plat {
class GameObject;
class Image;
}  // namespace plat

class Teams_NoJoin final : public plat::Component {
public:
    static constexpr const char* kTabOff = "Assets/Arts/Textures/UI/Teams/tab_off.png";
    static constexpr const char* kTabOn = "Assets/Arts/Textures/UI/Teams/tab_on.png";

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Build();
    // 0 the join tab, 1 the create tab.
    void OnClick(int index);
    int selected() const { return m_Selected; }
    plat::GameObject* joinTeam() const { return m_Join.Get(); }
    plat::GameObject* createTeam() const { return m_Create.Get(); }
    JoinTeam* joinTeamTab() const { return m_JoinTeam.Get(); }
    // The join tab back on its recommended list, asked afresh.
    void ShowTopTeams();

private:
    bool m_Built = false;
    int m_Selected = -1;
    plat::Handle<plat::Image> backgroundBtnImgs[2];
    plat::Handle<plat::GameObject> m_Join, m_Create;
    plat::Handle<JoinTeam> m_JoinTeam;
};
