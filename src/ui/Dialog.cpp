/*
 * Sequences a character's animations and types its sentence out over several frames. In and Talk
 * choose an animation and start delayed routines that lead to Say, which starts the typing
 * routine; that routine ends by showing the arrow and setting the talk state to Idle. State says
 * whether the character speaks or listens, while TalkState tells the driving code how far the
 * current line has got. Typing and CompleteSay communicate only through sayIndex.
 */
#include "ui/Dialog.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/UtilsString.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/font/FontLibrary.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

void Dialog::Deserialize(const nlohmann::json& j) {
    talkSpeed = plat::ReadInt(j, "talkSpeed", talkSpeed);
    id = plat::ReadInt(j, "id", id);
}

void Dialog::Awake() {
    animator = plat::MakeHandle(gameObject()->GetComponent<plat::Animator>());
}

void Dialog::Bind() {
    if (nameTMP && desTMP) return;
    if (plat::Transform* t = transform()->Find("Name"))
        nameTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = transform()->Find("Des"))
        desTMP = plat::MakeHandle(t->gameObject()->GetComponent<plat::Text>());
    if (plat::Transform* t = transform()->Find("Arrow")) arrow = plat::MakeHandle(t->gameObject());
}

void Dialog::Play(const char* state, float speed) {
    if (plat::Animator* a = animator.Get()) {
        a->Play(state, 0, 0);
        a->speed = speed;
    }
}

void Dialog::ShowArrow(bool on) {
    if (plat::GameObject* a = arrow.Get()) a->SetActive(on);
}

// The callable is taken by value because it must live in the coroutine's frame until the wait is
// over; a reference to the caller's temporary would dangle by then.
plat::Routine Dialog::After(float seconds, std::function<void()> fn) {
    co_await plat::WaitSeconds(seconds);
    fn();
}

void Dialog::In(State s, int, const std::string& sentence) {
    Bind();
    m_State = s;
    if (plat::Text* t = nameTMP.Get())
        t->SetText(UtilsString::LanguageText(std::string_view("Role_" + std::to_string(id))));
    if (s == State::Listen) {
        // Speed 0 holds the entry at its start until the routine below releases it after 0.5 s. A
        // listener has nothing to type, so it counts as Idle at once.
        Play("In_Black", 0);
        m_TalkState = TalkState::Idle;
        plat::Routines::Start(this, After(0.5f, [this] {
                                  if (plat::Animator* a = animator.Get()) a->speed = 1;
                              }));
    } else {
        Play("In", 1);
        transform()->SetAsLastSibling();
        m_TalkState = TalkState::Animation;
        plat::Routines::Start(this, After(0.4f, [this, sentence] { Say(sentence); }));
    }
    if (plat::Animator* a = animator.Get()) a->Evaluate(0);
}

void Dialog::Talk(const std::string& sentence, int) {
    Bind();
    // Clears the old sentence so that it does not stay visible during the 0.33 s before typing
    // starts.
    if (plat::Text* t = desTMP.Get()) t->SetText("");
    // A character who is already speaking goes straight to the next sentence without repeating the
    // animation.
    if (m_State == State::Talk) {
        Say(sentence);
        return;
    }
    m_State = State::Talk;
    Play("Speek", 0);
    m_TalkState = TalkState::Animation;
    plat::Routines::Start(this, After(0.05f, [this] {
                              if (plat::Animator* a = animator.Get()) a->speed = 1;
                              transform()->SetAsLastSibling();
                          }));
    // Both delays run from this call, so typing starts about 0.28 s after the animation is
    // released.
    plat::Routines::Start(this, After(0.33f, [this, sentence] { Say(sentence); }));
}

void Dialog::Listen() {
    if (m_State == State::Listen) return;
    m_State = State::Listen;
    Play("Listen", 1);
    ShowArrow(false);
}

void Dialog::Out() {
    m_TalkState = TalkState::Out;
    Play(m_State == State::Listen ? "Out_Black" : "Out", 1);
}

void Dialog::CompleteSay() {
    // Larger than the length of any line under 10000 characters, so the typing loop ends at its
    // next check and the full text is set. Say resets the index, so a call made before typing
    // starts has no effect on that line.
    sayIndex = 10000;
}

int Dialog::StepCharacters(float dt, int speed) {
    // At speed 60 a frame of 0.04 s gives 2.4, cut to 2 characters; a frame of 1/120 s gives 0.5,
    // cut to 0 and raised to 1. Without the minimum, short frames would never advance the text.
    return std::max(1, static_cast<int>(dt * static_cast<float>(speed)));
}

std::string Dialog::TypedText(const std::string& s, int shown) {
    size_t at = 0;
    // Steps over whole UTF-8 characters, so the cut never lands inside one. "Hello" with 2 shown
    // becomes "He<color=#0000>llo"; a count past the end stops at the end.
    for (int k = 0; k < shown && at < s.size(); ++k) plat::FontLibrary::DecodeUtf8(s.data(), s.size(), at);
    return s.substr(0, at) + "<color=#0000>" + s.substr(at);
}

void Dialog::Say(const std::string& sentence) {
    Bind();
    sayIndex = 0;
    ShowArrow(false);
    m_TalkState = TalkState::Talking;
    // The old routine must stop first, as two of them would advance the same sayIndex and
    // overwrite each other's text.
    plat::Routines::Stop(m_Typing);
    m_Typing = plat::Routines::Start(this, Typing(UtilsString::LanguageText(std::string_view(sentence))));
}

// Takes the line by value so that the text survives the suspensions. The length is counted in
// decoded characters, not bytes, to match sayIndex.
plat::Routine Dialog::Typing(std::string line) {
    int length = 0;
    for (size_t i = 0; i < line.size(); ++length) plat::FontLibrary::DecodeUtf8(line.data(), line.size(), i);
    while (sayIndex < length) {
        sayIndex = std::min(length, sayIndex + StepCharacters(plat::Time::deltaTime(), talkSpeed));
        if (plat::Text* t = desTMP.Get()) t->SetText(TypedText(line, sayIndex));
        co_await plat::WaitFrames(1);
    }
    // Sets the plain line without the colour tag, which also completes the text after CompleteSay
    // or for an empty line.
    if (plat::Text* t = desTMP.Get()) t->SetText(line);
    co_await plat::WaitSeconds(0.15f);
    ShowArrow(true);
    m_TalkState = TalkState::Idle;
}
