/*
 * Puts each tuning field back to the number its initialiser in the header gives, so a default
 * changed there has to be changed here too.
 */
#include "level/track/FeelController.h"

void FeelController::ResetDefaults() {
    moveSpeed = 14;
    pathPushLimit = 5;
    pathPushSpeed = 20;
    pathPushWeakSpeed = 1;
    pathQuickLimit = 10;
    pathQuickSpeed = 3;
    pathQuickWeakSpeed = 3;
    insertSpeed = 55;
    insertFoodSpeed = 82;
    suckMinSpeed = 0;
    suckMaxSpeed = 55;
    suckAcceleration = 20;
    kickDistance = 60;
    kickSpeed = 40;
    resetSpeed = 50;
    toEndSpeed = 50;
    shootSpeed = 40;
    stoneBallSpeed = 60;
    aimLineShootSpeed = 60;
    nearDeathLimit = 5;
    nearDeathSpeed = 53;
    moleSpeedScale = 30;
}
