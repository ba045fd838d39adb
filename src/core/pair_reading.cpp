#include "core/pair_reading.h"

#include "core/order_entry.h"

namespace kazetori {

namespace {
// Larger values can match no check; stopping there keeps a long string of digits from overflowing.
constexpr int largestReadValue = 9999;
} // namespace

std::optional<int> readCodeField(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > largestReadValue)
            return std::nullopt;
    }
    if (i == 0)
        return std::nullopt;
    if (i < text.size()) {
        // A fraction keeps the numeral whole only when it is all zeros.
        if (text[i] != '.' || i + 1 == text.size())
            return std::nullopt;
        for (++i; i < text.size(); ++i) {
            if (text[i] != '0')
                return std::nullopt;
        }
    }
    return value;
}

PairReading readPair(std::string_view firstField, std::string_view secondField)
{
    const std::optional<int> first = readCodeField(firstField);
    const std::optional<int> second = readCodeField(secondField);
    if (!first || !second)
        return PairReading::noMatch();
    if (*first == 0 && *second == 0)
        return PairReading::nothingChosen();

    const int a = boatOfFieldCode(PlaceRow::FirstPlace, *first);
    const int b = boatOfFieldCode(PlaceRow::SecondPlace, *second);
    if (!isBoat(a) || !isBoat(b))
        return PairReading::noMatch();
    if (a == b)
        return PairReading::sameBoatOf(a);
    return PairReading::validPair(a, b);
}

} // namespace kazetori
