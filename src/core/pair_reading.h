// Reading the two rows' codes as the ordered pair the user marked: nothing chosen yet, a pair of two different
// boats, the same boat twice, or anything else. The session classifies with this for the tip and for the
// chart; both are then looked up by the pair's place among the thirty pairs.
#pragma once

#include "core/boats.h"

#include <optional>
#include <string_view>

namespace kazetori {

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

// Classifies the first row's code ("0" or its boat) and the second row's ("0" or its field code, order_entry.h).
PairReading readPair(std::string_view firstField, std::string_view secondField);

} // namespace kazetori
