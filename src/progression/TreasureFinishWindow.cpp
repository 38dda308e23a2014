/*
 * Shows the season-over popup and runs the caller's completion callback once, when either button
 * closes it or at once when it cannot be shown. Open passes the callback in the window data,
 * OnOpen picks it up, and OnClickClose calls it before closing the window.
 */
#include "progression/TreasureFinishWindow.h"

#include "app/TreasureDataMgr.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

void TreasureFinishWindow::Open(std::function<void()> onComplete) {
    // The completion queues the season's leftover rewards: it runs at once when the window
    // cannot be shown, so they are not lost with it.
    auto view = UIManager::Instance().OpenUI<TreasureFinishWindow>(
        std::make_shared<TreasureFinishWindowData>(onComplete));
    // A view without a game object counts as a failure too.
    if (!view || !view->GetGameObjectRaw()) {
        Log::E("赛季结束界面无法打开，直接发放剩余奖励");
        if (onComplete) onComplete();
    }
}

void TreasureFinishWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RankingStartPanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

// The paths must match the prefab named in OnInit; the picture is replaced only if its image is
// found.
void TreasureFinishWindow::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClickClose(); });
    if (auto* img = GetComponent<plat::Image>("Content/show_img"))
        img->SetSprite("Assets/Arts/Textures/Single/ActivityBackgrounds/pic_TreasureMap-0.png");
}

void TreasureFinishWindow::OnOpen() {
    viewparts::SetText(*this, "Content/TitleBackground/title_text",
                       UtilsString::LanguageText(Language_Key::GoldMap_Title));
    viewparts::SetText(*this, "Content/Des", UtilsString::LanguageText(Language_Key::Goldmap_endTextwindow));
    // The pass ends when the window opens, so the callback already runs without it.
    TreasureDataMgr::Instance()->SetIsBuy(false);
    viewparts::SetText(*this, "Content/Timer/Time",
                       UtilsString::LanguageText(Language_Key::Goldmap_Timefinish));
    treasureFinishWindowData = std::dynamic_pointer_cast<TreasureFinishWindowData>(m_OpenArgs);
    m_Closed = false;
}

void TreasureFinishWindow::OnClickClose() {
    // Both buttons close; the leftover rewards are handed over once only.
    if (m_Closed) return;
    // Set before the callback, so a close request made from inside it returns early.
    m_Closed = true;
    if (treasureFinishWindowData && treasureFinishWindowData->completeFunc)
        treasureFinishWindowData->completeFunc();
    UIManager::Instance().CloseUI<TreasureFinishWindow>(false, true);
}
