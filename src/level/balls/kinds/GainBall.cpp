#include "level/balls/kinds/GainBall.h"

#include <string>

#include "level/GameData.h"
#include "level/balls/kinds/BallSheet.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"
#include "platform/engine/Math.h"

void GainBall::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (!playerData || !StateEquals("going") || !AtTrackEnd()) return;
    playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

bool GainBall::AtTrackEnd() const {
    if (!ownerPath) return false;
    if (progress >= ownerPath->TotalDistance() - 82) return true;
    return ownerPath->isOpenTempTotalD && progress >= ownerPath->tempTotalDistance - 82 &&
           progress <= ownerPath->tempTotalDistance + 100;
}

void GainBall::RefreshSkin() {
    // The reward ball's own picture (the sheet named by its style), else a disc coloured from
    // its kind's name.
    if (!IsLoaded() || Style() == BallStyle::None) return;  // no kind yet: nothing to ask for
    m_SheetName.assign(std::to_string(static_cast<int>(Style())));
    if (!ShowBallSheet(spriteRenderer.Get(), m_SheetName)) SetColor(plat::Color::FromName(ClassName()));
}
