/*
 * Picks the one message catalogue the program uses and answers each message from it. The choice of
 * language resets the shared catalogue that chosenCatalogue() holds, then tries each language in
 * turn and stops at the first catalogue that loads, or at English. translate() reads that same
 * catalogue, so the choice must be made before any message is translated. On Unix the languages
 * come from the locale environment variables; elsewhere they come from the system's interface
 * languages.
 */
#include "core/messages.h"

#include <QLocale>
#include <QTranslator>
#include <initializer_list>
#include <memory>

namespace kazetori {

namespace {

// A function-local static is built on its first call, so it exists whatever the order in which
// static objects start up. An empty pointer means English.
std::unique_ptr<QTranslator> &chosenCatalogue()
{
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

// A variable that is set but empty counts as unset: an empty LC_ALL falls through to LC_MESSAGES.
QString firstSet(const std::function<QString(const char *)> &environment, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QString value = environment(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// "ja_JP.UTF-8@variant" names the language "ja_JP".
QString languageOf(const QString &locale)
{
    return locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
}

bool isUtf8(const QString &locale)
{
    // "ja_JP.UTF-8@euro" gives the codeset "UTF-8". A locale with no dot gives an empty codeset,
    // so a bare "ja_JP" counts as not UTF-8.
    const QString codeset = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 1);
    return codeset.compare(QLatin1StringView("UTF-8"), Qt::CaseInsensitive) == 0
        || codeset.compare(QLatin1StringView("utf8"), Qt::CaseInsensitive) == 0;
}

// A catalogue's name is built from the language, so nothing but a language's letters may reach it.
bool isLanguageName(const QString &language)
{
    if (language.isEmpty())
        return false;
    for (const QChar c : language) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

QStringList posixMessageLanguages(const std::function<QString(const char *variable)> &environment)
{
    const QString messages = languageOf(firstSet(environment, {"LC_ALL", "LC_MESSAGES", "LANG"}));
    if (messages.isEmpty() || messages == QLatin1StringView("C") || messages == QLatin1StringView("POSIX"))
        return {};
    if (!isUtf8(firstSet(environment, {"LC_ALL", "LC_CTYPE", "LANG"})))
        return {};
    // LANGUAGE is read only after both checks above pass, so a C locale or a non-UTF-8 locale
    // overrides it. For example, "ja_JP.UTF-8:en" becomes ["ja_JP", "en"].
    QStringList languages = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (languages.isEmpty())
        return {messages};
    for (QString &language : languages)
        language = languageOf(language);
    return languages;
}

QString chooseMessageLanguage(const QStringList &languages)
{
    std::unique_ptr<QTranslator> &chosen = chosenCatalogue();
    // The old catalogue is dropped first, so a call that finds nothing leaves English rather than
    // an earlier choice.
    chosen.reset();
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "en_US" or "EN-gb" ends the search. English is the source text, so no catalogue is
        // loaded for it and the languages after it are never tried.
        if (language.section(QLatin1Char('_'), 0, 0).compare(QLatin1StringView("en"), Qt::CaseInsensitive) == 0)
            break;
        if (!isLanguageName(language))
            continue;
        // QTranslator drops the country and then the script in turn, so "ja_JP" finds kazetori_ja.qm.
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QStringLiteral("kazetori_") + language, QStringLiteral(":/i18n"))) {
            chosen = std::move(catalogue);
            return chosen->language();
        }
    }
    return {};
}

QString chooseMessageLanguage()
{
#ifdef Q_OS_UNIX
    return chooseMessageLanguage(posixMessageLanguages([](const char *name) { return qEnvironmentVariable(name); }));
#else
    return chooseMessageLanguage(QLocale::system().uiLanguages());
#endif
}

QString translate(const char *context, const char *sourceText)
{
    if (const std::unique_ptr<QTranslator> &chosen = chosenCatalogue()) {
        const QString translated = chosen->translate(context, sourceText);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(sourceText);
}

} // namespace kazetori
