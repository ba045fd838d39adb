/*
 * Builds the sunken two-pixel frame holding the role chosen at construction, and once installs an
 * interface that reports that role to assistive technology.
 */
#include "gui/accessible/picture_box.h"

#include "gui/accessible/accessible_factory.h"

#include <QAccessibleWidget>

namespace kazetori {

namespace {

class PictureBoxAccessible : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(PictureBox *box) : QAccessibleWidget(box, box->accessibleRole()) { }
};

} // namespace

PictureBox::PictureBox(QAccessible::Role role, QWidget *parent) : QFrame(parent), m_role(role)
{
    installAccessibleInterface<PictureBox, PictureBoxAccessible>();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Takes the focus both by tabbing and by clicking.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

} // namespace kazetori
