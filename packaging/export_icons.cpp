// Build-time tool: writes the window icon, drawn by the program's own code, in the forms a desktop installs
// it in: a scalable SVG, PNGs at the usual theme sizes and a Windows .ico.
//   export_icons OUTPUT_DIR
#include "render/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#ifdef KAZETORI_ICON_SVG
#include <QSvgGenerator>
#endif
#include <cstdio>

namespace {

// A Windows icon holding several sizes, each stored as PNG (Qt's own ico writer takes one image per file).
bool writeIco(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        pngs << png;
    }
    QByteArray ico;
    auto put16 = [&](quint16 v) { ico.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    };
    put16(0); // reserved
    put16(1); // icon
    put16(quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        ico.append(char(side >= 256 ? 0 : side)).append(char(side >= 256 ? 0 : side)); // 0 means 256
        ico.append(char(0)).append(char(0)); // no palette, reserved
        put16(1); // colour planes
        put16(32); // bits per pixel
        put32(quint32(pngs[i].size()));
        put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

} // namespace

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
#ifdef KAZETORI_ICON_SVG
    QSvgGenerator svg;
    svg.setFileName(out.filePath(QStringLiteral("kazetori.svg")));
    svg.setSize(logical);
    svg.setViewBox(QRect(QPoint(0, 0), logical));
    svg.setTitle(QStringLiteral("カゼトリ"));
    {
        QPainter painter(&svg);
        kazetori::paintPicture(painter, kazetori::Picture::WindowIcon);
    }
#endif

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
    const QString ico = out.filePath(QStringLiteral("kazetori.ico"));
    if (!writeIco(ico, icoImages)) {
        std::fprintf(stderr, "export_icons: cannot write %s\n", qPrintable(ico));
        return 1;
    }
    return 0;
}
