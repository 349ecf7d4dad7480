// What the two TF/ZZ previews show when they open: their captions and sizes,
// the box in the edition face, and, from a grab of the window, the frame that
// stays in view around the box while the box hides the picture's lettering.

#include "assets/resources.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"
#include "tests/support/typing.h"

using namespace zrkn;
using namespace zrkn::test;

namespace {

// The window with its caret hidden, so that a grab shows only the picture,
// the box's background and its text.
QImage grabOpened(Session& session, const QString& name) {
    QWidget* window = session.show(name.toStdString());
    if (!window)
        return {};
    hideCarets(window);
    return grabClient(window);
}

} // namespace

class TestTfzzView : public QObject {
    Q_OBJECT
private slots:
    void opens_data();
    void opens();
    void inView_data();
    void inView();
    void boxHidesTheLettering_data();
    void boxHidesTheLettering();
    void catalogueCutsOffLastColumnAndRow();
};

void TestTfzzView::opens_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("message box") << "Form08"
                                 << "ZRKN TF/ZZ Text Tester" << QSize(256, 192)
                                 << area(16, 232, 152, 184) << "Insert Text";
    // x 43.33..219.33, y 136..181.67, each edge to the nearest pixel.
    QTest::newRow("catalogue") << "Form09"
                               << "ZRKN TF/ZZ Zarkolog Tester" << QSize(255, 191)
                               << area(43, 219, 136, 182) << "Insert text";
}

void TestTfzzView::opens() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QRect, box);
    QFETCH(QString, text);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    EditBox* edit = editBox(w);
    QVERIFY(edit);
    QCOMPARE(edit->geometry(), box);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->document()->firstBlock().layout()->lineCount(), 1);
    // The edition face by its own name at 10.5 points, with its character set
    // handed over beside it.
    QCOMPARE(edit->font().family(), QStringLiteral("Zarkoni TFZZ Regular"));
    QCOMPARE(edit->font().pixelSize(), 14);
    QCOMPARE(edit->font().weight(), QFont::Normal);
    QVERIFY(!edit->font().italic() && !edit->font().underline() && !edit->font().strikeOut());
    QCOMPARE(edit->property("charset").toInt(), 254);
}

void TestTfzzView::inView_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");

    const QColor nearWhite(248, 248, 248);
    const QColor lightEdge(224, 224, 228);
    QTest::newRow("message box: light-grey edge left of the box")
        << "Form08" << area(11, 11, 152, 184) << lightEdge;
    QTest::newRow("message box: white columns 12 and 13")
        << "Form08" << area(12, 13, 152, 184) << nearWhite;
    QTest::newRow("message box: grey rule")
        << "Form08" << area(14, 14, 152, 180) << QColor(168, 168, 166);
    QTest::newRow("message box: white column 15")
        << "Form08" << area(15, 15, 152, 184) << nearWhite;
    QTest::newRow("message box: white row 151 above the box")
        << "Form08" << area(12, 231, 151, 151) << nearWhite;
    QTest::newRow("message box: lavender-grey line above")
        << "Form08" << area(10, 234, 150, 150) << QColor(156, 152, 166);
    QTest::newRow("message box: light row 185 below")
        << "Form08" << area(3, 246, 185, 185) << QColor(224, 224, 225);
    QTest::newRow("message box: lavender-grey band below")
        << "Form08" << area(3, 246, 186, 187) << QColor(154, 152, 169);
    QTest::newRow("message box: light strip right of the box")
        << "Form08" << area(233, 234, 151, 184) << lightEdge;
    QTest::newRow("message box: dark panel right of the box")
        << "Form08" << area(235, 250, 150, 183) << QColor(65, 64, 80);
    QTest::newRow("message box: marker")
        << "Form08" << area(247, 248, 184, 188) << QColor(205, 96, 28);

    const QColor pink(248, 151, 164);
    QTest::newRow("catalogue: white left of the margin line")
        << "Form09" << area(17, 40, 137, 182) << nearWhite;
    QTest::newRow("catalogue: margin line just left of the box")
        << "Form09" << area(41, 41, 137, 180) << QColor(169, 169, 169);
    QTest::newRow("catalogue: white column 42") << "Form09" << area(42, 42, 137, 182) << nearWhite;
    QTest::newRow("catalogue: top pink line left of the box")
        << "Form09" << area(15, 42, 136, 136) << pink;
    QTest::newRow("catalogue: top pink line right of the box")
        << "Form09" << area(220, 240, 136, 136) << pink;
    QTest::newRow("catalogue: white right of the box")
        << "Form09" << area(220, 238, 137, 182) << nearWhite;
    QTest::newRow("catalogue: pink row 183 below the box")
        << "Form09" << area(15, 240, 183, 183) << pink;
    QTest::newRow("catalogue: outline under the panel")
        << "Form09" << area(8, 247, 184, 185) << QColor(88, 88, 88);
}

void TestTfzzView::inView() {
    QFETCH(QString, window);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);
    Session session;
    const QImage grab = grabOpened(session, window);
    const QString stray = strayPixel(grab, rect, colour);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

void TestTfzzView::boxHidesTheLettering_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("box");
    QTest::newRow("message box") << "Form08" << area(16, 232, 152, 184);
    QTest::newRow("catalogue") << "Form09" << area(43, 219, 136, 182);
}

void TestTfzzView::boxHidesTheLettering() {
    QFETCH(QString, window);
    QFETCH(QRect, box);
    Session session;
    // Its own text shows dark on white.
    QVERIFY(darkPixels(grabOpened(session, window), box) > 20);
    // With no text the box shows nothing but its background: none of the
    // picture's lettering, and the white of the frame it merges with.
    const QImage grab = grabEmptied(session.window(window.toStdString()));
    const QString stray = strayPixel(grab, box, QColor(248, 248, 248));
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
    QCOMPARE(darkPixels(grab, box, 240), 0);
}

void TestTfzzView::catalogueCutsOffLastColumnAndRow() {
    Session session;
    const QImage grab = grabOpened(session, QStringLiteral("Form09"));
    QCOMPARE(grab.size(), QSize(255, 191));
    // What does show is the picture up to its column 254 and row 190.
    const QImage picture = decodedPicture(resources::kTfzzCataloguePicture);
    for (QPoint p : {QPoint(254, 0), QPoint(254, 190), QPoint(0, 190), QPoint(128, 190)})
        QCOMPARE(grab.pixel(p), picture.pixel(p));
}

ZRKN_TEST_MAIN(TestTfzzView)
#include "test_tfzz_view.moc"
