/*
 * Tells whether an integer equals one of the values in kAllAssetTypes, by checking them in turn.
 */
#include "app/AssetType.h"

bool IsAssetType(int value) {
    for (AssetType t : kAllAssetTypes)
        if (static_cast<int>(t) == value) return true;
    return false;
}
