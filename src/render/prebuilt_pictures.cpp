#include "render/prebuilt_pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <cstring>

// The resources live in this static library; the name is the one the rcc command in CMakeLists.txt gives them.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace kazetori {

namespace {

// The families that drew the pictures' texts at build time, in the order of pictureFaces.
const QStringList &buildFamilies()
{
    static const QStringList families = [] {
        initPictureResources();
        QFile file(QStringLiteral(":/pictures/faces.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }();
    return families;
}

// A picture drawn in other faces than the window's would not be what the window draws at other scales.
bool drawnInTheseFaces()
{
    const QStringList &built = buildFamilies();
    if (built.size() != qsizetype(pictureFaces.size()))
        return false;
    for (std::size_t i = 0; i < pictureFaces.size(); ++i) {
        if (built[qsizetype(i)] != faceFamily(pictureFaces[i]))
            return false;
    }
    return true;
}

bool isPrebuilt(Picture picture, QSize pixels)
{
    return prebuiltSizes(picture).contains(pixels) && drawnInTheseFaces();
}

} // namespace

QImage prebuiltPicture(Picture picture, QSize pixels)
{
    if (!isPrebuilt(picture, pixels))
        return {};
    // The pixels as the build laid them out in memory (draw_pictures.cpp).
    const QResource resource(QStringLiteral(":/pictures/%1-%2.argb").arg(pictureName(picture)).arg(pixels.width()));
    const QByteArray data = resource.uncompressedData();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || data.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), data.constData(), std::size_t(data.size()));
    return image;
}

QPixmap picturePixmap(Picture picture, QSize pixels)
{
    const QString key
        = QStringLiteral("kazetori-picture-%1-%2x%3").arg(int(picture)).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImage image = prebuiltPicture(picture, pixels);
    if (image.isNull())
        image = renderAtPixels(picture, pixels);
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void showPicture(QPainter &painter, Picture picture)
{
    // The device pixel ratio of the device painted on, which for a widget rendered elsewhere is not the
    // widget's own: only the painter's device transform tells.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool upright = painter.transform().isIdentity() && toDevice.type() <= QTransform::TxScale
        && toDevice.m22() == ratio && toDevice.dx() == qRound(toDevice.dx()) && toDevice.dy() == qRound(toDevice.dy());
    const QSize pixels = pictureSize(picture) * ratio;
    if (upright && (ratio == 1.0 || ratio == 2.0) && isPrebuilt(picture, pixels)) {
        QPixmap pixmap = picturePixmap(picture, pixels);
        pixmap.setDevicePixelRatio(ratio);
        painter.drawPixmap(QPointF(0, 0), pixmap);
        return;
    }
    paintPicture(painter, picture);
}

} // namespace kazetori
