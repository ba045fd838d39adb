// The application as assistive technology lists it. Qt names the application object on the accessibility bus
// after QCoreApplication::applicationName(), the ASCII name desktops match windows by; a screen reader that
// lists the running programs should say the name a person reads.
#pragma once

class QString;

namespace kazetori {

// Names the application object `name` for assistive technology. Called once, right after the QApplication is
// built and before anything asks for the object: Qt keeps the first interface it makes for it.
void nameApplicationAccessible(const QString &name);

} // namespace kazetori
