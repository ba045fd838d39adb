// The window's small pictures: each one's size at 1x and 2x, its ground and the colour of what is drawn on
// it, the prebuilt ones the same as drawn, the greyed faces of the disabled buttons, and names a screen
// reader can tell apart.
#include "fake_platform.h"
#include "find_control.h"
#include "gui/look.h"
#include "gui/main_window.h"
#include "gui/picture_icon.h"
#include "render/faces.h"
#include "render/prebuilt_pictures.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using kazetori::Picture;

Q_DECLARE_METATYPE(Picture)

namespace {

bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    // Compares red, green and blue only, each within the tolerance; alpha is not compared.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixel for pixel, whatever the formats and device pixel ratios.
bool samePixels(QImage a, QImage b)
{
    // Converting both images to one format keeps a difference of format from failing ==, and
    // setting the ratio to 1 on both leaves only pixel size and content to compare.
    a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    b = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    a.setDevicePixelRatio(1.0);
    b.setDevicePixelRatio(1.0);
    return a == b;
}

int countNear(const QImage &image, const QColor &colour, int tolerance = 24)
{
    // Counts every pixel within the tolerance of the colour, scanning the whole image.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance);
    }
    return count;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // QTEST_MAIN has created a QApplication, so the cast succeeds; the look is set up before any
    // picture is drawn.
    void initTestCase() { kazetori::setUpLook(*qobject_cast<QApplication *>(qApp), kazetori::installedFamilies()); }

    void sizes()
    {
        // Walks every picture by index, so the enum's values must run from 0 to pictureCount - 1.
        for (int i = 0; i < kazetori::pictureCount; ++i) {
            const auto picture = static_cast<Picture>(i);
            // The size rule relies on the enum order putting every face up to FaceAny before the
            // marks: the window icon is 32, the faces are 30 and everything else is 50.
            const QSize size = picture == Picture::WindowIcon ? QSize(32, 32)
                : picture <= Picture::FaceAny                 ? QSize(30, 30)
                                                              : QSize(50, 50);
            QCOMPARE(kazetori::pictureSize(picture), size);
            for (qreal scale : {1.0, 2.0}) {
                const QImage image = kazetori::renderPicture(picture, scale);
                QVERIFY(!image.isNull());
                // At 2x a 30 px face is 60 pixels wide, while its device-independent size stays
                // 30.
                QCOMPARE(image.size(), size * scale);
                QCOMPARE(image.deviceIndependentSize().toSize(), size);
            }
        }
    }

    // Ground at a corner, and a fair amount of the figure's colour somewhere on it.
    void groundsAndFigures_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("figure");
        const QColor white(255, 255, 255);
        QTest::addRow("face 1: white digit outlined in black") << Picture::Face1 << white << QColor(0, 0, 0);
        QTest::addRow("face 2: black digit") << Picture::Face2 << white << QColor(0, 0, 0);
        QTest::addRow("face 3: red digit") << Picture::Face3 << white << QColor(0xFF, 0x00, 0x20);
        QTest::addRow("face 4: blue digit") << Picture::Face4 << white << QColor(0x00, 0x3A, 0xDF);
        QTest::addRow("face 5: yellow digit") << Picture::Face5 << white << QColor(255, 255, 0);
        // Face 5 appears twice so that both the yellow digit and its black outline are checked.
        QTest::addRow("face 5: outlined in black") << Picture::Face5 << white << QColor(0, 0, 0);
        QTest::addRow("face 6: green digit") << Picture::Face6 << white << QColor(0x05, 0xDF, 0x00);
        QTest::addRow("any-boat face") << Picture::FaceAny << QColor(243, 101, 35) << white;
        QTest::addRow("mark 1") << Picture::Mark1 << white << QColor(75, 75, 75);
        QTest::addRow("mark 2") << Picture::Mark2 << QColor(0, 0, 0) << white;
        QTest::addRow("mark 3") << Picture::Mark3 << QColor(255, 0, 0) << white;
        QTest::addRow("mark 4") << Picture::Mark4 << QColor(0, 0, 255) << white;
        QTest::addRow("mark 5") << Picture::Mark5 << QColor(255, 255, 0) << QColor(0, 0, 0);
        QTest::addRow("mark 6") << Picture::Mark6 << QColor(0, 255, 0) << white;
        QTest::addRow("idle mark 1") << Picture::IdleMark1 << QColor(245, 152, 194) << QColor(0, 0, 255);
        QTest::addRow("idle mark 2") << Picture::IdleMark2 << QColor(245, 152, 194) << QColor(0, 0, 255);
        QTest::addRow("idle mark 3") << Picture::IdleMark3 << QColor(245, 152, 194) << QColor(0, 0, 255);
        QTest::addRow("any mark") << Picture::AnyMark << QColor(243, 101, 35) << white;
        QTest::addRow("warning mark: red ring") << Picture::WarningMark << white << QColor(241, 25, 46);
        QTest::addRow("warning mark: blue word") << Picture::WarningMark << white << QColor(0, 0, 255);
    }

    void groundsAndFigures()
    {
        QFETCH(Picture, picture);
        QFETCH(QColor, ground);
        QFETCH(QColor, figure);
        for (qreal scale : {1.0, 2.0}) {
            const QImage image = kazetori::renderPicture(picture, scale);
            // The top-left and bottom-right pixels must both match the ground exactly, at both
            // scales.
            QCOMPARE(image.pixelColor(0, 0), ground);
            QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), ground);
            const int area = image.width() * image.height();
            // More than a fortieth of the pixels must be near the figure colour: a 30 × 30 face at
            // 1x has 900 pixels and so needs at least 23.
            QVERIFY2(countNear(image, figure) > area / 40,
                qPrintable(QString("too little of the figure at %1x").arg(scale)));
        }
    }

    // The ring is round and thick: red on all four sides of the sign, and the bar crosses its middle from
    // upper right to lower left.
    void warningSignIsAProhibitionRing()
    {
        // Drawn at 2x for more pixels: a 50 px sign is 100 wide, so c is 50, reach is 42, and the
        // four ring points lie at 8 and 92 along the middle lines.
        const QImage image = kazetori::renderPicture(Picture::WarningMark, 2.0);
        const QColor red(241, 25, 46);
        const int c = image.width() / 2;
        const int reach = int(image.width() * 0.42);
        for (QPoint p : {QPoint(c, c - reach), QPoint(c, c + reach), QPoint(c - reach, c), QPoint(c + reach, c)})
            QVERIFY2(near(image.pixelColor(p), red, 40), qPrintable(QString("no ring at %1,%2").arg(p.x()).arg(p.y())));
        // With reach 42, (71, 29) and (29, 71) lie on the bar, while (29, 29) on the other
        // diagonal must not be red.
        QVERIFY(near(image.pixelColor(c + reach / 2, c - reach / 2), red, 40));
        QVERIFY(near(image.pixelColor(c - reach / 2, c + reach / 2), red, 40));
        QVERIFY(!near(image.pixelColor(c - reach / 2, c - reach / 2), red, 40));
    }

    // Every picture the build drew is compiled in, at the size its name says, and is the one drawn here now.
    void prebuiltPicturesAreTheDrawnOnes_data()
    {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<QSize>("pixels");
        for (int i = 0; i < kazetori::pictureCount; ++i) {
            const auto picture = static_cast<Picture>(i);
            // One row for each size the build made of each picture; a picture with no prebuilt
            // sizes adds no rows.
            for (const QSize pixels : kazetori::prebuiltSizes(picture))
                QTest::addRow("%s at %d px", qPrintable(kazetori::pictureName(picture)), pixels.width())
                    << picture << pixels;
        }
    }

    void prebuiltPicturesAreTheDrawnOnes()
    {
        QFETCH(Picture, picture);
        QFETCH(QSize, pixels);
        const QImage prebuilt = kazetori::prebuiltPicture(picture, pixels);
        QVERIFY(!prebuilt.isNull());
        QCOMPARE(prebuilt.size(), pixels);
        // The compiled-in image must match a fresh drawing at the same pixel size, pixel for
        // pixel.
        QVERIFY(samePixels(prebuilt, kazetori::renderAtPixels(picture, pixels)));
    }

    void onlyTheBuildsSizesArePrebuilt()
    {
        // Sizes the build did not make come back as a null image.
        QVERIFY(kazetori::prebuiltPicture(Picture::Mark1, QSize(75, 75)).isNull());
        QVERIFY(kazetori::prebuiltPicture(Picture::Face1, QSize(50, 50)).isNull());
        QVERIFY(kazetori::prebuiltPicture(Picture::WindowIcon, QSize(48, 48)).isNull());
        // Any other size is drawn.
        QVERIFY(samePixels(kazetori::picturePixmap(Picture::Mark1, QSize(75, 75)).toImage(),
            kazetori::renderAtPixels(Picture::Mark1, QSize(75, 75))));
    }

    // The image controls and the boat buttons show the pictures as drawn, at 1x and 2x from the prebuilt
    // images and at 1.5x drawn on the spot.
    void windowShowsThePicturesAsDrawn_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addRow("1x") << 1.0;
        QTest::addRow("2x") << 2.0;
        QTest::addRow("1.5x") << 1.5;
    }

    void windowShowsThePicturesAsDrawn()
    {
        QFETCH(qreal, scale);
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        // Each control name is paired with the picture it should show.
        for (auto [name, picture] : {std::pair{"Image7", Picture::IdleMark1},
                 std::pair{"Image23", Picture::WarningMark}, std::pair{"Image1", Picture::Mark1}}) {
            auto *image = window.findChild<QWidget *>(name);
            QVERIFY(image);
            // The target is sized in pixels and carries the scale as its ratio, so render paints
            // in logical coordinates; the transparent fill leaves any unpainted pixel transparent,
            // as in the drawn picture.
            QImage shown(image->size() * scale, QImage::Format_ARGB32_Premultiplied);
            shown.setDevicePixelRatio(scale);
            shown.fill(Qt::transparent);
            image->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            QVERIFY2(samePixels(shown, kazetori::renderPicture(picture, scale)), name);
        }
        for (auto [name, picture] : {std::pair{"Command1", Picture::Face1}, std::pair{"Command31", Picture::FaceAny}}) {
            auto *button = window.findChild<QPushButton *>(name);
            QVERIFY(button);
            // Asked for 30 × 30 at the scale, the icon must return an image of that ratio, which
            // samePixels then compares with the drawing at the same scale.
            const QImage icon = button->icon().pixmap(QSize(30, 30), scale).toImage();
            QCOMPARE(icon.devicePixelRatio(), scale);
            QVERIFY2(samePixels(icon, kazetori::renderPicture(picture, scale)), name);
        }
    }

    void disabledFacesAreGreyed()
    {
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        // These three buttons start disabled in a new window.
        for (const char *name : {"Command15", "Command20", "Command31"}) {
            FIND_CONTROL(button, QPushButton, &window, name);
            QVERIFY(!button->isEnabled());
            const QImage normal = button->icon().pixmap(QSize(30, 30), 1.0, QIcon::Normal).toImage();
            const QImage disabled = button->icon().pixmap(QSize(30, 30), 1.0, QIcon::Disabled).toImage();
            // The disabled face must differ from the normal one, so Qt's greyed face is really in
            // use.
            QVERIFY(normal != disabled);
            // Greyed: no strongly coloured pixel is left.
            for (int y = 0; y < disabled.height(); ++y) {
                for (int x = 0; x < disabled.width(); ++x)
                    QVERIFY(disabled.pixelColor(x, y).hsvSaturation() < 60 || disabled.pixelColor(x, y).alpha() < 40);
            }
        }
    }

    void pictureControlsHaveDistinctAccessibleNames()
    {
        FakePlatform platform;
        kazetori::MainWindow window(platform);
        QSet<QString> names;
        QStringList controls;
        for (int n = 1; n <= 25; ++n)
            controls << QString("Image%1").arg(n);
        // The command numbers skip 7, 8 and 21 to 30, so only these controls are looked up.
        for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31})
            controls << QString("Command%1").arg(n);
        for (const QString &name : controls) {
            FIND_CONTROL(w, QWidget, &window, name);
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name));
            names.insert(w->accessibleName());
        }
        // The set drops duplicates, so its size equals the number of controls only when every name
        // differs.
        QCOMPARE(names.size(), controls.size());
        FIND_CONTROL(secondBoat1, QWidget, &window, "Command9");
        QCOMPARE(secondBoat1->accessibleName(), QStringLiteral("2着 1号艇"));
    }

    void windowIconScalesToDesktopSizes()
    {
        const QIcon icon = kazetori::windowIcon();
        QVERIFY(!icon.isNull());
        for (int side : {16, 32, 48, 64, 128}) {
            // The icon must give exactly the requested side at each desktop size.
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // Yellow note paper in the middle, transparent at the corner the shadow does not reach.
            QVERIFY(near(image.pixelColor(side * 12 / 32, side * 14 / 32), QColor(255, 240, 90), 60));
            QCOMPARE(image.pixelColor(0, side - 1).alpha(), 0);
        }
        // At ratio 2, 32 logical pixels give 64 device pixels.
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets and initTestCase's cast need.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
