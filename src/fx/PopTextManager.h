#pragma once
// Floating texts of a level: combo counts, gap-clear and push bonuses, collected items with
// their icon, the remaining-steps bonus. Each kind is a pooled object from its own template under
// the interface's effect root, placed at the interface point of a level position and returned to
// its pool when its "show" animation ends. A burst of stone collections merges into one text.
// What a push or gap text counts (the result's counters, the energy award) is counted here when
// the level asks for the text, in its logic frame, so it does not depend on the texts' drawing.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

enum class PopTextType : int {
    Score = 0,
    Normal = 0,
    Combo1 = 1,
    Combo2 = 2,
    Push = 3,
    Space = 4,
    Sprite = 5,
    Step = 6
};

namespace plat {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace plat

// One text object of a kind.
class PopText {
public:
    explicit PopText(PopTextType type_) : type(type_) {}
    // The kind's template address ("china" builds use their own combo templates).
    static const char* AddressOf(PopTextType type, bool china);

    void SetText(std::initializer_list<int> values);
    void Show(bool isPlayAnim);
    void SetAction(std::function<void()> closeback_) { closeback = std::move(closeback_); }
    void PlayAnim();
    // One frame of the animation check; true once the text went back to its pool.
    bool Step();
    void Release();

    bool IsActive() const { return m_Active; }
    // The shown label: the score field, or "combo score" for the combo kind.
    std::string Label() const;
    plat::GameObject* Object() const { return m_Go.Get(); }

    const PopTextType type;
    std::array<int, 3> args{};
    int argCount = 0;
    std::string animName = "show";
    bool isPlayAnim = true;
    std::function<void()> closeback;

private:
    friend class PopTextManager;
    bool Bind(plat::GameObject* go, bool china);
    // The remaining-steps bonus: its ball's flight from the step counter, then its score.
    void FlyStep(int score);

    plat::Handle<plat::GameObject> m_Go;
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::Text> m_Score, m_Combo;
    plat::Handle<plat::Image> m_Icon, m_Shadow;
    bool m_Active = false;
    int m_Frames = 0;        // frames since the animation started
    std::string m_IconPath;  // the icon path is built here, so showing a text needs no memory
};

class PopTextManager : public Singleton<PopTextManager> {
public:
    // The level's request: a text of the kind at the interface point of a level position.
    static PopText* ShowPopText(PopTextType type, std::initializer_list<int> args, plat::Vector3 position);

    PopText* ShowPopText(PopTextType type, plat::Vector2 position, bool isPlayAnim,
                         std::initializer_list<int> args);
    // A text of the kind from its pool (a new one when none is free); none for Score.
    PopText* GetPopText(PopTextType type);
    // One engine frame: the merge wait and the animation checks of the shown texts.
    void Tick(float deltaTime);

    size_t ActiveCount() const;
    const std::vector<std::unique_ptr<PopText>>& Texts() const { return m_Texts; }
    int MergedCount() const { return mergeCount; }

    // A stone pop within this distance of the pending one joins it; the merged text shows this
    // long after the last of them.
    static constexpr float kMergeDistance = 10;
    static constexpr float kMergeSeconds = 0.3f;
    static constexpr int kStoneStyle = 101;

private:
    void CountBonus(PopTextType type, plat::Vector3 position);
    void EnsureRunner();

    std::vector<std::unique_ptr<PopText>> m_Texts;
    std::optional<plat::Vector2> mergePos;
    int mergeCount = 0;
    float mergeWait = -1;
};
