#include "core/order_entry.h"

#include <stdexcept>

namespace kazetori {

OrderEntry::OrderEntry()
{
    // assign(1, '0') rather than = "0": GCC 12 warns, wrongly, of overlapping copies (-Wrestrict) when an
    // optimised build inlines the assignment of a literal.
    m_rows[index(PlaceRow::FirstPlace)].code.assign(1, '0');
    m_rows[index(PlaceRow::SecondPlace)].code.assign(1, '0');
}

int OrderEntry::chooseBoat(PlaceRow row, int boat)
{
    if (row != PlaceRow::FirstPlace && row != PlaceRow::SecondPlace)
        throw std::invalid_argument("OrderEntry::chooseBoat: only the first and second place rows take a boat");
    if (!isBoat(boat))
        throw std::invalid_argument("OrderEntry::chooseBoat: boat " + std::to_string(boat) + " is not 1 to 6");

    Row &chosen = m_rows[index(row)];
    chosen.choice = RowChoice::boatChoice(boat);
    chosen.warning = false;

    int conflicts = 0;
    for (PlaceRow other : allPlaceRows) {
        // A boat covered by the other row's own warning still counts: the test is on the choice, not on
        // what the user sees.
        if (other != row && m_rows[index(other)].choice == chosen.choice) {
            chosen.warning = true;
            ++conflicts;
        }
    }
    chosen.code = std::to_string(fieldCode(row, boat));
    return conflicts;
}

void OrderEntry::clear()
{
    for (Row &row : m_rows)
        row.choice = RowChoice::noChoice();
}

bool OrderEntry::isShown(PlaceRow row, MarkKind kind, int boat) const
{
    const Row &r = m_rows[index(row)];
    switch (kind) {
    case MarkKind::IdleMark:
        return !r.choice.isBoat();
    case MarkKind::WarningMark:
        return r.warning;
    case MarkKind::AnyMark:
        return false;
    case MarkKind::BoatMark:
        return r.choice.isBoat() && r.choice.boat == boat;
    }
    return false;
}

MarkKind OrderEntry::seenKind(PlaceRow row) const
{
    const Row &r = m_rows[index(row)];
    if (!r.choice.isBoat())
        return MarkKind::IdleMark;
    return r.warning ? MarkKind::WarningMark : MarkKind::BoatMark;
}

} // namespace kazetori
