/*
 * Stores the name given to nameApplicationAccessible. It also installs, once, a factory that
 * answers only for the QCoreApplication object, with an interface that reports that name as its
 * Name text and leaves every other text to QAccessibleApplication.
 */
#include "gui/accessible/application_accessible.h"

#include <QAccessibleApplication>
#include <QCoreApplication>
#include <QString>

namespace kazetori {

namespace {

// Qt's factories are plain functions, so the name waits here for the one interface they make.
QString &applicationAccessibleName()
{
    static QString name;
    return name;
}

class NamedApplicationAccessible : public QAccessibleApplication
{
public:
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return applicationAccessibleName();
        return QAccessibleApplication::text(t);
    }
};

} // namespace

void nameApplicationAccessible(const QString &name)
{
    applicationAccessibleName() = name;
    // The static means a later call only replaces the stored name; the factory is installed by the
    // first call alone.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (object && object == QCoreApplication::instance())
                return new NamedApplicationAccessible;
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace kazetori
