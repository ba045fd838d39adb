// The floor for kazetori's start-up: what any program pays to show kazetori's start-up texts in the same four
// faces, with one date in ICU's Japanese era calendar, written as plainly as Qt and ICU allow. It shares no code
// with the program, only the texts and the fonts (the first stand-in of each face, from the program's list of
// them), so whatever the program's own start-up gains or loses shows against it. budgets.sh measures it beside
// kazetori and a bare window.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTime>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>
#include <utility>

namespace {

// The first stand-in of each of the window's faces, as stand_in_fonts.txt lists them for the program too.
struct StandIns
{
    const char *Gothic = nullptr;
    const char *Arial = nullptr;
    const char *HeavyGothic = nullptr;
    const char *Decorative = nullptr;
};

StandIns firstStandIns()
{
    StandIns first;
#define KAZETORI_STAND_IN(face, family, package)                                                                       \
    if (!first.face)                                                                                                   \
        first.face = family;
#include "render/stand_in_fonts.inc"
#undef KAZETORI_STAND_IN
    return first;
}

QFont font(const char *family, qreal points, bool bold)
{
    QFont chosen(QString::fromUtf8(family));
    chosen.setPointSizeF(points);
    chosen.setBold(bold);
    return chosen;
}

// Today in the Japanese era calendar, as ICU formats it.
QString eraDate()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(
        icu::UnicodeString::fromUTF8("Gy年M月d日(E)"), icu::Locale("ja_JP@calendar=japanese"), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        format.format(icu::Calendar::getNow(), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const StandIns faces = firstStandIns();
    app.setFont(font(faces.Gothic, 9, false));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor-window"));
    for (auto [title, item] :
        {std::pair{"ﾌｧｲﾙ", "ﾌｧｲﾙ読込み"}, std::pair{"ｵﾌﾟｼｮﾝ", "ﾃﾞｰﾀ更新情報取得"}, std::pair{"ﾍﾙﾌﾟ", "ﾍﾙﾌﾟ"}})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QString::fromUtf8(item));
    auto *client = new QWidget(&window);
    client->setFixedSize(603, 466);
    window.setCentralWidget(client);

    auto label = [client](const QString &text, const QFont &face, QRect where) {
        auto *shown = new QLabel(text, client);
        shown->setWordWrap(true);
        shown->setTextFormat(Qt::PlainText);
        shown->setFont(face);
        shown->setGeometry(where);
    };
    label(QStringLiteral(" カゼトリ 　　　　　   　 zid競艇Ver1.00"), font(faces.Decorative, 14.25, false),
        QRect(400, 9, 185, 39));
    label(QStringLiteral("-"), font(faces.HeavyGothic, 27.75, true), QRect(70, 64, 33, 32));
    label(QStringLiteral("-"), font(faces.HeavyGothic, 27.75, true), QRect(148, 64, 25, 32));
    label(eraDate(), font(faces.Gothic, 9.75, true), QRect(20, 6, 145, 17));
    label(QTime::currentTime().toString(QStringLiteral("H:mm:ss")), font(faces.Arial, 11.25, true),
        QRect(170, 4, 73, 17));

    auto button = [client, &faces](const char *caption, qreal points, QRect where, bool enabled) {
        auto *shown = new QPushButton(QString::fromUtf8(caption), client);
        shown->setFont(font(faces.Gothic, points, true));
        shown->setGeometry(where);
        shown->setEnabled(enabled);
    };
    button("３着目を予想する", 11.25, QRect(264, 416, 153, 33), true);
    button("３連単の確率を算出", 11.25, QRect(432, 368, 153, 33), false);
    button("勝負レースの確認", 11.25, QRect(264, 368, 153, 33), true);
    button("終了", 14.25, QRect(488, 416, 97, 33), true);
    button("データ登録 ／ ＥＮＴＥＲ", 12, QRect(24, 416, 197, 33), false);
    button("クリア", 14.25, QRect(24, 370, 137, 33), true);

    auto *combo = new QComboBox(client);
    combo->addItem(QStringLiteral("競艇場の選択"));
    combo->setGeometry(85, 24, 145, 20);
    combo->setEnabled(false);

    window.setFixedSize(603, 466 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
