// The program's own messages in the user's language: the command line's answers, the line it prints when it
// cannot open a display, and its warnings. They are written in English in the code and translated from the
// catalogues compiled into the program (translations/kazetori_ja.ts, made into :/i18n/kazetori_ja.qm); the
// window's own texts are Japanese whatever the language and are not among them.
//
// main() chooses the language before it answers the command line, before any QCoreApplication exists, and
// QCoreApplication::translate() answers only through an application object's translators. So the messages go
// through translate() here, which asks the chosen catalogue directly; lupdate collects its calls as it collects
// QCoreApplication::translate()'s, by the context and English text they name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kazetori {

// The languages the POSIX locale variables ask messages in, best first, as gettext reads them: LANGUAGE's list,
// else the locale of LC_ALL, LC_MESSAGES or LANG, whichever is set first; none where that locale is C or POSIX,
// which means untranslated. None either where the characters' locale (LC_ALL, LC_CTYPE or LANG) is not UTF-8:
// the program writes UTF-8, which such a terminal would show as garbage, while the English shows anywhere.
QStringList posixMessageLanguages(const std::function<QString(const char *variable)> &environment);

// Makes translate() answer from the catalogue of the first of `languages` ("ja_JP", "ja", "ja-JP"…) the
// program has one for, and returns that catalogue's language ("ja"); English, the messages' own language, where
// nothing fits or English comes first, and then an empty string. Call it before other threads may print.
QString chooseMessageLanguage(const QStringList &languages);
// main()'s choice: from the POSIX locale variables where there are such, else from the system's languages.
QString chooseMessageLanguage();

// `sourceText`, an English message of `context`, in the chosen language; the English itself where the
// catalogue has no translation of it, so that no message is ever lost to an empty line.
QString translate(const char *context, const char *sourceText);

} // namespace kazetori
