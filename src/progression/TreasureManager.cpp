#include "progression/TreasureManager.h"

#include "app/TreasureDataMgr.h"

bool TreasureManager::GlodMapIsOwned() const {
    return DataMgrBase<TreasureDataMgr>::Instance()->isBuy;
}
