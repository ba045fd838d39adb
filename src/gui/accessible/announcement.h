// What a screen reader is told as a choice or a result appears in the window. Qt 6.4 has no announcement event,
// and its AT-SPI bridge sends a changed name or description without the new text, which Orca cannot speak; a
// notification that becomes showing, Orca speaks with its name. The main window keeps one behind the result
// area, named with the session's notice and shown while there is one, and hides it before each act's
// announcement, so that the same result asked for twice is spoken twice.
#pragma once

#include <QWidget>

namespace kazetori {

class Announcement : public QWidget
{
    Q_OBJECT
public:
    // Hidden until there is something to tell.
    explicit Announcement(QWidget *parent = nullptr);
};

} // namespace kazetori
