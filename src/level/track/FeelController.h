#pragma once
// Movement tuning of balls, tracks and shots. Each value is a raw slider position (0..100) that the
// developer overlay writes straight into the fields; the getters map it onto the value's working range
// on every read, so a change acts at once. The three limits are raw ball counts.
class FeelController {
public:
    static inline int moveSpeed = 14;
    static inline int pathPushLimit = 5;
    static inline int pathPushSpeed = 20;
    static inline int pathPushWeakSpeed = 1;
    static inline int pathQuickLimit = 10;
    static inline int pathQuickSpeed = 3;
    static inline int pathQuickWeakSpeed = 3;
    static inline int insertSpeed = 55;
    static inline int insertFoodSpeed = 82;
    static inline int suckMinSpeed = 0;
    static inline int suckMaxSpeed = 55;
    static inline int suckAcceleration = 20;
    static inline int kickDistance = 60;
    static inline int kickSpeed = 40;
    static inline int resetSpeed = 50;
    static inline int toEndSpeed = 50;
    static inline int shootSpeed = 40;
    static inline int stoneBallSpeed = 60;
    static inline int aimLineShootSpeed = 60;
    static inline int nearDeathLimit = 5;
    static inline int nearDeathSpeed = 53;
    static inline int moleSpeedScale = 30;

    // value / 100 x (max - min) + min.
    static float LimitValue(int value, float oringinMin, float oringinMax) {
        return static_cast<float>(value) / 100.0f * (oringinMax - oringinMin) + oringinMin;
    }

    static float MoveSpeed() { return LimitValue(moveSpeed, 0, 100); }
    static int PathPushLimit() { return pathPushLimit; }
    static float PathPushSpeed() { return LimitValue(pathPushSpeed, 0, 100); }
    static float PathPushWeakSpeed() { return LimitValue(pathPushWeakSpeed, 0, 100); }
    static int PathQuickLimit() { return pathQuickLimit; }
    static float PathQuickSpeed() { return LimitValue(pathQuickSpeed, 0, 100); }
    static float PathQuickWeakSpeed() { return LimitValue(pathQuickWeakSpeed, 0, 10); }
    static float InsertSpeed() { return LimitValue(insertSpeed, 0, 500); }
    static float InsertFoodSpeed() { return LimitValue(insertFoodSpeed, 0, 500); }
    static float SuckMinSpeed() { return LimitValue(suckMinSpeed, 0, 10); }
    static float SuckMaxSpeed() { return LimitValue(suckMaxSpeed, 0, 200); }
    static float SuckAcceleration() { return LimitValue(suckAcceleration, 0, 500); }
    static float KickDistance() { return LimitValue(kickDistance, 0, 200); }
    static float KickSpeed() { return LimitValue(kickSpeed, 0, 500); }
    static float ResetSpeed() { return LimitValue(resetSpeed, 0, 2000); }
    static float ToEndSpeed() { return LimitValue(toEndSpeed, 0, 2000); }
    static float ShootSpeed() { return LimitValue(shootSpeed, 0, 5000); }
    static float StoneBallSpeed() { return LimitValue(stoneBallSpeed, 0, 2000); }
    static float AimLineShootSpeed() { return LimitValue(aimLineShootSpeed, 0, 1); }
    static int NearDeathLimit() { return nearDeathLimit; }
    static float NearDeathSpeed() { return LimitValue(nearDeathSpeed, 0, 1); }
    static float MoleSpeedScale() { return LimitValue(moleSpeedScale, 0, 300); }

    // Back to the defaults (tests; the overlay's changes only live in memory anyway).
    static void ResetDefaults();
};
