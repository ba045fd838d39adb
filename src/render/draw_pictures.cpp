// Build-time tool: draws every picture at the sizes prebuiltSizes() names, in the faces start-up chooses, into
// NAME-PIXELS.argb files, lists those faces' families in faces.txt, one a line in the order of pictureFaces,
// and names every file it wrote in pictures.qrc, which the build compiles in (prebuilt_pictures.h): the list
// of pictures is written here and nowhere else.
// A file holds the image's pixels as QImage::Format_ARGB32_Premultiplied lays them out in memory, rows
// top to bottom without padding, in the byte order of the machine the tool runs on, which is the one the
// program is built for. rcc compresses them; unpacking one is much less work than decoding a PNG.
//   draw_pictures OUTPUT_DIR
#include "render/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A build has no display to draw on; nor, cross-built, a desktop of its own kind.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    kazetori::chooseFaceFamilies(kazetori::installedFamilies());
    QByteArray families;
    for (kazetori::Face face : kazetori::pictureFaces)
        families += kazetori::faceFamily(face).toUtf8() + '\n';
    const QString facesName = out.filePath(QStringLiteral("faces.txt"));
    QFile faces(facesName);
    if (!faces.open(QIODevice::WriteOnly) || faces.write(families) != families.size()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(facesName));
        return 1;
    }

    QByteArray qrc
        = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n<file>faces.txt</file>\n";
    for (int i = 0; i < kazetori::pictureCount; ++i) {
        const auto picture = static_cast<kazetori::Picture>(i);
        for (const QSize pixels : kazetori::prebuiltSizes(picture)) {
            const QString name
                = out.filePath(QStringLiteral("%1-%2.argb").arg(kazetori::pictureName(picture)).arg(pixels.width()));
            const QImage image = kazetori::renderAtPixels(picture, pixels);
            QFile file(name);
            const auto size = image.sizeInBytes();
            if (!file.open(QIODevice::WriteOnly)
                || file.write(reinterpret_cast<const char *>(image.constBits()), size) != size) {
                std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(name));
                return 1;
            }
            qrc += "<file>" + QFileInfo(name).fileName().toUtf8() + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    const QString qrcName = out.filePath(QStringLiteral("pictures.qrc"));
    QFile list(qrcName);
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size()) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(qrcName));
        return 1;
    }
    return 0;
}
