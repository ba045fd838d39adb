// Gives a widget class of the window an accessibility interface of its own: Qt asks each installed factory
// by class name, so one is installed, once, the first time a widget of the class is built.
#pragma once

#include <QAccessible>
#include <QLatin1String>

namespace kazetori {

template<class Widget, class Interface> void installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType())
                return new Interface(static_cast<Widget *>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace kazetori
