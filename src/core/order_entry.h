// The finishing-order entry rows: which boat each place holds, the conflict warnings and the codes the
// predictions read. Plain C++ so the rules can be exercised without a window; the session owns one and says
// what the mark boxes and the hidden code fields show from it.
#pragma once

#include "core/boats.h"

#include <array>
#include <string>

namespace kazetori {

enum class PlaceRow { FirstPlace, SecondPlace, ThirdPlace };
inline constexpr std::array<PlaceRow, 3> allPlaceRows{
    PlaceRow::FirstPlace, PlaceRow::SecondPlace, PlaceRow::ThirdPlace};

// The code a row keeps for a boat: the boat itself in the first row, the boat plus 8 in the second, so the
// readers tell the two apart by range. The one place this encoding is written.
inline constexpr int secondRowCodeOffset = 8;
constexpr int fieldCode(PlaceRow row, int boat)
{
    return row == PlaceRow::SecondPlace ? boat + secondRowCodeOffset : boat;
}
// The boat a row's code stands for; not a boat (isBoat() false) for a code that stands for none.
constexpr int boatOfFieldCode(PlaceRow row, int code)
{
    return row == PlaceRow::SecondPlace ? code - secondRowCodeOffset : code;
}

// NoChoice, or BoatChoice with a boat number 1 to 6.
struct RowChoice
{
    int boat = 0;

    static constexpr RowChoice noChoice() { return {}; }
    static constexpr RowChoice boatChoice(int boat) { return {boat}; }
    constexpr bool isBoat() const { return boat != 0; }
    constexpr bool operator==(const RowChoice &) const = default;
};

// The pictures stacked in a row's mark box, from the top: idle, warning, any-boat (third row only), boats.
enum class MarkKind { IdleMark, WarningMark, AnyMark, BoatMark };

class OrderEntry
{
public:
    OrderEntry();

    // Marks boat (1 to 6) in row (FirstPlace or SecondPlace) and returns how many other rows hold it.
    // The choice stands whatever the conflicts. Throws std::invalid_argument for a row or boat out of range.
    int chooseBoat(PlaceRow row, int boat);
    // Every row back to NoChoice; warnings and codes stay.
    void clear();

    RowChoice choice(PlaceRow row) const { return m_rows[index(row)].choice; }
    bool warning(PlaceRow row) const { return m_rows[index(row)].warning; }
    const std::string &code(PlaceRow row) const { return m_rows[index(row)].code; }

    // Whether a picture of the row is shown; boat is used only for BoatMark.
    bool isShown(PlaceRow row, MarkKind kind, int boat = 0) const;
    // The topmost shown picture, which is what the user sees in the mark box.
    MarkKind seenKind(PlaceRow row) const;

private:
    struct Row
    {
        RowChoice choice;
        bool warning = true;
        std::string code;
    };
    static constexpr std::size_t index(PlaceRow row) { return static_cast<std::size_t>(row); }

    std::array<Row, 3> m_rows;
};

} // namespace kazetori
