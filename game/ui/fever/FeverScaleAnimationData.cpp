// The JSON fields of the fever bar's pulse.
#include "game/ui/fever/FeverScaleAnimationData.h"

namespace ZR::Game::Data {

void DescribeRecord(Engine::RecordSchema<FeverScaleAnimationData>& r) {
  r.Field("Time", &FeverScaleAnimationData::Time).Min(0.01f);
  r.Field("Ease", &FeverScaleAnimationData::Ease);
  r.Field("Delay", &FeverScaleAnimationData::Delay).Min(0.0f);
  r.Field("Scale", &FeverScaleAnimationData::Scale).Min(0.0f);
}

}  // namespace ZR::Game::Data
