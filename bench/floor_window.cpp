// The floor for kazetori's start-up: a window of its size that shows the same start-up texts in the same four
// faces, mapped onto the same stand-ins, and formats one date in the Japanese era calendar, with start-up
// prepared as kazetori prepares it. Any program that shows what kazetori shows pays at least this much, so
// budgets.sh reports it beside kazetori and the bare window to tell the cost of the texts and faces from the
// cost of everything else.
#include "app/start_up.h"
#include "core/era_date.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTime>
#include <utility>

namespace {

using kazetori::Face;

QFont face(Face name, qreal points, bool bold)
{
    QFont font = kazetori::faceFont(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    kazetori::prepareStartUp();
    QApplication app(argc, argv);
    kazetori::configureApplication(app);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor-window"));
    for (auto [title, item] :
        {std::pair{"ﾌｧｲﾙ", "ﾌｧｲﾙ読込み"}, std::pair{"ｵﾌﾟｼｮﾝ", "ﾃﾞｰﾀ更新情報取得"}, std::pair{"ﾍﾙﾌﾟ", "ﾍﾙﾌﾟ"}})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QString::fromUtf8(item));
    auto *client = new QWidget(&window);
    client->setFixedSize(603, 466);
    window.setCentralWidget(client);

    auto label = [client](const QString &text, QFont font, QRect where) {
        auto *shown = new QLabel(text, client);
        shown->setWordWrap(true);
        shown->setTextFormat(Qt::PlainText);
        shown->setFont(font);
        shown->setGeometry(where);
    };
    label(QStringLiteral(" カゼトリ 　　　　　   　 zid競艇Ver1.00"), face(Face::Decorative, 14.25, false),
        QRect(400, 9, 185, 39));
    label(QStringLiteral("-"), face(Face::HeavyGothic, 27.75, true), QRect(70, 64, 33, 32));
    label(QStringLiteral("-"), face(Face::HeavyGothic, 27.75, true), QRect(148, 64, 25, 32));
    label(kazetori::eraDateText(QDate::currentDate()), face(Face::Gothic, 9.75, true), QRect(20, 6, 145, 17));
    label(kazetori::clockText(QTime::currentTime()), face(Face::Arial, 11.25, true), QRect(170, 4, 73, 17));

    auto button = [client](const char *caption, qreal points, QRect where, bool enabled) {
        auto *shown = new QPushButton(QString::fromUtf8(caption), client);
        shown->setFont(face(Face::Gothic, points, true));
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
