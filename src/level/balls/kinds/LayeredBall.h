#pragma once
// Shared frame of the layered kinds (rice ball, pumpkin, drift bottle): a number of layers kept
// in the level-file parameters, one taken off by each run cleared right beside the ball (as a
// single Normal clear); the ball is a first target while one layer is left.
#include "core/EventType.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindBall.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/OwnParams.h"
#include "level/elements/ClearElement.h"

template <typename Derived, int DefaultLayers>
class LayeredBall : public KindBall<Derived> {
public:
    static constexpr int kDefaultLayers = DefaultLayers;

    int SurplusClear() const override {
        this->surplusClear = layerNum;
        return layerNum;
    }
    void OnInitData() override {
        layerNum = KindParams::At(this->ExtraParams(), 0, DefaultLayers);
        this->isFirstTarget = layerNum == 1;
        BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
    }
    void OnCollision(BallStyle) override {}
    void RefreshVo() override { m_Params.Write(this->vo.extraParams, {layerNum}); }
    void ResetKind() {
        layerNum = DefaultLayers;
        BallEventList<EventType::MatchClear>::Remove(this);
    }
    static void MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
        if ((e.prevBall == self || e.nextBall == self) && self->playerData)
            self->playerData->m_ClearElement->SingleClear(self, ClearType::Normal, ClearAudioType::Normal);
    }

    int layerNum = DefaultLayers;

private:
    OwnParams m_Params;  // the list the ball's vo points at, rewritten in place
};
