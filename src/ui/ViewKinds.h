#pragma once
// The view kinds: each only names its ViewType; what a kind means on the stack and in the
// window list is UIManager's business.
#include "ui/BaseView.h"

class BaseWindow : public BaseView {
protected:
    void InitView() override { m_ViewType = ViewType::Window; }
};

// A window drawn over the whole screen: opening it only hides the window beneath.
class BaseFullScreenPanel : public BaseWindow {};

class BasePanel : public BaseView {
protected:
    void InitView() override { m_ViewType = ViewType::Panel; }
};

// An in-screen element layered over a screen (named apart from the level's element base).
class BaseUIElement : public BaseView {
protected:
    void InitView() override { m_ViewType = ViewType::Element; }
};

class BaseTips : public BaseView {
protected:
    void InitView() override { m_ViewType = ViewType::Tips; }
};

// On the panel stack without hiding the panel beneath and without a dimmer event.
class BaseTopPanel : public BaseView {
protected:
    void InitView() override { m_ViewType = ViewType::TopPanel; }
};
