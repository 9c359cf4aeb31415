// The JSON fields of the records in ResolutionsData.h and the rules their values keep: compiled
// once here rather than in every file that includes the header.
#include "game/core/ResolutionsData.h"

namespace ZandrelSDKSlim {

void DescribeRecord(Engine::RecordSchema<ResolutionData>& r) {
  r.Field("Name", &ResolutionData::Name);
  r.Field("Width", &ResolutionData::Width);
  r.Field("Height", &ResolutionData::Height);
  r.Field("DPI", &ResolutionData::DPI);
}

void DescribeRecord(Engine::RecordSchema<ResolutionsData>& r) {
  r.Field("IsDebugEnabled", &ResolutionsData::IsDebugEnabled);
  r.Field("m_Resolutions", &ResolutionsData::m_Resolutions);
}

}  // namespace ZandrelSDKSlim
