/*
 * Forwards the one cloud hook that does any work to the SDK's user reload.
 */
#include "app/Cloud.h"

#include "app/QuvaneSDK.h"

void Cloud::ClearDataMgr() {
    QuvaneSDK::UserReload();
}
