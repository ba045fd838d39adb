// A bare Qt Widgets window of kazetori's size with a three-menu bar: what start-up time and memory are
// measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    for (const char *title : {"File", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto *client = new QWidget(&window);
    client->setFixedSize(603, 466);
    window.setCentralWidget(client);
    window.setFixedSize(603, 466 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
