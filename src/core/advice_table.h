// The thirty next-race tips, one for each ordered pair of different boats: a heading such as
// 「１－２」の次レースの予想は, then one or two numbered items. Shown by the window's 勝負レースの確認 button.
#pragma once

#include "core/boats.h"

namespace kazetori {

// UTF-8; defined for every pair of two different boats 1 to 6.
const char *adviceText(OrderedPair pair);

} // namespace kazetori
