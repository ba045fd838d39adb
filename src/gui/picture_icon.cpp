#include "gui/picture_icon.h"

#include "render/prebuilt_pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace kazetori {

namespace {

// A picture at whatever size and scale it is asked for, when it is asked for: prebuilt at the sizes the
// window and the desktop ask for, drawn at any other; the three buttons of a boat share one cached pixmap.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(Picture picture) : m_picture(picture) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Qt passes the size in device pixels, already multiplied by the scale.
    QPixmap scaledPixmap(const QSize &pixels, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QString key = QStringLiteral("kazetori-icon-%1-%2x%3-%4-%5")
                                .arg(int(m_picture))
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(int(mode))
                                .arg(scale);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;

        QPixmap pixmap = picturePixmap(m_picture, pixels);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            // The desktop style's own greying, as for any other disabled icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new PictureIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("kazetori-picture"); }

private:
    Picture m_picture;
};

} // namespace

QIcon pictureIcon(Picture picture)
{
    return QIcon(new PictureIconEngine(picture));
}

QIcon windowIcon()
{
    return pictureIcon(Picture::WindowIcon);
}

} // namespace kazetori
