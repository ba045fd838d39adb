// Builds a window's controls from its table (window_layout.h): creates each widget with its place, font,
// colours, picture, accessible name and state, stacks them in the table's order and sets the tab order. The
// window then takes the controls it works with by their roles, in one pass over the table.
#pragma once

#include "gui/window_layout.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace kazetori {

class Controls
{
public:
    // Creates every control of the table on client, containers before their contents.
    Controls(QWidget *client, std::span<const ControlDef> table);

    // The control of a row of the table it was built from.
    QWidget *of(const ControlDef &def) const { return m_controls[static_cast<std::size_t>(&def - m_table.data())]; }

    // Chains the focusable controls in the order of their tab indices and focuses the first.
    void setTabOrder() const;

private:
    QWidget *container(const char *name) const;
    void create(QWidget *client, const ControlDef &def);

    std::span<const ControlDef> m_table;
    std::vector<QWidget *> m_controls; // in the table's order
};

} // namespace kazetori
