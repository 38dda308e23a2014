#pragma once
// The create tab of the no-team view: a name (letters, digits and spaces, at least three after
// cleaning), an optional description, a badge, a join mode and a minimum level; creating costs
// 100 coins, taken only once the guild service confirmed the new team.
#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class InputField;
}

class CreateTeam final : public plat::ComponentT<CreateTeam> {
public:
    static constexpr int kCost = 100;
    static constexpr const char* kAddress = "Assets/Arts/Prefabs/UI/Teams/CreateTeam.prefab";
    CreateTeam() = default;
    CreateTeam(const CreateTeam& o) : plat::ComponentT<CreateTeam>(o), levelCount(o.levelCount) {}

    bool isOpen = true;
    int levelCount = 0;
    int badgeId = 1;
    bool isCreatingTeam = false;
    plat::Handle<plat::InputField> teamNameIF, teamDesIF;

    // The answers of the bad-word filter (text -> contains bad words), kept by the team page.
    static std::unordered_map<std::string, bool>& badWordDict();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update(float) override;

    void OnClick_ChangeTeamType();
    void OnClick_AddLevelCount(bool isAdd);
    void OnClick_ChangeTeamIcon();
    void OnInputFieldValueChang(const std::string& inputInfo);
    void OnClick_CreateTeam();

    // The name as sent: one leading space removed, trailing spaces and runs of spaces cut.
    static std::string CleanName(std::string name);
    // Keeps only space, digits and Latin letters.
    static std::string FilterName(const std::string& text);
    // The minimum level step shared with the edit popup; true when it asked above the player's own.
    static bool StepLevel(int& levelCount, bool isAdd, int passedLevel);

private:
    void RefreshLabels();
    void StepCreation();
    void EndCreation();
    enum class Step { Idle, CheckName, WaitName, WaitDes, Send, Sent };
    Step m_Step = Step::Idle;
    std::string m_Name, m_Des;
    bool m_Bound = false;
    int m_FilterListener = 0;
};
