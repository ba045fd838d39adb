// Build-time tool: writes the window icon, drawn by the program's own code, in the forms a desktop installs
// it in: a scalable SVG, PNGs at the usual theme sizes and a Windows .ico.
//   export_icons OUTPUT_DIR
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_icons OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "export_icons: cannot create %s\n", argv[1]);
        return 1;
    }

    const QSize logical = kazetori::pictureSize(kazetori::Picture::WindowIcon);
    QSvgGenerator svg;
    svg.setFileName(out.filePath(QStringLiteral("kazetori.svg")));
    svg.setSize(logical);
    svg.setViewBox(QRect(QPoint(0, 0), logical));
    svg.setTitle(QStringLiteral("カゼトリ"));
    {
        QPainter painter(&svg);
        kazetori::paintPicture(painter, kazetori::Picture::WindowIcon);
    }

    QList<QImage> icoImages;
    for (int side : {16, 32, 48, 64, 128, 256}) {
        QImage image = kazetori::renderPicture(kazetori::Picture::WindowIcon, qreal(side) / logical.width());
        image.setDevicePixelRatio(1.0);
        const QString name = out.filePath(QStringLiteral("kazetori-%1.png").arg(side));
        if (!image.save(name)) {
            std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(name));
            return 1;
        }
        if (side <= 48 || side == 256)
            icoImages << image;
    }
    QImageWriter ico(out.filePath(QStringLiteral("kazetori.ico")), "ico");
    // The ico writer takes one image per write; the sizes Windows asks for most go in one file.
    for (const QImage &image : icoImages) {
        if (!ico.write(image))
            break;
    }
    return 0;
}
