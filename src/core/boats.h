// Boats and ordered pairs: six boats numbered 1 to 6, and the thirty ordered pairs of two different boats in
// the order every table of the program lists them, by first boat and then second boat. The bottom of the core:
// the order entry, the pair reading, the tip and chart tables and the session all count in these.
#pragma once

namespace kazetori {

inline constexpr int boatCount = 6;

constexpr bool isBoat(int boat)
{
    return boat >= 1 && boat <= boatCount;
}

struct OrderedPair
{
    int first = 0;
    int second = 0;

    constexpr bool operator==(const OrderedPair &) const = default;
};

inline constexpr int orderedPairCount = 30;

// The pair's place 0 to 29: (1, 2) is 0, (1, 3) is 1, ... (6, 5) is 29.
constexpr int pairIndex(OrderedPair pair)
{
    return 5 * (pair.first - 1) + (pair.second - 1) - (pair.second > pair.first ? 1 : 0);
}

constexpr OrderedPair pairAt(int index)
{
    const int first = index / 5 + 1;
    const int rest = index % 5 + 1;
    return {first, rest >= first ? rest + 1 : rest};
}

} // namespace kazetori
