// What a screen reader is told as a result appears in the window. Qt 6.4 has no announcement event, and its
// AT-SPI bridge sends a changed name or description without the new text, which Orca cannot speak; a
// notification that becomes showing, Orca speaks with its name. The main window keeps one behind the result area
// and announces each tip or chart it shows.
#pragma once

#include <QWidget>

namespace kazetori {

class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent = nullptr);

    // Shown anew with the text each time, so the same result asked for twice is spoken twice; an empty text
    // leaves it hidden.
    void announce(const QString &text);
};

} // namespace kazetori
