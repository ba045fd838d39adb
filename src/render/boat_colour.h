// The colours of the six boats, a fill and a digit colour each: 1 white, 2 black, 3 red, 4 blue, 5 yellow,
// 6 green. The charts draw their boat squares in them and the button faces their digits.
#pragma once

#include <QColor>

namespace kazetori {

struct BoatColour
{
    QColor fill;
    QColor digit;
};

inline BoatColour boatColour(int boat)
{
    switch (boat) {
    case 1:
        return {QColor(0xFF, 0xFF, 0xFF), Qt::black};
    case 2:
        return {QColor(0x00, 0x00, 0x00), Qt::white};
    case 3:
        return {QColor(0xFF, 0x00, 0x20), Qt::black};
    case 4:
        return {QColor(0x00, 0x3A, 0xDF), Qt::white};
    case 5:
        return {QColor(0xFF, 0xFF, 0x00), Qt::black};
    default:
        return {QColor(0x05, 0xDF, 0x00), Qt::black};
    }
}

} // namespace kazetori
