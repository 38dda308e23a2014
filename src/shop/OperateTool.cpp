#include "shop/OperateTool.h"

#include "app/AssetType.h"
#include "app/QVCResType.h"

QVCResType OperateTool::ConversionResType(AssetType type) {
    using A = AssetType;
    using R = QVCResType;
    switch (type) {
        case A::Life:
            return R::life;
        case A::Coin:
            return R::coin;
        case A::Money:
            return R::money;
        case A::Magnifier:
            return R::magnifier;
        case A::Star:
            return R::star;
        case A::PaintBucket:
            return R::paintBucket;
        case A::ColorBomb:
            return R::colorBomb;
        case A::Hammer:
            return R::hammer;
        case A::Crown:
            return R::crown;
        case A::Drill:
            return R::drill;
        case A::RemoveAd:
            return R::removeAdsStatus;
        case A::AimLine:
            return R::aimLine;
        case A::Landmine:
            return R::landmine;
        case A::ThreeBombs:
            return R::threeBombs;
        case A::TowerChip:
            return R::turretcChip;
        case A::Boomerang:
            return R::boomerang;
        case A::GainBomb:
            return R::gainBomb;
        case A::GainRocket:
            return R::gainRocket;
        case A::ColoursBall:
            return R::colorBall;
        case A::TowerMiner:
            return R::minerClaw;
        case A::HeadPortrait:
            return R::avatarCat;
        default:
            return R::none;
    }
}
