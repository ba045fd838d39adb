// Reading the two hidden code fields as the ordered pair the user marked: nothing chosen yet, a pair of two
// different boats, the same boat twice, or anything else. Both prediction buttons classify with this; the
// tips and charts are then looked up by the pair's place among the thirty pairs.
#pragma once

#include <optional>
#include <string_view>

namespace kazetori {

struct OrderedPair
{
    int first = 0;
    int second = 0;

    constexpr bool operator==(const OrderedPair &) const = default;
};

inline constexpr int orderedPairCount = 30;

// The pair's place 0 to 29, by first boat and then second boat: (1, 2) is 0, (1, 3) is 1, ... (6, 5) is 29.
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

struct PairReading
{
    enum Outcome { NothingChosen, ValidPair, SameBoat, NoMatch };

    Outcome outcome = NoMatch;
    OrderedPair pair; // ValidPair only
    int sameBoat = 0; // SameBoat only

    static constexpr PairReading nothingChosen() { return make(NothingChosen, {}, 0); }
    static constexpr PairReading validPair(int first, int second) { return make(ValidPair, {first, second}, 0); }
    static constexpr PairReading sameBoatOf(int boat) { return make(SameBoat, {}, boat); }
    static constexpr PairReading noMatch() { return {}; }

    constexpr bool operator==(const PairReading &) const = default;

private:
    static constexpr PairReading make(Outcome outcome, OrderedPair pair, int boat)
    {
        PairReading reading;
        reading.outcome = outcome;
        reading.pair = pair;
        reading.sameBoat = boat;
        return reading;
    }
};

// The field's text as a whole number, when it is a plain decimal numeral ("14", "007", "3.0") of a size the
// fields can hold; nothing for anything else ("", " 3", "3a", "1e1", "-3", "0x3", "3.5", a huge number).
std::optional<int> readCodeField(std::string_view text);

// Classifies the first-place field ("0" or 1 to 6) and the second-place field ("0" or the boat plus 8).
PairReading readPair(std::string_view firstField, std::string_view secondField);

} // namespace kazetori
