#pragma once
// The popup of the current theme's chest segments (opened from the explore page's chapter
// button); destroyed on close.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class Chapter;

class ChapterPanel : public BasePanel {
public:
    void OnClickClose() override;
    Chapter* chapter() const { return m_Chapter.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    plat::Handle<Chapter> m_Chapter;
};
