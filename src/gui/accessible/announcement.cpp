/*
 * Builds a hidden widget that mouse clicks pass through, whose accessibility interface reports it
 * as a notification; that interface is installed the first time one is built.
 */
#include "gui/accessible/announcement.h"

#include "gui/accessible/accessible_factory.h"

#include <QAccessibleWidget>

namespace kazetori {

namespace {

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *widget) : QAccessibleWidget(widget, QAccessible::Notification) { }
};

} // namespace

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    installAccessibleInterface<Announcement, AnnouncementAccessible>();
    // Nothing to see or click: it only speaks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Kept out of the focus chain, so tabbing never lands on it.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

} // namespace kazetori
