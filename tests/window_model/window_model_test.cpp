// SPDX-License-Identifier: MIT
// The window model on small windows of its own: painting order, defaults, focus, the life of a
// window and of the program.
#include "calculator_driver.h"
#include "controls.h"
#include "drawing.h"
#include "fonts.h"
#include "scheme.h"
#include "units.h"
#include "window_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace gusset;

namespace {

// Descriptions are written in twips, 15 to a pixel, while the tests sample whole pixels, so
// px(200) gives 3000. The product stays exact, and the edges of the windows built with it need no
// rounding.
constexpr int px(int pixels) {
    return pixels * 15;
}

// Takes its geometry in pixels and stores twips. Fields it leaves alone keep the defaults of
// ControlDescription, and the defaults test depends on that, so a colour or style set here would
// change what that test measures.
constexpr ControlDescription rect(ControlKind kind, std::string_view name, int left, int top,
                                  int width, int height) {
    ControlDescription c;
    c.kind = kind;
    c.name = name;
    c.left = px(left);
    c.top = px(top);
    c.width = px(width);
    c.height = px(height);
    return c;
}

// The back style has to be set along with the colour: a Shape left at its default style is
// transparent inside, as the defaults test checks, and its fill would not show.
constexpr ControlDescription filled(ControlDescription c, Colour back) {
    c.backColor = back;
    c.backStyle = 1;
    return c;
}

// Gives an entry its place in the Tab sequence. Where the entry stands in its array is a separate
// matter, which decides the painting order.
constexpr ControlDescription withTab(ControlDescription c, int tabIndex) {
    c.tabIndex = tabIndex;
    return c;
}

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation, so
// 0x0000FFFF is yellow and 0x00FFFF00 is cyan.
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x0000FF00;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour Cyan = 0x00FFFF00;
constexpr Colour Magenta = 0x00FF00FF;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Grey = 0x00808080;
constexpr Colour DarkBlue = 0x00400000;

// Without its border the box shows the back colour up to its edges, so a single sampled pixel
// identifies it. The calculator window also uses it for a second text field.
constexpr ControlDescription borderlessBox(std::string_view name, int left, int top, int width,
                                           int height, Colour back, int tabIndex) {
    ControlDescription c =
        withTab(rect(ControlKind::TextBox, name, left, top, width, height), tabIndex);
    c.backColor = back;
    c.borderStyle = 0;
    return c;
}

constexpr ControlDescription pictureBox(std::string_view name, int left, int top, int width,
                                        int height, Colour back, int tabIndex) {
    ControlDescription c =
        withTab(rect(ControlKind::PictureBox, name, left, top, width, height), tabIndex);
    c.backColor = back;
    return c;
}

// Back style 0 leaves the area behind the caption unpainted, so a pixel away from the glyphs shows
// the entry below.
constexpr ControlDescription transparentLabel(std::string_view name, int left, int top, int width,
                                              int height, std::string_view caption) {
    ControlDescription c = rect(ControlKind::Label, name, left, top, width, height);
    c.caption = caption;
    c.foreColor = White;
    c.backStyle = 0;
    return c;
}

// The border is taken from the inside of the outline. With left 0 and a border of 9, columns 0 to
// 8 have the border colour and column 9 is the first of the fill.
constexpr ControlDescription panel(std::string_view name, int left, int top, int width, int height,
                                   Colour back, Colour border, int borderWidth) {
    ControlDescription c = filled(rect(ControlKind::Shape, name, left, top, width, height), back);
    c.borderColor = border;
    c.borderWidth = borderWidth;
    return c;
}

// Front to back. The painted entries overlap in the order the list gives; the child widgets
// come last in the list and still stand in front.
constexpr ControlDescription stackControls[] = {
    pictureBox("Picture1", 150, 100, 30, 30, Red, 0),
    filled(rect(ControlKind::Label, "Label1", 10, 40, 50, 30), Yellow),
    transparentLabel("Label2", 150, 0, 50, 30, "x"),
    filled(rect(ControlKind::Shape, "Shape1", 70, 60, 20, 20), Magenta),
    line("Line1", 0, px(0), px(100), px(200), px(100), White),
    filled(rect(ControlKind::Shape, "Shape2", 150, 0, 50, 30), Cyan),
    panel("Shape3", 0, 30, 140, 110, Grey, DarkBlue, 9),
    borderlessBox("Text2", 160, 110, 30, 30, Blue, 1),
    borderlessBox("Text1", 20, 50, 20, 10, Green, 2),
};

// The picture is 20 x 10 pixels and is not scaled to the window, so (25, 5) already lies to its
// right and shows the bare background.
constexpr WindowDescription StackWindow{.name = "Form_stack",
                                        .width = px(200),
                                        .height = px(150),
                                        .picture = ":/window_model/halves.svg",
                                        .controls = stackControls};

constexpr ControlDescription defaultControls[] = {
    rect(ControlKind::Label, "Label1", 10, 10, 20, 20),
    rect(ControlKind::Shape, "Shape1", 40, 10, 20, 20),
    line("Line1", 0, px(10), px(40), px(60), px(40)),
    withTab(rect(ControlKind::TextBox, "Text1", 10, 50, 50, 20), 0),
    withTab(rect(ControlKind::ListBox, "List1", 70, 10, 50, 40), 1),
    withTab(rect(ControlKind::CommandButton, "Command1", 70, 60, 50, 20), 2),
    withTab(rect(ControlKind::PictureBox, "Picture1", 130, 10, 20, 20), 3),
};

// The magenta background matches no default colour the test expects, so a control that leaves an
// area unpainted is told apart from one that fills it. The font is set on the window alone, to
// show that controls inherit it.
constexpr WindowDescription DefaultsWindow{
    .name = "Form_defaults",
    .width = px(160),
    .height = px(90),
    .backColor = Magenta,
    .font = {"@Arial Unicode MS", 9.75f, true},
    .controls = defaultControls,
};

// Four entries give the valid indices 0 to 3. The keyboard tests count on 3 being the last, and an
// index of -1 means that nothing is selected.
constexpr std::string_view entries[] = {"one", "two", "three", "four"};

// Four rows do not fill the 90 pixels of height, which leaves an empty strip at the bottom for the
// test that clicks below the last entry.
constexpr ControlDescription listOf(std::string_view name, int left, int top, int tabIndex) {
    ControlDescription c = withTab(rect(ControlKind::ListBox, name, left, top, 80, 90), tabIndex);
    c.list = entries;
    return c;
}

// Fixes the size at 80 x 30 pixels; a caller that needs another overwrites width and height
// afterwards, in twips. The click handler may be null where a test never presses the button.
constexpr ControlDescription buttonOf(std::string_view name, int left, int top,
                                      std::string_view caption, int tabIndex, Handler click) {
    ControlDescription c =
        withTab(rect(ControlKind::CommandButton, name, left, top, 80, 30), tabIndex);
    c.caption = caption;
    c.click = click;
    return c;
}

// Shared by the tests that press buttons and not reset by cleanup(), so a test has to set it to
// zero before the input it wants to count.
int clicks = 0;
void countClick(Window&) {
    ++clicks;
}

// List order differs from tab order on purpose; the label holds the lowest index.
constexpr ControlDescription tabControls[] = {
    withTab(rect(ControlKind::Label, "Label1", 0, 0, 40, 20), 0),
    buttonOf("CommandB", 10, 30, "b", 3, countClick),
    withTab(rect(ControlKind::TextBox, "TextT", 10, 70, 80, 20), 1),
    listOf("ListL", 100, 10, 4),
    withTab(rect(ControlKind::PictureBox, "PictureP", 100, 110, 20, 20), 2),
    buttonOf("CommandC", 10, 100, "c", 5, countClick),
};

// Sorted by tab index the widgets run TextT, PictureP, CommandB, ListL, CommandC. Index 0 belongs
// to a label, which has no widget to focus.
constexpr WindowDescription TabWindow{
    .name = "Form_tabs", .width = px(200), .height = px(150), .controls = tabControls};

// Records whether the window was visible when its load handler ran. It starts as true, the failing
// value, so a handler that is never called cannot pass for one that ran in time.
bool loadSawVisible = true;
// Writes the starting value "30" on every load. The tests use it to tell a freshly loaded window
// from one that kept the "45" typed into an earlier instance.
void loadCalculator(Window& window) {
    loadSawVisible = window.isVisible();
    window.textBox(u"Text1")->setText(QStringLiteral("30"));
}

constexpr ControlDescription calculatorControls[] = {
    withTab(rect(ControlKind::TextBox, "Text1", 10, 10, 60, 20), 0),
    listOf("List1", 10, 40, 1),
    borderlessBox("Text2", 100, 10, 60, 20, White, 2),
};

constexpr WindowDescription CalculatorWindow{.name = "Form_calculator",
                                             .width = px(200),
                                             .height = px(150),
                                             .controls = calculatorControls,
                                             .load = loadCalculator};

// What a test does inside the modal window. It has to end in a close or in the end of the program,
// because showModal() does not return to the click handler before then and the test would hang.
std::function<void(Window&)> whileModal;
void openCalculator(Window&) {
    Window* calculator = loadWindow(CalculatorWindow);
    // Queued before showModal(), since that call holds this function until the window is gone; the
    // timer then fires in the event loop that runs meanwhile. With the calculator as context
    // object, the callback is dropped if the window is destroyed first.
    QTimer::singleShot(0, calculator, [calculator] {
        if (whileModal)
            whileModal(*calculator);
    });
    showModal(calculator);
}

constexpr ControlDescription launcherControls[] = {
    buttonOf("Command17", 10, 10, "open", 1, openCalculator),
    buttonOf("Command6", 10, 60, "exit", 0, countClick),
};

// Border style 0 and the missing taskbar entry are what windowKinds() expects to see as a
// frameless window of the tool type.
constexpr WindowDescription LauncherWindow{.name = "Form_launcher",
                                           .width = px(120),
                                           .height = px(100),
                                           .borderStyle = 0,
                                           .showInTaskbar = false,
                                           .controls = launcherControls};

// Covers pixels 20 to 59 across and 20 to 49 down. Stretching makes the small raster fill that
// area, and drag mode 1 lets a press on the image start a drag.
ControlDescription dragImage() {
    ControlDescription c = rect(ControlKind::Image, "Image1", 20, 20, 40, 30);
    c.picture = ":/window_model/stripes.png";
    c.stretch = true;
    c.dragMode = 1;
    return c;
}

// One picture smaller than its control, one that cannot be found but has a border, and one
// stretched and draggable. The button at the end is a child widget, whereas the images are painted
// on the canvas.
const ControlDescription pictureControls[] = {
    [] {
        ControlDescription c = rect(ControlKind::Image, "Image2", 80, 20, 30, 30);
        c.picture = ":/window_model/halves.svg";
        return c;
    }(),
    [] {
        ControlDescription c = rect(ControlKind::Image, "Image3", 120, 20, 30, 30);
        c.picture = ":/window_model/missing.svg";
        c.borderStyle = 1;
        return c;
    }(),
    dragImage(),
    buttonOf("Command1", 100, 100, "ok", 0, nullptr),
};

// The window's own picture does not exist either, so the tests on this window also show that
// loading and painting go on without it, over a plain background.
const WindowDescription PictureWindow{.name = "Form_pictures",
                                      .width = px(200),
                                      .height = px(150),
                                      .picture = ":/window_model/nothing-here.png",
                                      .controls = pictureControls};

// Takes a position in logical pixels and samples the middle of the matching block of device
// pixels. At ratio 2, (5, 5) reads device pixel (11, 11); at ratio 1 the added half is cut off and
// it reads (5, 5).
QColor pixel(const QImage& image, QPoint at) {
    const qreal ratio = image.devicePixelRatio();
    return QColor(image.pixel(int(at.x() * ratio + ratio / 2), int(at.y() * ratio + ratio / 2)));
}

// For literal colours only. A system colour would be looked up in the default palette passed here
// and not in that of the window under test.
QColor rgb(Colour colour) {
    return resolveColour(colour, QPalette());
}

// A colour read back from an image through pixel() has full alpha, and comparing two QColor values
// includes alpha. Palette colours are therefore reduced to their red, green and blue before the
// comparison.
QColor opaque(const QColor& colour) {
    return QColor(colour.rgb());
}

// Having no focus widget gives an empty string, so a lost focus appears as a failed comparison
// with the expected name and does not crash the test.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Events sent to the native window take positions relative to the whole window, so the centre of
// the button has to be mapped up through its parents.
QPoint centreIn(QWidget* widget, QWidget* window) {
    return widget->mapTo(window, widget->rect().center());
}

} // namespace

// Qt Test runs the private slots in the order they are declared, calls a test once per row of its
// _data function and calls cleanup() after each run. No window therefore outlives the row that
// loaded it.
class WindowModelTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void twips_data();
    void twips();
    void points_data();
    void points();
    void colours_data();
    void colours();
    void schemeColoursFollowTheDesktop();
    void faces_data();
    void faces();
    void latinAndArabicFromTheirOwnFonts();

    void stacking_data();
    void stacking();
    void lineStyles();
    void defaults();
    void pictures();
    void picturesDrawnByTheBuild_data();
    void picturesDrawnByTheBuild();
    void dragShowsOnlyAnOutline();
    void partialRepaintPaintsTheSame();
    void textDrawnAsQtDrawsIt();
    void releasedButtonReachesTheScreen();

    void windowKinds();
    void tabOrderAndStartingFocus();
    void buttonKeys_data();
    void buttonKeys();
    void accessibleNames();

    void listStartsUnselectedAndTabSelectsNothing();
    void firstKeySelects_data();
    void firstKeySelects();
    void mouseSelectsAndNothingClears();

    void loadRunsBeforeShow();
    void closeDestroysAndNextLoadIsFresh();
    void modalBlocksOtherWindows();
    void endProgram_data();
    void endProgram();
};

// Runs after failed and skipped tests too, which leave their function early and do no tidying of
// their own.
void WindowModelTest::cleanup() {
    // The callbacks capture locals of the finished test by reference, so one left in place would
    // touch dead variables when the next test opens the calculator.
    whileModal = nullptr;
    // topLevelWidgets() returns a list of its own, so deleting windows does not disturb the
    // iteration. The cast spares top-level widgets that belong to Qt or to the desktop style.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget))
            delete widget;
    }
    // Objects given to deleteLater() outside a running event loop would otherwise stay until some
    // later loop, and could still be found by the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowModelTest::twips_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("whole pixels") << QRect(15, 30, 150, 45) << QRect(1, 2, 10, 3);
    // Edges are rounded, so 2535 + 735 ends on pixel 218 whatever the rounding of the left edge.
    QTest::newRow("odd twips") << QRect(2535, 4920, 735, 375) << QRect(169, 328, 49, 25);
    // The left edge 7 / 15 = 0.47 rounds to 0 and the right edge 22 / 15 = 1.47 rounds to 1. A
    // neighbour that starts at twip 22 also begins at pixel 1, so there is neither gap nor
    // overlap.
    QTest::newRow("adjacent controls meet") << QRect(7, 7, 15, 15) << QRect(0, 0, 1, 1);
    QTest::newRow("launcher client area") << QRect(0, 0, 13440, 9555) << QRect(0, 0, 896, 637);
}

void WindowModelTest::twips() {
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(twipsToPixels(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
}

// At 96 pixels and 72 points to the inch a point is 4/3 of a pixel: 8.25 points make 11 pixels and
// 20.25 make 27. The sizes listed all come out whole.
void WindowModelTest::points_data() {
    QTest::addColumn<float>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8.25") << 8.25f << 11;
    QTest::newRow("9") << 9.0f << 12;
    QTest::newRow("9.75") << 9.75f << 13;
    QTest::newRow("11.25") << 11.25f << 15;
    QTest::newRow("14.25") << 14.25f << 19;
    QTest::newRow("15.75") << 15.75f << 21;
    QTest::newRow("20.25") << 20.25f << 27;
}

void WindowModelTest::points() {
    QFETCH(float, points);
    QFETCH(int, pixels);
    QCOMPARE(pointsToPixels(points), pixels);
    // The pixel size of a QFont is -1 when it was set in points, so the next check also proves
    // that makeFont() fixes the size in pixels and does not leave it to the resolution of the
    // screen.
    const QFont font = makeFont({"B Mehr", points, true});
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
}

// Brown shows the byte order best: in 0x4080 the low byte 0x80 is red 128, the next byte 0x40 is
// green 64, and blue is 0.
void WindowModelTest::colours_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red in the lowest byte") << uint(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("blue in the third byte") << uint(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("brown") << uint(0x00004080) << QColor(128, 64, 0);
    QTest::newRow("light yellow") << uint(0x0080FFFF) << QColor(255, 255, 128);
}

void WindowModelTest::colours() {
    QFETCH(uint, colour);
    QFETCH(QColor, expected);
    QCOMPARE(resolveColour(colour, QPalette()), expected);
}

void WindowModelTest::schemeColoursFollowTheDesktop() {
    // A scheme in which every colour of every group is its own: each system colour the windows
    // use must come from it, and a change of scheme must reach each of them.
    const Colour used[] = {ScrollBarColour,     DesktopColour,          InactiveTitleBarColour,
                           MenuColour,          WindowBackgroundColour, WindowTextColour,
                           HighlightTextColour, ButtonFaceColour,       ButtonTextColour,
                           Highlight3DColour};
    // The red part counts up over all groups and roles and so names the exact entry. The green
    // part is the seed and names the scheme. Red has to stay within 255, which three groups of
    // palette roles do.
    const auto distinctScheme = [](int seed) {
        QPalette scheme;
        int shade = 0;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                scheme.setColor(group, QPalette::ColorRole(role),
                                QColor(shade++, seed, 255 - seed));
        return scheme;
    };
    // Two seeds give two palettes with no colour in common. Green 10 in a result proves that it
    // came from the first, and a different result from the second proves that nothing was kept
    // from the earlier call.
    const QPalette first = distinctScheme(10), second = distinctScheme(200);
    for (const Colour colour : used) {
        const QColor resolved = resolveColour(colour, first);
        QVERIFY2(resolved.green() == 10, qPrintable(QString::number(colour, 16)));
        QVERIFY2(resolveColour(colour, second) != resolved,
                 qPrintable(QString::number(colour, 16)));
    }
    // Text and the background it is drawn on come from different roles.
    QVERIFY(resolveColour(WindowTextColour, first) != resolveColour(WindowBackgroundColour, first));
    // Each colour could come from the scheme and still share one role with its partner, which
    // would make text invisible on its own background. The loop above cannot notice that.
    QVERIFY(resolveColour(ButtonTextColour, first) != resolveColour(ButtonFaceColour, first));
    // An index beyond the scheme reads as window text, never as an invisible colour.
    QCOMPARE(resolveColour(0x80000063, first), resolveColour(WindowTextColour, first));

    // The default desktop: grey panels and white fields.
    const QColor panel = resolveColour(ScrollBarColour, QPalette());
    // The exact grey depends on the style, so only its character is checked: nearly colourless,
    // darker than a white field and lighter than a dark theme's panel.
    QVERIFY2(panel.saturation() < 20 && panel.value() > 150 && panel.value() < 240,
             qPrintable(panel.name()));
    QCOMPARE(resolveColour(WindowBackgroundColour, QApplication::palette()), QColor(Qt::white));
}

// Each row pairs a requested face with the family expected where that face is not installed. The
// substitutes must be present on the machine that runs the test.
void WindowModelTest::faces_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("substitute");
    QTest::newRow("B Mehr") << "B Mehr"
                            << "Noto Naskh Arabic";
    QTest::newRow("@Arial Unicode MS") << "@Arial Unicode MS"
                                       << "Noto Sans";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Arial Narrow") << "Arial Narrow"
                                  << "Liberation Sans Narrow";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "DejaVu Sans";
}

void WindowModelTest::faces() {
    QFETCH(QString, face);
    QFETCH(QString, substitute);
    // The string_view passed to makeFont() points into this array, so the bytes need a name and
    // must live at least as long as that call.
    const QByteArray utf8 = face.toUtf8();
    const QFont font = makeFont({std::string_view(utf8.constData(), std::size_t(utf8.size()))});
    // QFontInfo reports the family that font matching really chose, whereas QFont::family() would
    // only repeat what was asked for.
    const QString family = QFontInfo(font).family();
    // Where the real face is installed it is the one used.
    if (QFontDatabase::families().contains(face))
        QCOMPARE(family, face);
    else
        QCOMPARE(family, substitute);
}

void WindowModelTest::latinAndArabicFromTheirOwnFonts() {
    // With the real face present the text may come from that single font, and the substitute
    // families expected below would not appear.
    if (QFontDatabase::families().contains(QStringLiteral("@Arial Unicode MS")))
        QSKIP("the real face is installed");
    // "35cm" then a Persian word, as a result field shows it.
    QTextLayout layout(QStringLiteral("35cm \u0636\u062e\u0627\u0645\u062a"),
                       makeFont({"@Arial Unicode MS", 9.75f, true}));
    // Glyph runs exist only once the layout has at least one line. A glyph run holds glyphs of a
    // single font, so text that needs two fonts comes back as separate runs.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    // The order and number of runs depend on how the text is split, so the names are reduced to a
    // sorted set. The result names both families exactly when Latin and Arabic each come from
    // their own font.
    families.sort();
    families.removeDuplicates();
    QCOMPARE(families, QStringList({"noto sans", "noto sans arabic"}));
}

// Each position lies where entries of stackControls overlap or just past an edge, so one pixel
// decides which of them is in front. Moving a control there means working these points out again.
void WindowModelTest::stacking_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("window picture, left half") << QPoint(5, 5) << rgb(Red);
    QTest::newRow("window picture, right half") << QPoint(15, 5) << rgb(Blue);
    QTest::newRow("window picture at natural size") << QPoint(25, 5) << rgb(0);
    QTest::newRow("earlier label covers later panel") << QPoint(12, 42) << rgb(Yellow);
    QTest::newRow("earlier rectangle over larger later one") << QPoint(75, 65) << rgb(Magenta);
    QTest::newRow("earlier line over later panel") << QPoint(50, 100) << rgb(White);
    QTest::newRow("panel under the line") << QPoint(50, 101) << rgb(Grey);
    QTest::newRow("wide border inside the outline") << QPoint(8, 90) << rgb(DarkBlue);
    // The panel starts at column 0 with a border of 9, so column 8 in the row before is its last
    // border pixel and column 9 its first fill pixel. The pair fixes the width exactly.
    QTest::newRow("fill inside the wide border") << QPoint(9, 90) << rgb(Grey);
    // The panel is 140 wide from column 0, so 139 is its last column. A border centred on the
    // outline would spill over into column 140.
    QTest::newRow("nothing past the outline") << QPoint(140, 60) << rgb(0);
    // The panel covers rows 30 to 139, and a 9 pixel border at the bottom takes rows 131 to 139.
    // This is the topmost of them.
    QTest::newRow("bottom border") << QPoint(70, 131) << rgb(DarkBlue);
    QTest::newRow("transparent label shows what is behind") << QPoint(195, 25) << rgb(Cyan);
    QTest::newRow("text box in front of every painted entry") << QPoint(25, 55) << rgb(Green);
    // Picture1 and Text2 overlap from (160, 110) to (179, 129). The one listed first has to be in
    // front, although plain Qt siblings created in list order would stack the other way round.
    QTest::newRow("earlier child widget in front") << QPoint(170, 120) << rgb(Red);
    QTest::newRow("later child widget where uncovered") << QPoint(185, 135) << rgb(Blue);
}

void WindowModelTest::stacking() {
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    Window* window = loadWindow(StackWindow);
    const QImage image = renderWindow(*window);
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(200, 150));
    QCOMPARE(pixel(image, at), expected);
}

namespace {

// All four share one name and differ by index, like the elements of a control array. They are 10
// pixels apart, so the rows next to each line are background.
constexpr ControlDescription styleLines[] = {
    line("Line1", 0, px(10), px(10), px(190), px(10), Red, Solid),
    line("Line1", 1, px(10), px(20), px(190), px(20), Red, Dotted),
    line("Line1", 2, px(10), px(30), px(190), px(30), Red, DashDot),
    line("Line1", 3, px(10), px(40), px(190), px(40), Red, DashDotDot),
};

constexpr WindowDescription LineWindow{
    .name = "Form_lines", .width = px(200), .height = px(50), .controls = styleLines};

} // namespace

void WindowModelTest::lineStyles() {
    Window* window = loadWindow(LineWindow);
    const QImage image = renderWindow(*window);
    // Per style: how many of the 180 pixels are inked, and the run of ink and gap lengths seen.
    QList<int> inked;
    QList<QString> patterns;
    // These rows are the y positions of styleLines in the same order and have to change together
    // with them.
    for (int row : {10, 20, 30, 40}) {
        int count = 0;
        QString pattern;
        for (int x = 10; x < 190; ++x) {
            // Red lines on a black background need only the red channel, and the threshold at its
            // middle also gives a clear answer for softened dash ends.
            const bool ink = pixel(image, {x, row}).red() > 128;
            count += ink;
            // The first 30 pixels are enough to tell the dash patterns apart and keep the failure
            // message readable.
            if (x < 40)
                pattern += ink ? u'#' : u'.';
        }
        // One pixel wide: nothing above or below the line.
        QCOMPARE(pixel(image, {100, row - 1}), rgb(0));
        QCOMPARE(pixel(image, {100, row + 1}), rgb(0));
        inked << count;
        patterns << pattern;
    }
    QCOMPARE(inked[0], 180);
    for (int i = 1; i < 4; ++i) {
        // The dash lengths themselves are Qt's affair, so the count only has to show both ink and
        // gaps. That alone would let two styles look alike, hence the comparison of each pattern
        // with the ones before it.
        QVERIFY2(inked[i] > 40 && inked[i] < 150, qPrintable(patterns[i]));
        for (int j = 0; j < i; ++j)
            QVERIFY2(patterns[i] != patterns[j], qPrintable(patterns[i]));
    }
}

void WindowModelTest::defaults() {
    Window* window = loadWindow(DefaultsWindow);
    // The expected colours come from the window's own palette and not from constants, so the test
    // holds under any desktop scheme.
    const QPalette scheme = window->palette();
    const QImage image = renderWindow(*window);
    QCOMPARE(pixel(image, {15, 15}), scheme.color(QPalette::Button)); // opaque label, button face
    QCOMPARE(pixel(image, {50, 20}), rgb(Magenta));                   // shape, transparent inside
    QCOMPARE(pixel(image, {40, 20}), scheme.color(QPalette::Text));   // its border, window text
    QCOMPARE(pixel(image, {30, 40}), scheme.color(QPalette::Text));   // line, window text

    QLineEdit* text = window->textBox(u"Text1");
    QVERIFY(text->hasFrame());
    QCOMPARE(text->text(), QString());
    QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(text->palette().color(QPalette::Base), scheme.color(QPalette::Base));
    QCOMPARE(text->palette().color(QPalette::Text), scheme.color(QPalette::Text));
    // QLineEdit cuts text at 32767 characters unless told otherwise. A text of 100000 comes back
    // whole only if the control raised that limit.
    const QString longText(100000, u'7');
    text->setText(longText);
    QCOMPARE(text->text(), longText);
    // Font: the window's.
    QCOMPARE(text->font().pixelSize(), 13);
    QVERIFY(text->font().bold());

    ListBox* list = window->listBox(u"List1");
    QCOMPARE(list->palette().color(QPalette::Base), scheme.color(QPalette::Base));
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);

    QAbstractButton* button = window->button(u"Command1");
    QCOMPARE(button->palette().color(QPalette::Button), scheme.color(QPalette::Button));

    QWidget* box = window->control(u"Picture1");
    // Strong focus means that the picture box is reached by both Tab and click; a plain QWidget
    // takes no focus at all.
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(pixel(image, {140, 20}), scheme.color(QPalette::Button));
    // Labels are painted onto the canvas and have no widget, so looking one up by name gives null.
    // Code that calls control() has to allow for that.
    QCOMPARE(window->control(u"Label1"), nullptr);
}

// What the build drew of a picture is what the program would draw of it at its first paint,
// pixel for pixel, and lies where the drawing looks for it.
void WindowModelTest::picturesDrawnByTheBuild_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("ratio");
    // The second size is twice the first in both directions, as the same picture needs twice the
    // pixels at scale 2. Each pair of size and ratio needs its own prepared file.
    QTest::newRow("scale 1") << QSize(457, 369) << qreal(1);
    QTest::newRow("scale 2") << QSize(914, 738) << qreal(2);
}

void WindowModelTest::picturesDrawnByTheBuild() {
#ifdef GUSSET_NO_PICTURES_FROM_THE_BUILD
    QSKIP("A cross-build draws no pictures beforehand: every scale draws them at its first paint.");
#endif
    QFETCH(QSize, pixels);
    QFETCH(qreal, ratio);
    const QString svgPath = QStringLiteral(":/illustration.svg");
    // The name is worked out by the same function that the drawing uses, from the picture's path
    // and its pixel size. If the build names its files differently, the open below fails.
    QFile built(QStringLiteral(":/rasterised/") + rasterisedName(svgPath, pixels));
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
    QSvgRenderer svg(svgPath);
    // The picture has to fill the requested size exactly. Keeping the proportions could leave
    // margins and so change the bytes.
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QImage drawn = rasterise(svg, pixels, ratio);
    const QByteArray bytes = built.readAll();
    // The file holds bare pixel data with no header. The sizes must be compared first, because a
    // mismatch leaves the test here and the memcmp below never reads past the end of the drawn
    // image.
    QCOMPARE(bytes.size(), drawn.sizeInBytes());
    QVERIFY(std::memcmp(bytes.constData(), drawn.constBits(), std::size_t(bytes.size())) == 0);
}

void WindowModelTest::pictures() {
    Window* window = loadWindow(PictureWindow);
    const QImage image = renderWindow(*window);
    // A 4 x 2 raster stretched to 40 x 30: the top half one colour, the bottom the other.
    QCOMPARE(pixel(image, {25, 22}), QColor(0, 255, 0));
    // Each raster pixel is stretched to 10 x 15. This point is (35, 27) inside the control, which
    // is column 3 and row 1, while (25, 22) above is (5, 2) and falls in column 0 and row 0.
    QCOMPARE(pixel(image, {55, 47}), QColor(255, 0, 255));
    // An SVG at its natural 20 x 10, drawn from the top left of a larger control.
    QCOMPARE(pixel(image, {82, 22}), QColor(255, 0, 0));
    // The picture covers columns 80 to 99 and rows 20 to 29. This point lies in its right half,
    // and the next one, at row 35, is inside the control but below the picture.
    QCOMPARE(pixel(image, {98, 28}), QColor(0, 0, 255));
    QCOMPARE(pixel(image, {90, 35}), rgb(0));
    // A missing picture leaves only the border.
    QCOMPARE(pixel(image, {120, 20}), opaque(window->palette().color(QPalette::Dark)));
    // Dark at the top left and light at the bottom right make a sunken edge. The two corners
    // checked are the outermost pixels of the control.
    QCOMPARE(pixel(image, {149, 49}), opaque(window->palette().color(QPalette::Light)));
    QCOMPARE(pixel(image, {135, 35}), rgb(0));
}

void WindowModelTest::dragShowsOnlyAnOutline() {
    Window* window = loadWindow(PictureWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage before = renderWindow(*window);
    // An image has no widget of its own, so the canvas beneath it takes the mouse. The same
    // numbers serve as window and canvas positions, which requires the canvas to start at the
    // window's top left corner.
    QWidget* canvas = window->childAt(30, 30);
    QVERIFY(canvas);
    // The press is at (10, 10) inside the image. The pointer keeps that offset, so at (90, 100)
    // the outline's corner is at (80, 90).
    QTest::mousePress(canvas, Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(canvas, {60, 70});
    QTest::mouseMove(canvas, {90, 100});
    const QImage dragging = renderWindow(*window);
    // The outline, the image's size, follows the pointer: top-left corner moved by (60, 70).
    QVERIFY(pixel(dragging, {80, 90}) != pixel(before, {80, 90}));
    // This point is inside the moved outline, 20 columns and 15 rows from its corner, and must not
    // change: nothing but the frame is drawn while dragging.
    QCOMPARE(pixel(dragging, {100, 105}), pixel(before, {100, 105}));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {90, 100});
    // Comparing the whole image shows that the release removes the outline and that the control
    // itself has not moved.
    QCOMPARE(renderWindow(*window), before);
}

namespace {

// Sets font and both colours on every label. DrawTextReference reads these optional fields without
// testing them, so a label made for it in another way must fill them as well.
constexpr ControlDescription label(std::string_view name, int index, int left, int top, int width,
                                   int height, std::string_view caption, Alignment alignment,
                                   float points) {
    ControlDescription c = rect(ControlKind::Label, name, left, top, width, height);
    c.index = index;
    c.caption = caption;
    c.alignment = alignment;
    c.font = FontDescription{.face = "@Arial Unicode MS", .points = points, .bold = true};
    c.foreColor = White;
    c.backColor = DarkBlue;
    return c;
}

// Persian words with Latin letters and digits, long enough to break onto further lines.
constexpr std::string_view MixedText =
    "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 \u0628\u0627\u062f\u0628\u0646\u062f "
    "M20 \u0631\u0648\u064a \u0635\u0641\u062d\u0647 \u0633\u062a\u0648\u0646 8.25 mm";

// The labels end at row 82 and the lines start at row 85 or lower, which leaves the upper band for
// comparing text alone. The slanted lines are there for the tile test, as their edges are
// antialiased.
const ControlDescription partialControls[] = {
    label("Label1", 0, 5, 5, 90, 50, MixedText, Alignment::Left, 9.75f),
    label("Label1", 1, 105, 5, 90, 50, MixedText, Alignment::Right, 8.25f),
    label("Label1", 2, 5, 60, 190, 22, MixedText, Alignment::Centre, 11.25f),
    line("Line1", 0, px(3), px(90), px(197), px(147), Red),
    line("Line1", 1, px(197), px(88), px(20), px(140), Yellow),
    line("Line1", 2, px(100), px(85), px(100), px(148), Cyan),
    filled(rect(ControlKind::Shape, "Shape1", 30, 95, 60, 40), Grey),
};

const WindowDescription PartialWindow{
    .name = "Form_partial", .width = px(200), .height = px(150), .controls = partialControls};

// A window with its captions drawn by QPainter::drawText, as the canvas drew its labels before it
// kept their layouts; a caption too long for its label in the smaller font the canvas gives it.
class DrawTextReference : public QWidget {
public:
    // Keeps a reference to the description and no copy, so the description has to outlive the
    // widget. Those at namespace scope do.
    DrawTextReference(const WindowDescription& description)
        : description_(description) {
        setFixedSize(twipsToPixels(0, 0, description.width, description.height).size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Inside this class rect() is the widget's own rectangle. It hides the helper of the same
        // name that builds control descriptions.
        painter.fillRect(rect(), resolveColour(description_.backColor, palette()));
        for (const ControlDescription& c : description_.controls) {
            if (c.kind != ControlKind::Label)
                continue;
            const QRectF r(twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                           twipsToPixels(c.height));
            painter.save();
            // Text that is too tall must not run into the next label. The clip is undone by
            // restore(), together with the font and pen set for this label.
            painter.setClipRect(r);
            painter.fillRect(r, resolveColour(*c.backColor, palette()));
            const Qt::Alignment h = c.alignment == Alignment::Right    ? Qt::AlignRight
                                    : c.alignment == Alignment::Centre ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
            QTextOption option(h | Qt::AlignTop);
            option.setWrapMode(QTextOption::WordWrap);
            // Fixes the base direction of the paragraph. Without it a caption that starts with a
            // Persian word would be laid out from right to left, which changes the order of the
            // mixed parts and the side that counts as leading.
            option.setTextDirection(Qt::LeftToRight);
            const QString caption = toQString(c.caption);
            // The second rectangle is the part of the label that lies inside the widget. Font,
            // flags and caption have to match what the canvas passes for its labels, or the two
            // could settle on different sizes.
            painter.setFont(TextBlock().wholeFont(makeFont(*c.font), r, r & QRectF(rect()),
                                                  int(h | Qt::AlignTop | Qt::TextWordWrap),
                                                  caption));
            painter.setPen(resolveColour(*c.foreColor, palette()));
            painter.drawText(r, caption, option);
            painter.restore();
        }
    }

private:
    const WindowDescription& description_;
};

// A button painted as the Fusion style paints a caption that breaks onto further lines, in the
// smaller font that the button takes where the caption does not fit.
class DrawItemTextReference : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // With the text cleared the style draws only the button's surface, and the caption is then
        // drawn separately with word wrap. Left in, it would be painted twice.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;
        painter.setFont(TextBlock().wholeFont(font(), contents, contents, Flags, text()));
        painter.drawItemText(contents, Flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

// The text box has tab index 0 and takes the starting focus, so the button does not look focused
// before it is pressed.
const ControlDescription buttonControls[] = {
    withTab(rect(ControlKind::TextBox, "Text1", 5, 5, 60, 20), 0),
    [] {
        ControlDescription c = buttonOf("Command1", 5, 40, MixedText, 1, countClick);
        c.width = px(150);
        c.height = px(50);
        c.font = FontDescription{.face = "B Mehr", .points = 11.25f, .bold = true};
        // Style 1 goes with a back colour of the button's own. standardButton() undoes both
        // together to get a button in the desktop's look.
        c.style = 1;
        c.backColor = Green;
        return c;
    }(),
};

const WindowDescription ButtonWindow{
    .name = "Form_button", .width = px(200), .height = px(100), .controls = buttonControls};

// The same button in the desktop's style.
ControlDescription standardButton(ControlDescription c) {
    c.style = 0;
    c.backColor.reset();
    return c;
}

// Copies an element of buttonControls while the program initialises, so it has to stay below that
// array in this file.
const ControlDescription standardButtonControls[] = {standardButton(buttonControls[1])};

const WindowDescription StandardButtonWindow{.name = "Form_standardButton",
                                             .width = px(200),
                                             .height = px(100),
                                             .controls = standardButtonControls};

// Images from a grab and from a render can differ in format, and QImage's comparison looks at more
// than the visible colours. Converting both sides first leaves only the colours to compare.
QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Equal but for the few levels by which Qt's clipping moves an antialiased edge; an entry left
// out of a repaint differs by far more.
bool nearlyEqual(const QImage& a, const QImage& b) {
    // Has to come first: the loops read both images at the same positions and would otherwise go
    // outside the smaller one.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Up to 8 levels in each channel are allowed, and a single pixel beyond that fails the
            // whole comparison. A missing white glyph on dark blue differs by far more.
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8)
                return false;
        }
    }
    return true;
}

} // namespace

void WindowModelTest::partialRepaintPaintsTheSame() {
    Window* window = loadWindow(PartialWindow);
    const QImage full = rgb32(renderWindow(*window));
    const qreal ratio = full.devicePixelRatio();
    // Small tiles of odd sizes: each edge of a tile cuts through some label, line or picture.
    for (int y = 0; y < window->height(); y += 7) {
        for (int x = 0; x < window->width(); x += 11) {
            // The last column starts at x = 198 and is cut to 2 pixels wide, the last row at y =
            // 147 is cut to 3 high. Without the cut the grab would include area outside the
            // window.
            const QRect tile = QRect(x, y, 11, 7) & window->rect();
            const QImage part = rgb32(window->grab(tile).toImage());
            // The full image is measured in device pixels. At ratio 2 the tile at (11, 7) becomes
            // 22 x 14 pixels starting at (22, 14).
            const QRect pixels(QPointF(tile.topLeft()).toPoint() * ratio,
                               (QSizeF(tile.size()) * ratio).toSize());
            QVERIFY2(nearlyEqual(part, full.copy(pixels)),
                     qPrintable(QStringLiteral("tile at %1,%2").arg(x).arg(y)));
        }
    }
}

void WindowModelTest::textDrawnAsQtDrawsIt() {
    Window* window = loadWindow(PartialWindow);
    DrawTextReference reference(PartialWindow);
    const QImage expected = rgb32(reference.grab().toImage());
    // The labels' band, above the lines.
    const qreal ratio = expected.devicePixelRatio();
    // The lowest label starts at row 60 and is 22 high, so it ends at 82. Below that the window
    // has lines and a shape that the reference does not draw.
    const QRect band(0, 0, int(200 * ratio), int(82 * ratio));
    const QImage labels = rgb32(renderWindow(*window)).copy(band);
    QVERIFY(labels == expected.copy(band));
    // Again from the kept layout.
    QVERIFY(rgb32(renderWindow(*window)).copy(band) == expected.copy(band));

    // The button is compared in the desktop's style, because the reference lets the style draw the
    // surface.
    Window* buttons = loadWindow(StandardButtonWindow);
    QAbstractButton* button = buttons->button(u"Command1");
    DrawItemTextReference plain(button->text());
    // Auto-default is one of the features passed to the style and can change how the frame is
    // drawn. A push button outside a dialog has it off by default, so it is switched on to match
    // the button under test.
    plain.setAutoDefault(true);
    // The reference stands alone and inherits nothing from a window, so font, palette and size
    // have to be copied before the grab. A difference in any of them would change the pixels.
    plain.setFont(button->font());
    plain.setPalette(button->palette());
    plain.resize(button->size());
    QVERIFY(rgb32(button->grab().toImage()) == rgb32(plain.grab().toImage()));
}

void WindowModelTest::releasedButtonReachesTheScreen() {
    Window* window = loadWindow(ButtonWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QAbstractButton* button = window->button(u"Command1");
    clicks = 0;
    QTest::mousePress(button, Qt::LeftButton);
    // Lets the pressed look reach the screen. If press and release were handled without a paint in
    // between, the old unpressed picture would be correct by accident.
    QCoreApplication::processEvents();
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QCoreApplication::processEvents();
    // Delivers what is still queued, repaint requests among them, before the screen is read.
    QCoreApplication::sendPostedEvents();
    // What the screen shows is the button as it now paints, no longer pressed.
    QVERIFY(!button->isDown());
    // Reads what the screen holds and not a new rendering. renderWindow() alone would always show
    // the current state and could not reveal a repaint that was never requested.
    const QImage shown = rgb32(window->screen()->grabWindow(window->winId()).toImage());
    const QImage painted = rgb32(renderWindow(*window));
    QCOMPARE(shown.size(), painted.size());
    QVERIFY(shown == painted);
}

void WindowModelTest::windowKinds() {
    Window* launcher = loadWindow(LauncherWindow);
    QVERIFY(launcher->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(launcher->windowType(), Qt::Tool);
    QCOMPARE(launcher->size(), QSize(120, 100));

    Window* calculator = loadWindow(CalculatorWindow);
    const Qt::WindowFlags flags = calculator->windowFlags();
    QCOMPARE(calculator->windowType(), Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    QCOMPARE(calculator->minimumSize(), QSize(200, 150));
    QCOMPARE(calculator->maximumSize(), QSize(200, 150));

    showWindow(calculator);
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    const QPoint screenCentre = calculator->screen()->availableGeometry().center();
    // Halving odd sizes can shift either centre by a pixel, so the two may lie up to 2 pixels
    // apart, horizontal and vertical distance added together.
    QVERIFY((calculator->frameGeometry().center() - screenCentre).manhattanLength() <= 2);
}

void WindowModelTest::tabOrderAndStartingFocus() {
    Window* window = loadWindow(TabWindow);
    showWindow(window);
    // Without an active window there is no focus widget, and the checks below would say nothing
    // about the tab order.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The label has the lowest index but never takes the focus.
    QCOMPARE(focusName(), QStringLiteral("TextT"));
    QStringList forward;
    // Five steps visit each focusable control once and end where they began, so the wrap from the
    // highest index back to the first is covered too.
    for (int i = 0; i < 5; ++i) {
        // The focus widget is fetched again for each key, because the key before it has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, QStringList({"PictureP", "CommandB", "ListL", "CommandC", "TextT"}));
    QStringList backward;
    for (int i = 0; i < 2; ++i) {
        // Shift+Tab arrives as its own key, Backtab, with Shift still held. Starting from TextT
        // the first step wraps backwards to the highest index.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
    }
    QCOMPARE(backward, QStringList({"CommandC", "ListL"}));
}

// The rows with zero clicks matter as much as the others: Enter must not set off some default
// button from another control, and Escape must not act as a cancel.
void WindowModelTest::buttonKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedClicks");
    QTest::newRow("Enter on a button") << "CommandB" << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter on a button") << "CommandB" << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space on a button") << "CommandB" << int(Qt::Key_Space) << 1;
    QTest::newRow("Enter in a text box") << "TextT" << int(Qt::Key_Return) << 0;
    QTest::newRow("Escape on a button") << "CommandB" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Enter on a picture box") << "PictureP" << int(Qt::Key_Return) << 0;
}

void WindowModelTest::buttonKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, expectedClicks);
    Window* window = loadWindow(TabWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The name must belong to a control that has a widget, since a label would give null here.
    window->control(focus)->setFocus(Qt::TabFocusReason);
    clicks = 0;
    QTest::keyClick(window->control(focus), Qt::Key(key));
    QCOMPARE(clicks, expectedClicks);
    // A key that closed the window would not show in the click count, so this is checked for every
    // row.
    QVERIFY(window->isVisible());
}

// The text box states its name for assistive tools outright. The button states none and has to
// fall back on its caption, while its tool tip stays separate.
void WindowModelTest::accessibleNames() {
    static constexpr ControlDescription controls[] = {
        [] {
            ControlDescription c = rect(ControlKind::TextBox, "Text8", 0, 0, 50, 20);
            c.accessibleName = "\u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642";
            return c;
        }(),
        [] {
            ControlDescription c =
                buttonOf("Command1", 0, 30, "\u062e\u0631\u0648\u062c", 0, nullptr);
            c.toolTipText = "tip";
            return c;
        }(),
    };
    static constexpr WindowDescription description{
        .name = "Form_names", .width = px(100), .height = px(100), .controls = controls};
    Window* window = loadWindow(description);
    QCOMPARE(window->control(u"Text8")->accessibleName(),
             QStringLiteral("\u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642"));
    QAbstractButton* button = window->button(u"Command1");
    QCOMPARE(button->accessibleName(), QStringLiteral("\u062e\u0631\u0648\u062c"));
    QCOMPARE(button->toolTip(), QStringLiteral("tip"));
}

void WindowModelTest::listStartsUnselectedAndTabSelectsNothing() {
    Window* window = loadWindow(TabWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ListBox* list = window->listBox(u"ListL");
    QCOMPARE(list->listIndex(), -1);
    // CommandB has tab index 3 and the list 4, so a single Tab enters the list. A plain Qt list
    // may make its first row current when it gets the focus this way, and that must not count as a
    // selection here.
    window->control(u"CommandB")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->listIndex(), -1);
    QCOMPARE(list->count(), 4);
}

void WindowModelTest::firstKeySelects_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // With nothing selected, Down, Up and Home all choose the first entry. For Down this means
    // that the first press does not skip to index 1.
    QTest::newRow("Down") << int(Qt::Key_Down) << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 3;
}

void WindowModelTest::firstKeySelects() {
    QFETCH(int, key);
    QFETCH(int, expected);
    Window* window = loadWindow(TabWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ListBox* list = window->listBox(u"ListL");
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->listIndex(), expected);
    QTest::keyClick(list, Qt::Key_Down);
    // From 0 the second key moves to 1. After End the index is already 3 and stays there, without
    // wrapping to the top.
    QCOMPARE(list->listIndex(), qMin(expected + 1, 3));
}

void WindowModelTest::mouseSelectsAndNothingClears() {
    Window* window = loadWindow(TabWindow);
    showWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    ListBox* list = window->listBox(u"ListL");
    // The rows are drawn on the list's viewport and visualItemRect() gives positions within it, so
    // the click has to go to the viewport and not to the list itself.
    const auto clickRow = [list](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(2);
    QCOMPARE(list->listIndex(), 2);
    // In a plain Qt list with single selection, Ctrl with a click or with Space takes the
    // selection off the chosen row. Here the index has to survive both.
    clickRow(2, Qt::ControlModifier);
    QCOMPARE(list->listIndex(), 2);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(list->listIndex(), 2);
    // Below the last entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {5, list->viewport()->height() - 2});
    QCOMPARE(list->listIndex(), 2);
    // With Ctrl held on another row the selection moves there and does not grow, which the count
    // of selected items confirms.
    clickRow(1, Qt::ControlModifier);
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(list->selectedItems().size(), 1);
    // The arrow has to start from the row chosen by mouse. Index 1 going to 0 shows that the
    // keyboard position and the selection have not drifted apart.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->listIndex(), 0);
}

void WindowModelTest::loadRunsBeforeShow() {
    // Set to the failing value again, since an earlier test may have loaded the calculator and
    // left false behind.
    loadSawVisible = true;
    Window* window = loadWindow(CalculatorWindow);
    QVERIFY(!loadSawVisible);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->textBox(u"Text1")->text(), QStringLiteral("30"));
}

void WindowModelTest::closeDestroysAndNextLoadIsFresh() {
    Window* launcher = loadWindow(LauncherWindow);
    showWindow(launcher);
    QVERIFY(QTest::qWaitForWindowActive(launcher));
    // These pointers turn null when their object is destroyed, which makes it possible to ask
    // about the window after it is gone. The second one follows a child control.
    QPointer<Window> seen;
    QPointer<QWidget> seenField;
    bool wasModal = false;
    whileModal = [&](Window& calculator) {
        seen = &calculator;
        seenField = calculator.textBox(u"Text2");
        // Noted here and checked later, because a failed check inside this callback would leave
        // only the callback and the modal window would stay open.
        wasModal = calculator.isModal() && calculator.isVisible();
        // Changes a field that the load handler sets and two that it leaves alone. After
        // reloading, the first has to read "30" again and the others have to be empty and
        // unselected.
        calculator.textBox(u"Text1")->setText(QStringLiteral("45"));
        calculator.textBox(u"Text2")->setText(QStringLiteral("35cm"));
        calculator.listBox(u"List1")->setCurrentRow(2);
        calculator.close();
    };
    QAbstractButton* open = launcher->button(u"Command17");
    // Does not return until the calculator is closed: the click handler waits in showModal() while
    // the callback runs. The results can therefore be checked on the next lines.
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(wasModal);
    QVERIFY(seen.isNull());
    QVERIFY(seenField.isNull());
    // Back on the launcher, on the button that opened it.
    QTRY_COMPARE(QApplication::focusWidget(), open);

    Window* again = loadWindow(CalculatorWindow);
    QCOMPARE(again->textBox(u"Text1")->text(), QStringLiteral("30"));
    QCOMPARE(again->textBox(u"Text2")->text(), QString());
    QCOMPARE(again->listBox(u"List1")->listIndex(), -1);
}

void WindowModelTest::modalBlocksOtherWindows() {
    Window* launcher = loadWindow(LauncherWindow);
    showWindow(launcher);
    QVERIFY(QTest::qWaitForWindowActive(launcher));
    QAbstractButton* exit = launcher->button(u"Command6");
    // Input sent to the native window goes through the stage where Qt blocks windows behind a
    // modal one. Sent straight to the button it could get round that block. The handle exists
    // because the window has been shown.
    QWindow* handle = launcher->windowHandle();
    // Starts at a value that no count can give, so a callback that never ran fails the check and
    // is not mistaken for zero clicks.
    int clicksWhileModal = -1;
    whileModal = [&](Window& calculator) {
        clicks = 0;
        QTest::mouseClick(handle, Qt::LeftButton, {}, centreIn(exit, launcher));
        QTest::keyClick(handle, Qt::Key_Space);
        QTest::keyClick(handle, Qt::Key_Return);
        clicksWhileModal = clicks;
        calculator.close();
    };
    QTest::mouseClick(launcher->button(u"Command17"), Qt::LeftButton);
    QCOMPARE(clicksWhileModal, 0);
    // Once the modal window is gone the same click gets through.
    QTest::mouseClick(handle, Qt::LeftButton, {}, centreIn(exit, launcher));
    // The count was last reset inside the modal window and stayed at 0, so exactly this one click
    // is counted. It also shows that the position used before really does hit the button.
    QCOMPARE(clicks, 1);
}

namespace {

// Runs in a child process: a launcher opens a modal window, and the program is ended from inside
// it or by the desktop closing the borderless launcher.
int endProgramChild(int argc, char** argv, const QString& scenario) {
    // Declared before the windows, because widgets need an application object, and separate from
    // the one in main(), which is not created on this path.
    QApplication app(argc, argv);
    int destroyed = 0;
    Window* launcher = loadWindow(LauncherWindow);
    // Counts destruction through the object's own signal, so the number printed at the end covers
    // only windows destroyed before exec() returned.
    QObject::connect(launcher, &QObject::destroyed, [&] { ++destroyed; });
    whileModal = [&](Window& calculator) {
        QObject::connect(&calculator, &QObject::destroyed, [&] { ++destroyed; });
        gusset::endProgram();
    };
    showWindow(launcher);
    // Waits until the event loop is running. A request to quit that is made before exec() has no
    // loop to stop.
    QTimer::singleShot(0, launcher, [&] {
        if (scenario == QLatin1String("modal"))
            launcher->button(u"Command17")->click();
        else
            launcher->close();
    });
    const int code = app.exec();
    // The parent process reads this line. In the modal scenario launcher and calculator make 2;
    // when the launcher is closed directly, no calculator was opened and the number is 1.
    std::printf("destroyed %d\n", destroyed);
    return code;
}

} // namespace

void WindowModelTest::endProgram_data() {
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("output");
    QTest::newRow("from a modal window") << "modal"
                                         << "destroyed 2";
    QTest::newRow("desktop closes the launcher") << "close"
                                                 << "destroyed 1";
}

// Ending the program stops the application that runs it, so this happens in a second process: the
// same executable, started with the argument that main() looks for.
void WindowModelTest::endProgram() {
    QFETCH(QString, scenario);
    QFETCH(QString, output);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--end-program", scenario});
    // A program that fails to end would hang for good, so the wait is limited to 30 seconds and
    // running out of time counts as a failure.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Compares only the start of the output, which leaves the line ending out of it. The child's
    // error output becomes the failure message.
    QVERIFY2(QString::fromLocal8Bit(child.readAllStandardOutput()).startsWith(output),
             child.readAllStandardError().constData());
}

int main(int argc, char* argv[]) {
    // Tested before an application object is created, because the child builds its own and a
    // process may have only one. Passing 1 as the count shows Qt just the program name and hides
    // the two private arguments.
    if (argc == 3 && std::strcmp(argv[1], "--end-program") == 0)
        return endProgramChild(1, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    WindowModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_model_test.moc"
