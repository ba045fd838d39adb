/*
 * A widget that leaves all its painting to a replaceable callback: setting one schedules a
 * repaint, and with none set it paints nothing.
 */
#include "shell/image_control.h"

#include <QPainter>

namespace kazetori {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) { }

void ImageControl::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}

} // namespace kazetori
