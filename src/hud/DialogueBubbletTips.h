#pragma once
// A boss's speech bubble in a level: types the lines of a configured dialogue one letter at a
// time beside its anchor, wrapping at 600 units; a tap completes the line being typed or moves
// on, and a typed line moves on by itself after nextDelayTime. The callback runs after the last
// line, then the bubble closes.
#include <functional>
#include <string>
#include <vector>

#include "core/LanguageText.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routines.h"
#include "ui/IUIData.h"
#include "ui/ViewKinds.h"

namespace plat {
class GameObject;
class RectTransform;
class Text;
}  // namespace plat

class DialogueBubbletTipsData : public IUIData {
public:
    DialogueBubbletTipsData(int id_, plat::Vector2 position_, std::function<void()> callback_,
                            float nextDelayTime_)
        : id(id_), position(position_), callback(std::move(callback_)), nextDelayTime(nextDelayTime_) {}
    int id = 0;
    plat::Vector2 position;  // level coordinates
    std::function<void()> callback;
    float nextDelayTime = 0;
};

class DialogueBubbletTips final : public BaseTips {
public:
    static constexpr float kWrapWidth = 600;

    void OnClickNext();
    void NextContent();
    // Closes the bubble at once without running its callback: the level it spoke in has ended.
    void Dismiss();
    void RefreshRect();
    void RefreshPosition();
    // The line shown after `shown` letters (UTF-8 characters) are typed: those letters, then the
    // rest kept in place but invisible.
    static std::string TypedText(const std::string& line, int shown);
    static int LetterCount(const std::string& line);
    static constexpr float kLetterSeconds = 0.015f;  // typing time of one letter
    // How long dialogue `dialogueId` lasts when nobody taps: each line typed out letter by
    // letter, then shown for `nextDelayTime`. 0 for a dialogue without lines. Measured on the
    // lines of `lang`; the level waits the length in kTimingLanguage, so the frame play starts
    // on is the same whatever language the bubble types in (a record made in one language
    // replays alike in another).
    static constexpr LangUageEnum kTimingLanguage = LangUageEnum::EN;
    static float UntouchedSeconds(int dialogueId, float nextDelayTime, LangUageEnum lang = kTimingLanguage);

    const std::string& PlayingContent() const { return playingContent; }
    bool IsPlaying() const { return isPlaying; }
    int Index() const { return index; }
    plat::Vector2 AnchorPosition() const { return position; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Routine PlayText();

    plat::Handle<plat::GameObject> nextGo;
    plat::Handle<plat::RectTransform> rectTrans, arrowRectTrans;
    plat::Handle<plat::Text> contentText;
    int id = 0;
    plat::Vector2 position;
    std::vector<std::string> contents;
    std::string playingContent;
    int index = 0;
    int playingIndex = 0;
    bool isPlaying = false;
    plat::RoutineHandle playingCoroutine;
    float playingSpace = kLetterSeconds;
    std::function<void()> endcall;
    float delayTime = 0;
    float nextDelayTime = 0;
};
