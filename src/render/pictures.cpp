/*
 * Draws each picture in code, in the logical pixels of pictureSize(). paintPicture() picks a
 * private painter by the enum value, and boatOf() turns the enum's position into the boat or
 * letter number it draws. renderAtPixels() scales the painter from the logical size to any pixel
 * size, and renderPicture() derives that size from a device pixel ratio and tags the image with
 * it. Every digit and letter is turned into a glyph outline centred on its ink, then filled and
 * sometimes stroked as a path. pictureSize() and boatOf() rely on the enum's order: the faces are
 * consecutive, then the marks, then the idle marks.
 */
#include "render/pictures.h"

#include "render/boat_colour.h"
#include "render/faces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace kazetori {

namespace {

// How a button face draws its digit: the fill colour, and whether a black outline goes round it.
struct BoatFaceStyle
{
    QColor digit;
    bool outlined;
};

// Button faces draw each digit in the boat's colour; the pale ones get a black outline to stand on white.
BoatFaceStyle faceStyle(int boat)
{
    // Only boats 1 and 5 are outlined.
    return {boatColour(boat).fill, boat == 1 || boat == 5};
}

struct MarkStyle
{
    QColor ground;
    QColor digit;
};

// The ground and digit colours of a mark box; any number other than 1 to 5, boat 6 included, gets
// the green ground.
MarkStyle markStyle(int boat)
{
    switch (boat) {
    case 1:
        return {Qt::white, QColor(75, 75, 75)};
    case 2:
        return {Qt::black, Qt::white};
    case 3:
        return {QColor(255, 0, 0), Qt::white};
    case 4:
        return {QColor(0, 0, 255), Qt::white};
    case 5:
        return {QColor(255, 255, 0), Qt::black};
    default:
        return {QColor(0, 255, 0), Qt::white};
    }
}

const QColor anyBoatOrange(243, 101, 35);
const QColor idlePink(245, 152, 194);
const QColor warningRed(241, 25, 46);

// Letters are drawn in the window's Gothic face rather than digitFont(), which is Arial, bold at a
// size in pixels.
QFont kanaFont(int pixelSize)
{
    QFont font = faceFont(Face::Gothic);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A glyph outline centred on a rectangle: centring the ink, not the font's line box, keeps digits of any face
// in the middle of their square.
QPainterPath centredText(const QString &text, const QFont &font, const QRectF &box)
{
    QPainterPath path;
    // The text's baseline sits at y = 0, so the ink lies mostly above the origin; only its
    // bounding box matters. For example, ink centred at (8, -9) in a 30 x 30 box is moved by (7,
    // 24).
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(box.center() - ink.center());
    return path;
}

void paintGlyph(QPainter &p, const QPainterPath &glyph, const QColor &fill, const QColor &outline = QColor(),
    qreal outlineWidth = 0)
{
    // Stroking before filling lets the fill cover the inner half of the pen, so a width of 2
    // leaves one pixel of outline outside the glyph.
    if (outline.isValid()) {
        p.strokePath(glyph, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(glyph, fill);
}

void paintFace(QPainter &p, int boat)
{
    const QRectF box(0, 0, 30, 30);
    p.fillRect(box, Qt::white);
    const BoatFaceStyle style = faceStyle(boat);
    const QPainterPath glyph = centredText(QString::number(boat), digitFont(26), box);
    // An invalid QColor makes paintGlyph() skip the stroke, so the width matters only for the
    // outlined boats.
    paintGlyph(p, glyph, style.digit, style.outlined ? QColor(Qt::black) : QColor(), 2.0);
}

// Shared by FaceAny (30 px square, 26 px digit) and AnyMark (50 px square, 42 px digit).
void paintQuestion(QPainter &p, qreal side, int pixelSize)
{
    const QRectF box(0, 0, side, side);
    p.fillRect(box, anyBoatOrange);
    p.fillPath(centredText(QStringLiteral("?"), digitFont(pixelSize), box), Qt::white);
}

void paintBoatMark(QPainter &p, int boat)
{
    const QRectF box(0, 0, 50, 50);
    const MarkStyle style = markStyle(boat);
    p.fillRect(box, style.ground);
    p.fillPath(centredText(QString::number(boat), digitFont(42), box), style.digit);
}

void paintIdleMark(QPainter &p, int which)
{
    // `which` must be 0, 1 or 2, the index paintPicture() derives from IdleMark1 to IdleMark3.
    static const QString letters[] = {QStringLiteral("カ"), QStringLiteral("ゼ"), QStringLiteral("リ")};
    const QRectF box(0, 0, 50, 50);
    p.fillRect(box, idlePink);
    // adjusted(-2, -2, -2, -2) moves the box two pixels up and left without resizing it, leaving
    // room for the shadow on the lower right.
    const QPainterPath glyph = centredText(letters[which], kanaFont(40), box.adjusted(-2, -2, -2, -2));
    // A soft shadow: a few translucent copies spread towards the lower right.
    for (int step = 3; step >= 1; --step) {
        // Offsets 3, 2 and 1 overlap, so the shadow is darkest nearest the glyph.
        p.fillPath(glyph.translated(step, step), QColor(40, 40, 60, 70));
    }
    paintGlyph(p, glyph, QColor(0, 0, 255), Qt::white, 3.0);
}

void paintWarningMark(QPainter &p)
{
    const QRectF box(0, 0, 50, 50);
    p.fillRect(box, Qt::white);
    QFont word = kanaFont(17);
    // The word's band spans y 13 to 37, centred on the square's centre at (25, 25).
    p.fillPath(centredText(QStringLiteral("入力"), word, QRectF(0, 13, 50, 24)), QColor(0, 0, 255));
    // With a 5 px pen the ring's stroke reaches from 1.5 to 46.5, inside the 50 px square.
    const QRectF ring(4, 4, 42, 42);
    QPen pen(warningRed, 5.0);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    // The bar runs from upper right to lower left, across the ring's inside.
    const QPointF centre = ring.center();
    // 0.7071 is cos 45°: with a radius of 21 the reach is about 14.85, so both ends lie on the
    // ring at 45°. Drawn after the word, with the same red pen, so the bar crosses it.
    const qreal reach = ring.width() / 2 * 0.7071;
    p.drawLine(QPointF(centre.x() + reach, centre.y() - reach), QPointF(centre.x() - reach, centre.y() + reach));
}

void paintWindowIcon(QPainter &p)
{
    // Shadow, then the sheet with its outline.
    p.fillRect(QRectF(5, 4, 25, 27), QColor(64, 64, 64));
    // A sheet whose lower right corner is cut off from (27, 23) to (22, 29); the shadow behind it
    // sits two pixels right and down.
    QPainterPath sheet;
    sheet.moveTo(3, 2);
    sheet.lineTo(27, 2);
    sheet.lineTo(27, 23);
    sheet.lineTo(22, 29);
    sheet.lineTo(3, 29);
    sheet.closeSubpath();
    QLinearGradient paper(3, 2, 27, 29);
    paper.setColorAt(0, QColor(255, 255, 230));
    paper.setColorAt(0.45, QColor(255, 240, 90));
    paper.setColorAt(1, QColor(250, 220, 40));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(paper);
    p.drawPath(sheet);
    // The curled corner.
    QPainterPath curl;
    // The curl fills the triangle over the cut corner, still with the black pen.
    curl.moveTo(27, 23);
    curl.lineTo(21, 24);
    curl.lineTo(22, 29);
    curl.closeSubpath();
    p.setBrush(QColor(190, 255, 190));
    p.drawPath(curl);

    QFont font = digitFont(8);
    const QString lines[] = {QStringLiteral("1-4"), QStringLiteral("4-2"), QStringLiteral("3-1")};
    for (int i = 0; i < 3; ++i) {
        // Three rows 7 px tall, 7.5 px apart, starting at y = 5, 12.5 and 20.
        p.fillPath(centredText(lines[i], font, QRectF(4, 5 + i * 7.5, 18, 7)), Qt::black);
    }

    // The tilted chequered square on the upper right corner.
    p.save();
    // The square is centred on the origin, so the rotation turns it about its own centre; save()
    // and restore() drop this transform and the pen afterwards.
    p.translate(26, 5);
    p.rotate(30);
    const QRectF square(-4, -4, 8, 8);
    p.fillRect(square, QColor(150, 165, 190));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // The upper left and lower right quarters are the dark ones.
            if ((row + col) % 2 == 0)
                p.fillRect(QRectF(-4 + col * 4, -4 + row * 4, 4, 4), QColor(70, 85, 120));
        }
    }
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(square);
    p.restore();
}

int boatOf(Picture picture, Picture first)
{
    // The offset from the group's first member, counted from 1: Mark3 from Mark1 gives 3.
    return static_cast<int>(picture) - static_cast<int>(first) + 1;
}

} // namespace

Picture boatFace(int boat)
{
    // Only a boat from 1 to 6 lands on a face; the faces follow Face1 consecutively.
    return static_cast<Picture>(static_cast<int>(Picture::Face1) + boat - 1);
}

Picture boatMark(int boat)
{
    return static_cast<Picture>(static_cast<int>(Picture::Mark1) + boat - 1);
}

QSize pictureSize(Picture picture)
{
    if (picture == Picture::WindowIcon)
        return {32, 32};
    // WindowIcon is handled above, so this covers Face1 to FaceAny, which sit before Mark1 in the
    // enum.
    if (picture <= Picture::FaceAny)
        return {30, 30};
    return {50, 50};
}

QString pictureName(Picture picture)
{
    switch (picture) {
    case Picture::WindowIcon:
        return QStringLiteral("window-icon");
    case Picture::FaceAny:
        return QStringLiteral("face-any");
    case Picture::AnyMark:
        return QStringLiteral("any-mark");
    case Picture::WarningMark:
        return QStringLiteral("warning-mark");
    case Picture::IdleMark1:
    case Picture::IdleMark2:
    case Picture::IdleMark3:
        return QStringLiteral("idle-mark-%1").arg(boatOf(picture, Picture::IdleMark1));
    case Picture::Face1:
    case Picture::Face2:
    case Picture::Face3:
    case Picture::Face4:
    case Picture::Face5:
    case Picture::Face6:
        return QStringLiteral("face-%1").arg(boatOf(picture, Picture::Face1));
    case Picture::Mark1:
    case Picture::Mark2:
    case Picture::Mark3:
    case Picture::Mark4:
    case Picture::Mark5:
    case Picture::Mark6:
        return QStringLiteral("mark-%1").arg(boatOf(picture, Picture::Mark1));
    }
    // Reached only for a value outside the enum, since the switch names every picture.
    return {};
}

QList<QSize> prebuiltSizes(Picture picture)
{
    const QSize own = pictureSize(picture);
    if (picture == Picture::WindowIcon) {
        // Qt's xcb window asks a scalable icon for 16, 32, 64 and 128 pixels, times the device pixel ratio.
        return {{16, 16}, own, own * 2, {128, 128}, {256, 256}};
    }
    return {own, own * 2};
}

void paintPicture(QPainter &painter, Picture picture)
{
    // save() and restore() keep the render hints, pens and brushes set here out of the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    switch (picture) {
    case Picture::WindowIcon:
        paintWindowIcon(painter);
        break;
    case Picture::Face1:
    case Picture::Face2:
    case Picture::Face3:
    case Picture::Face4:
    case Picture::Face5:
    case Picture::Face6:
        paintFace(painter, boatOf(picture, Picture::Face1));
        break;
    case Picture::FaceAny:
        paintQuestion(painter, 30, 26);
        break;
    case Picture::Mark1:
    case Picture::Mark2:
    case Picture::Mark3:
    case Picture::Mark4:
    case Picture::Mark5:
    case Picture::Mark6:
        paintBoatMark(painter, boatOf(picture, Picture::Mark1));
        break;
    case Picture::IdleMark1:
    case Picture::IdleMark2:
    case Picture::IdleMark3:
        // Turns the 1-based number into the letter index 0 to 2.
        paintIdleMark(painter, boatOf(picture, Picture::IdleMark1) - 1);
        break;
    case Picture::AnyMark:
        paintQuestion(painter, 50, 42);
        break;
    case Picture::WarningMark:
        paintWarningMark(painter);
        break;
    }
    painter.restore();
}

// Scaling the painter, not relying on a device pixel ratio, also serves sizes below the picture's own.
QImage renderAtPixels(Picture picture, QSize pixels)
{
    const QSize logical = pictureSize(picture);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // The window icon leaves its corners unpainted, so they stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A 30 px face at 60 px scales by 2.0; the 32 px icon at 16 px scales by 0.5.
    painter.scale(qreal(pixels.width()) / logical.width(), qreal(pixels.height()) / logical.height());
    paintPicture(painter, picture);
    return image;
}

QImage renderPicture(Picture picture, qreal devicePixelRatio)
{
    // QSize times a ratio rounds each side: at 1.5 a 30 px face becomes 45 px; the ratio then
    // makes the image's logical size pictureSize() again.
    QImage image = renderAtPixels(picture, pictureSize(picture) * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace kazetori
