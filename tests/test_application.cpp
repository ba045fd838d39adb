// The application-wide set-up: Qt's own button captions in Japanese whatever the locale, Qt's English when
// its translation is missing, and one warning for each font package whose face the window would lack. The
// warnings are in English, or in Japanese where that is the messages' language.
#include "app/start_up.h"
#include "core/messages.h"
#include "gui/message_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        kazetori::chooseMessageLanguage(QStringList{});
        const QList<QTranslator *> translators = qApp->findChildren<QTranslator *>();
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The exit question's Yes and No, with the accelerators Qt's Japanese texts give them; the tests run
    // under LANG=C.UTF-8, so this holds whatever the locale.
    void questionButtonsReadJapanese()
    {
        kazetori::configureApplication(*qobject_cast<QApplication *>(qApp));
        kazetori::QuestionBox box(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"));
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
    }

    void withoutQtsTranslationTheButtonsKeepQtsEnglish_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("warning");
        QTest::addRow("warned in English")
            << QStringList{}
            << "kazetori: Qt's Japanese texts (qtbase_ja.qm) are not installed, so its "
               "buttons read in English; install the Debian package qt6-translations-l10n";
        QTest::addRow("warned in Japanese")
            << QStringList{"ja_JP"}
            << "kazetori: Qt の日本語訳 (qtbase_ja.qm) がインストールされていないため、ボタンが英語で表示されます。"
               "Debian のパッケージ qt6-translations-l10n をインストールしてください";
    }

    void withoutQtsTranslationTheButtonsKeepQtsEnglish()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, warning);
        kazetori::chooseMessageLanguage(languages);
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
        kazetori::installQtTranslation(*qApp, empty.path());
        kazetori::QuestionBox box(QStringLiteral("終了確認"), QStringLiteral("終了しますか？"));
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
    }

    void missingFonts_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("warnings");

        const QStringList standIns{"IPAPGothic", "IPAGothic", "Liberation Sans", "M PLUS 1 Black", "MotoyaLMaru"};
        const QString ipa = QStringLiteral(
            "kazetori: font IPAPGothic (for ＭＳ Ｐゴシック) is not installed; install the Debian package "
            "fonts-ipafont-gothic");
        const QString liberation
            = QStringLiteral("kazetori: font Liberation Sans (for Arial) is not installed; install the Debian package "
                             "fonts-liberation2");
        const QString mplus = QStringLiteral(
            "kazetori: font M PLUS 1 Black (for HGP重ね角ｺﾞｼｯｸH) is not installed; install the Debian package "
            "fonts-mplus");
        const QString motoya = QStringLiteral(
            "kazetori: font MotoyaLMaru (for CRPＣ＆Ｇブーケ) is not installed; install the Debian package "
            "fonts-motoya-l-maruberi");

        QTest::addRow("every stand-in installed: silence") << standIns << QStringList{};
        QTest::addRow("none installed: one line per package")
            << QStringList{} << QStringList{ipa, liberation, mplus, motoya};
        QTest::addRow("the IPA faces missing")
            << QStringList{"Liberation Sans", "M PLUS 1 Black", "MotoyaLMaru"} << QStringList{ipa};
        QTest::addRow("a face's best stand-in missing, though a lesser one would do")
            << QStringList{"IPAPGothic", "IPAGothic", "Liberation Sans", "MotoyaLMaru"} << QStringList{mplus};
        QTest::addRow("a face installed itself needs no stand-in")
            << QStringList{"Arial", "ＭＳ Ｐゴシック"} << QStringList{mplus, motoya};
    }

    void missingFonts()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, warnings);
        QCOMPARE(
            kazetori::missingFontWarnings([&](const QString &family) { return installed.contains(family); }), warnings);
    }

    // The font, the face and the package keep their names.
    void missingFontsInJapanese()
    {
        QCOMPARE(kazetori::chooseMessageLanguage(QStringList{"ja_JP"}), QStringLiteral("ja"));
        const QStringList installed{"IPAPGothic", "IPAGothic", "Liberation Sans", "MotoyaLMaru"};
        QCOMPARE(kazetori::missingFontWarnings([&](const QString &family) { return installed.contains(family); }),
            QStringList{"kazetori: HGP重ね角ｺﾞｼｯｸH の代わりに使うフォント M PLUS 1 Black がインストールされていません。"
                        "Debian のパッケージ fonts-mplus をインストールしてください"});
    }

    // On the fonts the build installs, every face is drawn by its first stand-in and no font is reported
    // missing. CTest runs this on a Japanese desktop too, where Qt lists the IPA and Motoya families by their
    // Japanese names alone.
    void theInstalledStandInsDrawTheFaces()
    {
        QTest::failOnWarning(QRegularExpression("^kazetori: font "));
        kazetori::configureApplication(*qobject_cast<QApplication *>(qApp));
        for (const kazetori::FaceStandIn &entry : kazetori::faceStandIns())
            QCOMPARE(kazetori::faceFamily(entry.face), entry.standIns.first());
    }

    // What the desktop knows the program by: the desktop entry's id (Wayland's app id, the metainfo's id), the
    // executable's name (the X11 window class, which the entry names as StartupWMClass), and for assistive
    // technology the name a person reads. smoke_xvfb.sh and atspi_check.sh check the real window and bus.
    void identity()
    {
        kazetori::configureApplication(*qobject_cast<QApplication *>(qApp));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kazetori.Kazetori"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("kazetori"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QCOMPARE(application->role(), QAccessible::Application);
        QCOMPARE(application->text(QAccessible::Name), QStringLiteral("カゼトリ"));
        // A display name set in Qt would be appended to every window title: the exit question would read
        // 「終了確認 — カゼトリ」.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QApplication::applicationName());
    }

    // Start-up itself says what is missing: on a system without any of the stand-ins, one line a package.
    void startUpNamesEachMissingFontPackage()
    {
        for (const char *package :
            {"fonts-ipafont-gothic", "fonts-liberation2", "fonts-mplus", "fonts-motoya-l-maruberi"})
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(QStringLiteral("^kazetori: font .* is not installed; install the Debian package %1$")
                                       .arg(QLatin1String(package))));
        kazetori::configureApplication(*qobject_cast<QApplication *>(qApp), [] { return QStringList(); });
        // The faces as the real list has them again, for the tests that follow.
        kazetori::configureApplication(*qobject_cast<QApplication *>(qApp));
    }

    void everyStandInNamesItsPackage()
    {
        for (const kazetori::FaceStandIn &entry : kazetori::faceStandIns()) {
            QVERIFY2(!entry.standIns.isEmpty(), qPrintable(kazetori::faceName(entry.face)));
            QVERIFY2(QByteArray(entry.package).startsWith("fonts-"), qPrintable(entry.standIns.first()));
        }
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
