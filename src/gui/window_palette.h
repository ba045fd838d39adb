// The palette the program's controls resolve their system colours in. The window fixes its own colours (the
// pale yellow result area, the pale green title, the blue date), so under a dark desktop theme the program
// keeps a light palette, its boxes and menus too: the texts it draws in fixed colours then stand on grounds
// they were chosen for, and every surface it shows has one look.
#pragma once

#include <QPalette>

namespace kazetori {

// The desktop's palette when it is light. Otherwise a light palette of the desktop's classic grey that keeps
// the desktop's highlight: not the style's standard palette, which follows a dark platform theme too. Either
// way the highlight is shaded away from the text on it, where need be, until they stand 4.5:1 apart.
QPalette windowPalette(const QPalette &desktop);

// The contrast ratio of two colours, 1 to 21, as accessibility guidelines measure it.
qreal contrastRatio(const QColor &a, const QColor &b);

} // namespace kazetori
