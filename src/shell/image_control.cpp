#include "image_control.h"

#include <QImage>
#include <QPainter>

namespace kazetori {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) { }

void ImageControl::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

QImage ImageControl::grabPicture(qreal devicePixelRatio) const
{
    QImage image(size() * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(palette().color(QPalette::Window));
    if (m_painter) {
        QPainter painter(&image);
        m_painter(painter);
    }
    return image;
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}

} // namespace kazetori
