/*
 * Types the lines of a dialogue into a bubble beside an anchor point and moves on by timer or tap.
 * OnOpen loads the lines and calls NextContent, which takes the next line, sizes and places the
 * body and starts PlayText. PlayText's timer and the player's taps both come back through
 * OnClickNext, where isPlaying decides between completing the line on show and going on to the
 * next. While a line is on show, index already names the one after it.
 */
#include "hud/DialogueBubbletTips.h"

#include <algorithm>

#include "app/configs/DialogueConfig.h"
#include "core/UtilsString.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/font/FontLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/QVAdaptation.h"
#include "ui/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void DialogueBubbletTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/DialogueBubbletTips.prefab";
    m_IsCache = true;
}

void DialogueBubbletTips::OnAwake() {
    if (plat::GameObject* go = GetGameObject("rect/next")) nextGo = plat::MakeHandle(go);
    rectTrans = plat::MakeHandle(GetComponent<plat::RectTransform>("rect"));
    arrowRectTrans = plat::MakeHandle(GetComponent<plat::RectTransform>("arrow"));
    contentText = plat::MakeHandle(GetComponent<plat::Text>("rect/content"));
    if (auto* b = GetComponent<plat::Button>("background"))
        b->onClick().AddListener([this] { OnClickNext(); });
}

void DialogueBubbletTips::OnOpen() {
    auto data = std::dynamic_pointer_cast<DialogueBubbletTipsData>(m_OpenArgs);
    if (!data) return;
    id = data->id;
    endcall = data->callback;
    nextDelayTime = data->nextDelayTime;
    UIRoot* root = UIRoot::Ensure();
    position = root ? root->GameRootToUIRoot({data->position.x, data->position.y, 0}) : data->position;
    position.y += QV_Adaptation::GetOffsetYByBanner() * 0.5f;
    const DialogueConfigData* row = DialogueConfig::GetData(id);
    // An id without a row gives an empty list, so the NextContent call below runs the callback and
    // closes the bubble at once.
    contents = row ? row->contents : std::vector<std::string>{};
    index = 0;
    NextContent();
}

int DialogueBubbletTips::LetterCount(const std::string& line) {
    int n = 0;
    // DecodeUtf8 moves i past one whole character, so a letter of two bytes adds one to n.
    for (size_t i = 0; i < line.size(); ++n) plat::FontLibrary::DecodeUtf8(line.data(), line.size(), i);
    return n;
}

// A single line of 20 letters with a delay of 1 gives 20 * 0.015 + 1 = 1.3 seconds. A negative
// delay adds nothing.
float DialogueBubbletTips::UntouchedSeconds(int dialogueId, float nextDelayTime, LangUageEnum lang) {
    const DialogueConfigData* row = DialogueConfig::GetData(dialogueId);
    if (!row) return 0;
    float seconds = 0;
    for (const std::string& key : row->contents)
        seconds += static_cast<float>(LetterCount(UtilsString::LanguageTextByNameIn(lang, key, {}))) *
                       kLetterSeconds +
                   std::max(nextDelayTime, 0.0f);
    return seconds;
}

std::string DialogueBubbletTips::TypedText(const std::string& line, int shown) {
    size_t at = 0;
    for (int k = 0; k < shown && at < line.size(); ++k)
        plat::FontLibrary::DecodeUtf8(line.data(), line.size(), at);
    // For "abc" with shown at 1 the transparent colour tag goes between "a" and "bc". The hidden
    // letters still take their room, so the wrapping stays put while the line is typed.
    return line.substr(0, at) + "<color=#00000000>" + line.substr(at);
}

void DialogueBubbletTips::Dismiss() {
    endcall = nullptr;
    TaskManager::StopTask(playingCoroutine);
    isPlaying = false;
    UIManager::Instance().CloseUI<DialogueBubbletTips>();
}

void DialogueBubbletTips::NextContent() {
    delayTime = 0;
    if (index >= static_cast<int>(contents.size())) {
        if (endcall) endcall();
        UIManager::Instance().CloseUI<DialogueBubbletTips>();
        return;
    }
    // Starts each line from the full width, so the narrower body of the line before does not carry
    // over.
    if (plat::RectTransform* r = rectTrans.Get()) r->SetSizeDelta({kWrapWidth, 0});
    playingContent = UtilsString::LanguageText(std::string_view(contents[static_cast<size_t>(index)]));
    if (plat::Text* t = contentText.Get()) t->SetText(playingContent);
    playingIndex = 0;
    ++index;
    // The size has to come first: RefreshPosition reads the new width to keep the body on screen.
    RefreshRect();
    RefreshPosition();
    TaskManager::StopTask(playingCoroutine);
    playingCoroutine = TaskManager::StartTask(PlayText());
}

// A text 400 wide gives a body of 486; one 700 wide would need 786, is held at 600 and wraps.
void DialogueBubbletTips::RefreshRect() {
    plat::Text* t = contentText.Get();
    plat::RectTransform* r = rectTrans.Get();
    if (!t || !r) return;
    // The text fills the body less its margins (43 a side, 25 above and below), so its height
    // is measured at the width it wraps to.
    r->SetSizeDelta({std::min(t->preferredWidth() + 86, kWrapWidth), r->sizeDelta().y});
    r->SetSizeDelta({r->sizeDelta().x, t->preferredHeight() + 50});
}

void DialogueBubbletTips::RefreshPosition() {
    UIRoot* root = UIRoot::Ensure();
    plat::RectTransform* rootRect = root ? root->GetComponent<plat::RectTransform>() : nullptr;
    const float W = rootRect ? rootRect->rect().width : 1080;
    plat::RectTransform* r = rectTrans.Get();
    const float w = r ? r->sizeDelta().x : 0;
    const plat::Vector2 arrow{position.x, QV_Adaptation::isBanner ? position.y + 32 : position.y};
    if (plat::RectTransform* a = arrowRectTrans.Get()) a->SetAnchoredPosition(arrow);
    // x is the middle of the body, measured from the middle of the root. On a root 1080 wide, a
    // 600 wide body anchored at 400 would reach 700, past the edge at 540, so it moves to 240. The
    // arrow set above keeps the anchor's own x.
    float x = position.x;
    if (x + w / 2 > W / 2)
        x = W / 2 - w / 2;
    else if (x - w / 2 < -W / 2)
        x = -W / 2 + w / 2;
    if (r) r->SetAnchoredPosition({x, arrow.y - 43});
}

// A line of 3 letters is drawn with 0, 1, 2 and 3 letters shown, with a wait between draws, so
// typing takes 3 waits. Only afterwards does the hold time start to count.
plat::Routine DialogueBubbletTips::PlayText() {
    isPlaying = true;
    const int length = LetterCount(playingContent);
    while (true) {
        if (plat::Text* t = contentText.Get()) t->SetText(TypedText(playingContent, playingIndex));
        ++playingIndex;
        if (playingIndex > length) break;
        co_await plat::WaitSeconds(playingSpace);
    }
    isPlaying = false;
    // Without a positive delay the finished line stays until a tap.
    if (nextDelayTime <= 0) co_return;
    while (true) {
        co_await plat::WaitFrames(1);
        delayTime += plat::Time::deltaTime();
        if (delayTime > nextDelayTime) break;
    }
    // Advancing may close the bubble and run the caller's follow-up, so it is the last step.
    playingCoroutine = {};
    // The handle was emptied first so that OnClickNext does not stop the very routine that is
    // calling it.
    OnClickNext();
}

void DialogueBubbletTips::OnClickNext() {
    if (playingCoroutine != plat::RoutineHandle{}) {
        TaskManager::StopTask(playingCoroutine);
        playingCoroutine = {};
    }
    // Completing a line by tap has also stopped the routine that would count its hold time, so the
    // next line then comes with another tap.
    if (isPlaying) {
        isPlaying = false;
        if (plat::Text* t = contentText.Get()) t->SetText(playingContent);
        return;
    }
    NextContent();
}
