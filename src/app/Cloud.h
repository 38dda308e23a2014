#pragma once
// Cloud-save hooks. The cloud copy itself is staged by every data manager's save and uploaded
// by the app entry on focus loss, on quit and when the SDK asks (callback 9526).
#include "core/Singleton.h"

enum class E_DataMgrType : int;

class Cloud : public Singleton<Cloud> {
public:
    bool updateData = false;
    bool canUpLoad = false;
    bool isAddListener = false;

    // Called once at start-up; the SDK needs no listener of ours.
    void AddAddListener() {}
    // Called after purchases, skin changes and level ends; the staged copy goes up with the
    // next upload, so there is nothing to do here.
    void UpLoad() {}
    void UpLoad(E_DataMgrType) {}
    // Reloads the SDK's user record.
    void ClearDataMgr();
};
