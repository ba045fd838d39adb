// How the window tests find a control: by its object name, "Label1(0)" for a member of a control array, with the type
// the test needs. FIND_CONTROL fails the test with the control's name when the window has no such control, where an
// unchecked pointer would crash the whole program.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtTest>

namespace findcontrol_detail {

// "Label1(0)" is Label1 with index 0; a plain name has no index (-1).
inline std::pair<QString, int> splitName(const QString &name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 0 || !name.endsWith(QLatin1Char(')')))
        return {name, -1};
    bool ok = false;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    return {name.left(open), ok ? index : -2};
}

} // namespace findcontrol_detail

// The control of type T named name under root, or null. A plain name must name one control: the members of a
// control array are asked for by index.
template<class T> T *findControl(const QObject *root, const QString &name)
{
    const auto [base, index] = findcontrol_detail::splitName(name);
    const QList<T *> named = root->findChildren<T *>(base);
    if (index == -1)
        return named.size() == 1 ? named.first() : nullptr;
    for (T *control : named) {
        const QVariant member = control->property("index");
        if (member.isValid() && member.toInt() == index)
            return control;
    }
    return nullptr;
}

// Why findControl<T>(root, name) found nothing, for the failure message.
template<class T> QString missingControl(const QObject *root, const QString &name)
{
    const QString type = QString::fromLatin1(T::staticMetaObject.className());
    const auto [base, index] = findcontrol_detail::splitName(name);
    const int named = int(root->findChildren<QObject *>(base).size());
    if (named == 0)
        return QStringLiteral("no control %1 (of type %2)").arg(name, type);
    const QObject *control = findControl<QObject>(root, name);
    if (!control && index == -1)
        return QStringLiteral("%1 names %2 controls; ask for one by index, as %1(0)").arg(name).arg(named);
    if (!control)
        return QStringLiteral("no control %1: %2 has no member of that index").arg(name, base);
    return QStringLiteral("control %1 is a %2, not a %3")
        .arg(name, QString::fromLatin1(control->metaObject()->className()), type);
}

// Declares var, the control of type Type named name under root, and fails the test naming the control when
// there is none. A statement of its own: it returns from the test function on failure.
#define FIND_CONTROL(var, Type, root, name)                                                                            \
    Type *var = findControl<Type>(root, name);                                                                         \
    QVERIFY2(var, var ? "" : qPrintable(missingControl<Type>(root, name)))
