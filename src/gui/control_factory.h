// Builds a window's controls from its table (window_layout.h): creates each widget with its place, font,
// colours, picture, accessible name and state, stacks them in the table's order and sets the tab order. The
// window then takes the controls it works with by their roles, in one pass over the table.
#pragma once

#include "gui/window_layout.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace kazetori {

class Controls
{
public:
    // Creates every control of the table on client, containers before their contents.
    Controls(QWidget *client, std::span<const ControlDef> table);

    // The control of a table row; null only for a row that is not in the table.
    QWidget *of(const ControlDef &def) const;

    // The control named name (for the member index of a control array), which must exist with type T.
    template<class T> T *require(const char *name, int index = -1) const
    {
        auto *control = qobject_cast<T *>(m_controls.value(keyOf(name, index)));
        if (!control)
            missing(name, index, T::staticMetaObject.className());
        return control;
    }
    template<class T> T *require(const ControlDef &def) const { return require<T>(def.name, def.index); }

    // Chains the focusable controls in the order of their tab indices and focuses the first.
    void setTabOrder() const;

private:
    static QString keyOf(const char *name, int index);
    [[noreturn]] static void missing(const char *name, int index, const char *type);
    void create(QWidget *client, const ControlDef &def);

    std::span<const ControlDef> m_table;
    QHash<QString, QWidget *> m_controls;
};

} // namespace kazetori
