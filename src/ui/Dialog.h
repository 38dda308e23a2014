#pragma once
// One speaking character of a story dialogue: its name plate, its typed-out sentence, the
// continue arrow and its enter, speak, listen and leave animations. Scene templates drive it;
// its parts are the children "Name", "Des" and "Arrow" of its object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routines.h"

namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

class Dialog final : public plat::ComponentT<Dialog> {
public:
    enum class State { Talk = 0, Listen = 1 };
    enum class TalkState { Animation = 0, Talking = 1, Idle = 2, Out = 3 };

    Dialog() = default;
    Dialog(const Dialog& o) : ComponentT(o), talkSpeed(o.talkSpeed), id(o.id) {}

    int talkSpeed = 60;  // characters per second
    int id = 0;          // role id: the name plate is the text of "Role_" + id

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override;

    void In(State state, int expressionId, const std::string& sentence = {});
    void Talk(const std::string& sentence, int expressionId);
    void Listen();
    void Out();
    void CompleteSay();

    TalkState talkState() const { return m_TalkState; }
    void SetTalkState(TalkState s) { m_TalkState = s; }
    State state() const { return m_State; }
    int SayIndex() const { return sayIndex; }
    // The sentence after `shown` characters: those, then the rest kept in place but invisible.
    static std::string TypedText(const std::string& sentence, int shown);
    // Characters one typing step adds: the frame's share at talkSpeed, at least one.
    static int StepCharacters(float deltaTime, int talkSpeed);

private:
    void Bind();
    void Say(const std::string& sentence);
    plat::Routine Typing(std::string sentence);
    plat::Routine After(float seconds, std::function<void()> fn);
    void Play(const char* state, float speed);
    void ShowArrow(bool on);

    plat::Handle<plat::Text> nameTMP, desTMP;
    plat::Handle<plat::GameObject> arrow;
    plat::Handle<plat::Animator> animator;
    State m_State = State::Talk;
    TalkState m_TalkState = TalkState::Idle;
    int sayIndex = 0;
    plat::RoutineHandle m_Typing;
};
