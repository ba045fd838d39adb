#include "gui/control_factory.h"

#include "core/chart_table.h"
#include "core/chart_text.h"
#include "gui/accessible/choice_button.h"
#include "gui/accessible/image_control.h"
#include "gui/accessible/picture_box.h"
#include "gui/picture_icon.h"
#include "gui/push_button.h"
#include "render/chart_painter.h"
#include "render/pictures.h"
#include "render/prebuilt_pictures.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace kazetori {

namespace {

// A colour of the table as the control shows it: a fixed one as it is, a system colour from the palette, and
// nothing (an invalid colour) where the control keeps its own.
QColor resolve(const Colour &colour, const QPalette &palette)
{
    switch (colour.kind) {
    case Colour::Rgb:
        return QColor(colour.rgb);
    case Colour::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::ButtonText:
        return palette.color(QPalette::ButtonText);
    case Colour::ButtonShadow:
        return palette.color(QPalette::Dark);
    case Colour::ButtonHighlight:
        return palette.color(QPalette::Light);
    case Colour::Default:
    case Colour::Transparent:
        break;
    }
    return {};
}

void applyFont(QWidget *widget, const FontDef &font)
{
    if (!font.face)
        return;
    QFont f = faceFont(*font.face);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    widget->setFont(f);
}

void applyColours(QWidget *widget, const ControlDef &def)
{
    QPalette palette = widget->palette();
    const QColor fore = resolve(def.fore, palette);
    const QColor back = resolve(def.back, palette);
    // Most controls keep the window's colours; setting an unchanged palette still costs its propagation.
    if (!fore.isValid() && !back.isValid()) {
        widget->setAutoFillBackground(false);
        return;
    }
    if (fore.isValid()) {
        palette.setColor(QPalette::WindowText, fore);
        palette.setColor(QPalette::Text, fore);
    }
    if (back.isValid())
        palette.setColor(QPalette::Window, back);
    widget->setPalette(palette);
    widget->setAutoFillBackground(back.isValid());
}

// The small picture a role shows, if any.
std::optional<Picture> pictureOf(const ControlRole &role)
{
    switch (role.kind) {
    case ControlRole::BoatMark:
        return boatMark(role.boat);
    case ControlRole::IdleMark:
        return static_cast<Picture>(static_cast<int>(Picture::IdleMark1) + static_cast<int>(role.row));
    case ControlRole::WarningMark:
        return Picture::WarningMark;
    case ControlRole::AnyMark:
        return Picture::AnyMark;
    case ControlRole::BoatButton:
        return boatFace(role.boat);
    case ControlRole::AnyBoatButton:
        return Picture::FaceAny;
    default:
        return std::nullopt;
    }
}

ImageControl::Painter painterOf(const ControlRole &role)
{
    if (const std::optional<Picture> picture = pictureOf(role))
        return [picture = *picture](QPainter &p) { showPicture(p, picture); };
    if (role.kind == ControlRole::Chart)
        return [entry = &chartEntry(role.pair)](QPainter &p) { paintChart(p, *entry); };
    return paintBlankChart;
}

// What a screen reader calls a control that has no text of its own to be read by.
QString accessibleNameOf(const ControlRole &role)
{
    const QString place = placeName(role.row);
    switch (role.kind) {
    case ControlRole::MarkBox:
        return place + QStringLiteral(" の表示");
    case ControlRole::BoatMark:
        return QStringLiteral("%1 表示 %2号艇").arg(place).arg(role.boat);
    case ControlRole::IdleMark:
        return place + QStringLiteral(" 表示 未選択");
    case ControlRole::WarningMark:
        return place + QStringLiteral(" 表示 入力の重複");
    case ControlRole::AnyMark:
        return place + QStringLiteral(" 表示 全艇");
    case ControlRole::BoatButton:
        return QStringLiteral("%1 %2号艇").arg(place).arg(role.boat);
    case ControlRole::AnyBoatButton:
        return place + QStringLiteral(" 全艇");
    case ControlRole::ResultArea:
        return QStringLiteral("予想の結果");
    default:
        return {};
    }
}

QWidget *makeWidget(const ControlDef &def, QWidget *parent)
{
    switch (def.kind) {
    case ControlKind::PictureBox:
        // A mark box shows one picture; the result area holds the tip or a chart.
        return new PictureBox(def.role.kind == ControlRole::MarkBox ? QAccessible::Graphic : QAccessible::Pane, parent);
    case ControlKind::Label: {
        auto *label = new QLabel(QString::fromUtf8(def.text), parent);
        label->setWordWrap(true);
        label->setAlignment(def.alignment);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Image: {
        auto *image = new ImageControl(parent);
        image->setPainter(painterOf(def.role));
        // A small picture covers its whole square, so what lies under a shown one is not painted: the
        // warning marks and the box's ground under the idle marks at start-up.
        if (pictureOf(def.role))
            image->setAttribute(Qt::WA_OpaquePaintEvent);
        return image;
    }
    case ControlKind::Button: {
        const QString text = QString::fromUtf8(def.text);
        // The boat buttons of the first two columns tell a screen reader which is chosen; the third's are disabled.
        PushButton *button = def.role.kind == ControlRole::BoatButton && def.role.row != PlaceRow::ThirdPlace
            ? new ChoiceButton(text, parent)
            : new PushButton(text, parent);
        button->setAutoDefault(false);
        if (const std::optional<Picture> picture = pictureOf(def.role)) {
            button->setIcon(pictureIcon(*picture));
            button->setIconSize(pictureSize(*picture));
        }
        return button;
    }
    case ControlKind::TextField:
        return new QLineEdit(QString::fromUtf8(def.text), parent);
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The list is filled before the edit field exists, so no item is laid out as its text on the way.
        for (const char *name : stadiumNames())
            combo->addItem(QString::fromUtf8(name), 0);
        combo->setCurrentIndex(-1);
        // An edit field of its own, not setEditable(true), which also builds the list's popup with its view
        // and scroll bars: work and memory at start-up for a list that is never opened, the box being disabled.
        auto *edit = new QLineEdit(combo);
        edit->setPalette(combo->palette());
        combo->setLineEdit(edit);
        combo->setEditText(QString::fromUtf8(def.text));
        return combo;
    }
    case ControlKind::Line:
        break;
    }
    return new QWidget(parent);
}

} // namespace

Controls::Controls(QWidget *client, std::span<const ControlDef> table)
    : m_table(table), m_controls(table.size(), nullptr)
{
    // Containers first, so their contents have a parent; then everything bottom-up, since a widget created or
    // raised later lies above its siblings.
    for (const ControlDef &def : table) {
        if (def.kind == ControlKind::PictureBox)
            create(client, def);
    }
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->kind == ControlKind::PictureBox)
            of(*it)->raise();
        else
            create(client, *it);
    }
}

void Controls::create(QWidget *client, const ControlDef &def)
{
    QWidget *parent = client;
    QPoint origin;
    if (qstrcmp(def.container, "Form1") != 0) {
        auto *box = qobject_cast<QFrame *>(container(def.container));
        parent = box;
        origin = box->contentsRect().topLeft();
    }

    QWidget *widget = makeWidget(def, parent);
    widget->setObjectName(QString::fromUtf8(def.name));
    if (def.index >= 0)
        widget->setProperty("index", def.index);
    widget->setGeometry(twipsToPixels(def.twips).translated(origin));
    applyFont(widget, def.font);
    applyColours(widget, def);
    widget->setEnabled(def.enabled);
    if (const QString name = accessibleNameOf(def.role); !name.isEmpty())
        widget->setAccessibleName(name);
    if (!def.visible)
        widget->setVisible(false);
    m_controls[static_cast<std::size_t>(&def - m_table.data())] = widget;
}

QWidget *Controls::container(const char *name) const
{
    // The table's check makes every container a picture box built before its contents.
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        if (m_table[row].kind == ControlKind::PictureBox && qstrcmp(m_table[row].name, name) == 0)
            return m_controls[row];
    }
    qFatal("kazetori: the window has no picture box %s", name);
}

void Controls::setTabOrder() const
{
    std::vector<const ControlDef *> focusable;
    for (const ControlDef &def : m_table) {
        if (def.tabIndex >= 0 && def.kind != ControlKind::Label)
            focusable.push_back(&def);
    }
    std::sort(focusable.begin(), focusable.end(),
        [](const ControlDef *a, const ControlDef *b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(of(*focusable[i - 1]), of(*focusable[i]));
    if (!focusable.empty())
        of(*focusable.front())->setFocus();
}

} // namespace kazetori
