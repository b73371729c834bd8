// SPDX-License-Identifier: MIT
// The windows look alike on every desktop: the graphical buttons are painted in their face colour
// with a classic edge whatever the style.
#include "forms.h"
#include "window_model.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace gusset;
using namespace gusset::testing;

namespace {

const WindowDescription* const Windows[] = {&Form_main, &Form_BADBAND, &Form_BADBAND2,
                                            &Form_BADBAND3};

QImage grabbed(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The number of device pixels to a pixel of the layout.
int ratio(const QImage& image) {
    return int(std::lround(image.devicePixelRatio()));
}

// The colour of a pixel of the layout: every device pixel of it has the same one.
QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x * ratio(image), y * ratio(image));
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void graphicalButtons_data();
    void graphicalButtons();
    void graphicalButtonFocus();
    void disabledGraphicalButtonIsGreyed();
    void standardButtonIsTheStyles();
};

void DesktopLookTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget))
            delete widget;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DesktopLookTest::graphicalButtons_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("launcher Command17") << 0 << "Command17";
    QTest::newRow("launcher Command19") << 0 << "Command19";
    QTest::newRow("launcher Command20") << 0 << "Command20";
    QTest::newRow("column-face command1") << 1 << "command1";
    QTest::newRow("beam-column command1") << 2 << "command1";
    QTest::newRow("middle Command2") << 3 << "Command2";
}

// The face is pure green inside a two-pixel raised edge; pressed, the edge turns over and the
// caption moves a pixel right and down.
void DesktopLookTest::graphicalButtons() {
    QFETCH(int, window);
    QFETCH(QString, name);
    std::unique_ptr<Window> shown(loadWindow(*Windows[window]));
    QAbstractButton* button = shown->button(name);
    QVERIFY(button);
    QVERIFY(!button->hasFocus());
    const QPalette scheme = shown->palette();
    const QRgb light = scheme.color(QPalette::Midlight).rgb();
    const QRgb highlight = scheme.color(QPalette::Light).rgb();
    const QRgb shadow = scheme.color(QPalette::Dark).rgb();
    const QRgb darkShadow = scheme.color(QPalette::Shadow).rgb();
    const QImage up = grabbed(button);
    const QRect r = button->rect();
    const QRect face = r.adjusted(2, 2, -2, -2);

    int green = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            green += at(up, x, y) == qRgb(0, 255, 0);
    QVERIFY2(green > face.width() * face.height() * 7 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(green).arg(face.width() * face.height())));

    // Each side sampled at its middle: outer ring, then inner ring.
    const int mx = r.width() / 2, my = r.height() / 2;
    const auto edge = [&](const QImage& image) {
        return QList<QRgb>{at(image, mx, 0),          at(image, mx, 1),
                           at(image, 0, my),          at(image, 1, my),
                           at(image, mx, r.bottom()), at(image, mx, r.bottom() - 1),
                           at(image, r.right(), my),  at(image, r.right() - 1, my)};
    };
    QCOMPARE(edge(up), (QList<QRgb>{light, highlight, light, highlight, darkShadow, shadow,
                                    darkShadow, shadow}));

    button->setDown(true);
    const QImage down = grabbed(button);
    button->setDown(false);
    QCOMPARE(edge(down), (QList<QRgb>{darkShadow, shadow, darkShadow, shadow, light, highlight,
                                      light, highlight}));
    const int k = ratio(up);
    const QRect inside(face.topLeft() * k, (face.size() - QSize(1, 1)) * k);
    int moved = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            moved += down.pixel(x + k, y + k) != up.pixel(x, y);
    QCOMPARE(moved, 0);
    QVERIFY(down != up);
}

// The focus shows as every other pixel of a rectangle just inside the edge, in the inverse of
// the face.
void DesktopLookTest::graphicalButtonFocus() {
    std::unique_ptr<Window> launcher;
    QVERIFY(showLoaded(launcher, Form_main));
    QAbstractButton* button = launcher->button(u"Command19");
    const auto dots = [button] {
        const QImage image = grabbed(button);
        int magenta = 0;
        for (int x = 3; x < button->width() - 3; ++x)
            magenta += at(image, x, 3) == qRgb(255, 0, 255);
        return magenta;
    };
    QCOMPARE(dots(), 0);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const int across = button->width() - 6;
    QVERIFY2(qAbs(dots() - across / 2) <= 1, qPrintable(QString::number(dots())));
}

void DesktopLookTest::disabledGraphicalButtonIsGreyed() {
    std::unique_ptr<Window> launcher(loadWindow(Form_main));
    QAbstractButton* button = launcher->button(u"Command17");
    button->setEnabled(false);
    const QImage image = grabbed(button);
    const QRgb grey = launcher->palette().color(QPalette::Dark).rgb();
    const QRgb text = launcher->palette().color(QPalette::ButtonText).rgb();
    int greyPixels = 0, textPixels = 0;
    const QRect face = button->rect().adjusted(2, 2, -2, -2);
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            greyPixels += at(image, x, y) == grey;
            textPixels += at(image, x, y) == text;
        }
    }
    QVERIFY(greyPixels > 20);
    QCOMPARE(textPixels, 0);
}

// Without its caption, the exit button is whatever the desktop's style makes of a push button.
void DesktopLookTest::standardButtonIsTheStyles() {
    std::unique_ptr<Window> launcher(loadWindow(Form_main));
    auto* button = qobject_cast<QPushButton*>(launcher->button(u"Command6"));
    QVERIFY(button);
    button->setText(QString());
    QPushButton plain;
    plain.setAutoDefault(true);
    plain.setPalette(button->palette());
    plain.resize(button->size());
    QVERIFY(grabbed(button) == grabbed(&plain));
}

QTEST_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
