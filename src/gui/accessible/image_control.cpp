#include "gui/accessible/image_control.h"

#include "gui/accessible/accessible_factory.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace kazetori {

namespace {

// Reports a picture hidden under another as off screen, so that assistive technology does not list it as
// showing beside the one the user sees.
class ImageControlAccessible : public QAccessibleWidget
{
public:
    explicit ImageControlAccessible(ImageControl *control) : QAccessibleWidget(control, QAccessible::Graphic) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const ImageControl *>(widget())->isCovered())
            state.offscreen = true;
        return state;
    }
};

} // namespace

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    installAccessibleInterface<ImageControl, ImageControlAccessible>();
}

void ImageControl::setPainter(Painter painter)
{
    m_painter = std::move(painter);
    update();
}

bool ImageControl::isCovered() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    // Children are kept in stacking order, bottom first.
    for (qsizetype i = siblings.indexOf(const_cast<ImageControl *>(this)) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (above && above->isVisibleTo(parent) && above->geometry().contains(geometry())
            && qobject_cast<const ImageControl *>(above))
            return true;
    }
    return false;
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter);
}

} // namespace kazetori
