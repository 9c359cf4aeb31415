// The rules a range of numbers read from the assets keeps (RangeValue, RangeIntValue): its Min is
// no greater than its Max, since a draw from a reversed range is no draw the designer meant; and,
// where the field holding it says so, both ends lie within what the game can play (a count the
// level can hold, a delay a round can wait), so a typo of a few zeros is refused at load with the
// file and the JSON path instead of exhausting memory or stalling a tournament.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/ReadContext.h"

namespace ZR::Game::Data {

// "" for Min <= Max; otherwise what is wrong.
template <class Range>
std::string ReversedRangeProblem(const Range& i_Range) {
  if (!(i_Range.Min > i_Range.Max)) return {};
  return "Min (" + Engine::FormatNumber(i_Range.Min) + ") must not be greater than Max (" +
         Engine::FormatNumber(i_Range.Max) + ")";
}

// A field rule: both ends of the range between i_Lowest and i_Highest, included.
template <class Range, class Number>
std::function<std::string(const Range&)> RangeWithin(Number i_Lowest, Number i_Highest) {
  return [i_Lowest, i_Highest](const Range& i_Range) -> std::string {
    if (i_Range.Min >= i_Lowest && i_Range.Max <= i_Highest) return {};
    return "Min and Max must lie between " + Engine::FormatNumber(i_Lowest) + " and " +
           Engine::FormatNumber(i_Highest) + ", found " + Engine::FormatNumber(i_Range.Min) +
           " and " + Engine::FormatNumber(i_Range.Max);
  };
}

}  // namespace ZR::Game::Data
