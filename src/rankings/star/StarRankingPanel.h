#pragma once
// The star race's full-screen standings panel: it hosts the list and only opens and closes it.
// Opened by the star icon and, once after the race has ended, by the explore page.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class StarRanking;

class StarRankingPanel final : public BaseFullScreenPanel {
public:
    void OnClickClose() override;
    StarRanking* list() const { return m_List.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Handle<StarRanking> m_List;
};
