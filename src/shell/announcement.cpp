/*
 * Speaks a text through accessibility as a hidden Notification widget. The first construction
 * installs a factory giving Announcement widgets a Notification interface, and announce() puts the
 * text in the accessible name and shows the widget. Hiding first makes every non-empty call show
 * it anew, even with unchanged text; an empty text leaves it hidden.
 */
#include "shell/announcement.h"

#include <QAccessibleWidget>

namespace kazetori {

namespace {

class AnnouncementAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) { }
};

QAccessibleInterface *announcementAccessible(const QString &className, QObject *object)
{
    // Other classes get null, so Qt's other factories and its default handle them.
    if (className == QLatin1String(Announcement::staticMetaObject.className()) && object->isWidgetType())
        return new AnnouncementAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    // The static initialiser runs once per process, however many announcements are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    // Nothing to see or click: it only speaks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::announce(const QString &text)
{
    hide();
    setAccessibleName(text);
    if (!text.isEmpty())
        show();
}

} // namespace kazetori
