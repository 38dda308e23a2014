/*
 * Gives the tests concrete views whose hooks do nothing but raise public counters, so a test opens
 * one through UIManager and then reads how often each hook ran. The template fills in the shared
 * settings, and the classes below it pick the base kind and the flags. Three of the panels also
 * close themselves by their own type when asked.
 */
#pragma once
// Small views of every kind, built on the prompt panel's template, that count their hooks.
#include <string>
#include <vector>

#include "ui/UIManager.h"
#include "ui/ViewKinds.h"

template <typename Kind, bool Animated = true, bool Cached = true>
class CountingView : public Kind {
public:
    int opens = 0, closes = 0, ins = 0, outs = 0, reopens = 0, shows = 0;

protected:
    void OnInit() override {
        // The this-> is required here: these members come from a base that depends on Kind, and a
        // plain name would not be looked up there.
        this->m_AssetAddress = "Assets/Arts/Prefabs/UI/PromptPanel.prefab";
        this->m_IsCache = Cached;
        this->m_HasOpenAnim = Animated;
        this->m_HasCloseAnim = Animated;
    }
    void OnOpen() override { ++opens; }
    void OnClose() override { ++closes; }
    void OnAnimatorIn() override { ++ins; }
    void OnAnimatorOut() override { ++outs; }
    void OnShow() override { ++shows; }

public:
    void Reopen() override { ++reopens; }
};

class PanelA : public CountingView<BasePanel> {
public:
    void OnClickClose() override { UIManager::Instance().CloseUI<PanelA>(); }
};
class PanelB : public CountingView<BasePanel> {
public:
    void OnClickClose() override { UIManager::Instance().CloseUI<PanelB>(); }
};
class PanelC : public CountingView<BasePanel, false> {
public:
    void OnClickClose() override { UIManager::Instance().CloseUI<PanelC>(); }
};
class NoDimPanel : public CountingView<BasePanel, false> {
protected:
    void OnInit() override {
        // Keeps the shared address and flags; without this call none of them would be set here.
        CountingView::OnInit();
        m_IsBackGroundHide = true;
    }
};
class TopA : public CountingView<BaseTopPanel, false> {};
class WindowA : public CountingView<BaseWindow, false> {};
class WindowB : public CountingView<BaseWindow, false> {};
class WindowLoose : public CountingView<BaseWindow, false, false> {};
class FullB : public CountingView<BaseFullScreenPanel, false> {};
class ElementA : public CountingView<BaseUIElement, false> {};
class TipsA : public CountingView<BaseTips, false> {};
