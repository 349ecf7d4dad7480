// What both Q/K previews share: every edit box lies on its frame at any display
// density and shows the lines its frame is made for, the focus goes round in
// tab order, the back button returns to the Q/K menu, and typed text does not
// survive leaving.

#include "assets/resources.h"
#include "shell/colours.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"
#include "tests/support/typing.h"

using namespace zrkn;

namespace {

QImage pictureOf(const QWidget* window) {
    return test::decodedPicture(window->objectName() == QStringLiteral("Form04")
                                    ? resources::kQkMessagePicture
                                    : resources::kQkCataloguePicture);
}

// What a user does in the Q/K menu to open each preview.
QString menuButtonFor(const QString& window) {
    return window == QStringLiteral("Form04") ? QStringLiteral("Command2")  // "Normal Box"
                                              : QStringLiteral("Command1"); // "Zarkolog"
}

} // namespace

class TestQkPreviewFrame : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, also when a check has returned early. Without it, open
    // would build the next Session before the assignment destroyed the old one, and the two would
    // exist side by side.
    void cleanup() { m_session.reset(); }

    void boxesLieOnTheirFrames_data();
    void boxesLieOnTheirFrames();
    void boxesShowTheirLines_data();
    void boxesShowTheirLines();

    void tabGoesRoundInOrder_data();
    void tabGoesRoundInOrder();
    void backButtonReturnsToTheMenu_data();
    void backButtonReturnsToTheMenu();
    void typedTextIsGoneOnComingBack_data();
    void typedTextIsGoneOnComingBack();

private:
    QWidget* open(const QString& window);
    std::unique_ptr<test::Session> m_session;
};

QWidget* TestQkPreviewFrame::open(const QString& window) {
    m_session = std::make_unique<test::Session>();
    QWidget* w = m_session->show(window.toStdString());
    // A caret left showing could land on an edge pixel that boxesLieOnTheirFrames compares
    // exactly.
    if (w)
        test::hideCarets(w);
    return w;
}

void TestQkPreviewFrame::boxesLieOnTheirFrames_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("colour");
    const QColor grey = colourOf(systemColour(10));
    // Both corners are included, so the box is 233 by 36. It fills rows 150 to 185, the full
    // height of the message frame's interior, and the pixel above it lies on the frame's line in
    // row 149.
    QTest::newRow("message box") << "Form04"
                                 << "Text1(0)" << QRect(QPoint(8, 150), QPoint(240, 185)) << grey;
    QTest::newRow("choice box") << "Form04"
                                << "Text1(1)" << QRect(QPoint(192, 102), QPoint(248, 137)) << grey;
    QTest::newRow("description box")
        << "Form05"
        << "Text1" << QRect(QPoint(16, 116), QPoint(253, 164)) << QColor(64, 64, 64);
}

// Along each edge of a box, inside it the box's colour, and one screen pixel
// out the picture as it is drawn there, whatever the display density.
void TestQkPreviewFrame::boxesLieOnTheirFrames() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QRect, place);
    QFETCH(QColor, colour);
    QWidget* w = open(window);
    QVERIFY(w);
    QCOMPARE(test::control(w, box)->geometry(), place);
    // Lines of text would hide the box's own colour; these rows show none.
    test::editBox(w, box)->clear();
    // grab delivers device pixels. Format_RGB32 makes them opaque, as the value from QColor::rgb
    // is, so whole QRgb values can be compared.
    const QImage screen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = pictureOf(w);
    // The size comparison below catches a density that is not whole: at 1.5 a window 256 wide
    // would be grabbed 384 wide, give scale 1 here and fail there.
    const int scale = screen.width() / w->width();
    QCOMPARE(screen.size(), w->size() * scale);

    // The first pixel that is not as wanted, named.
    QString fault;
    // A QVERIFY in here would return from the lambda alone, so the first mismatch is kept in fault
    // and reported once after both loops.
    auto check = [&](QPoint device, QRgb wanted) {
        const QRgb seen = screen.pixel(device);
        if (fault.isEmpty() && seen != wanted)
            fault = QStringLiteral("(%1, %2) on screen is %3, not %4")
                        .arg(device.x())
                        .arg(device.y())
                        .arg(test::describe(seen), test::describe(wanted));
    };
    const QRgb inside = colour.rgb();
    // Scaling corner and size keeps the far edges right: at scale 2 the message box reaches from
    // (16, 300) to (481, 371), where doubling its bottom right corner would give (480, 370), one
    // pixel short.
    const QRect device(place.topLeft() * scale, place.size() * scale);
    for (int x = place.left(); x <= place.right(); ++x) {
        const int dx = x * scale;
        check({dx, device.top()}, inside);
        check({dx, device.bottom()}, inside);
        // At scale 2, device row 299 lies in logical row 149, hence the picture's row just above
        // the box. Only the bottom side is guarded against the window's end, so a box in the table
        // must keep one pixel free at the left, top and right.
        check({dx, device.top() - 1}, picture.pixel(x, place.top() - 1));
        if (place.bottom() + 1 < w->height())
            check({dx, device.bottom() + 1}, picture.pixel(x, place.bottom() + 1));
    }
    for (int y = place.top(); y <= place.bottom(); ++y) {
        const int dy = y * scale;
        check({device.left(), dy}, inside);
        check({device.right(), dy}, inside);
        check({device.left() - 1, dy}, picture.pixel(place.left() - 1, y));
        check({device.right() + 1, dy}, picture.pixel(place.right() + 1, y));
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestQkPreviewFrame::boxesShowTheirLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("lines");
    QTest::newRow("message box, two lines") << "Form04"
                                            << "Text1(0)" << 2;
    QTest::newRow("choice box, two lines") << "Form04"
                                           << "Text1(1)" << 2;
    QTest::newRow("description box, three lines") << "Form05"
                                                  << "Text1" << 3;
}

// The edition face is not installed here: its stand-in still fits the lines
// the frame is made for, from the box's top row.
void TestQkPreviewFrame::boxesShowTheirLines() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, lines);
    QWidget* w = open(window);
    EditBox* edit = test::editBox(w, box);
    QVERIFY(edit);
    QVERIFY(test::faceInUse(edit) != QStringLiteral("Zarkoni Quill and Kestrel Regul"));
    // Ctrl+A selects the text the box opens with, so the typing replaces it. Four lines are more
    // than the 2 or 3 expected, which leaves the box's height as the limit.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    test::typeLines(edit, {"one", "two", "three", "four"});
    // Typing leaves the caret in the last line; going to the start scrolls back up, so that the
    // first line can stand at row 0.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(test::wholeLinesInView(edit), lines);
    QCOMPARE(test::lineRects(edit).first().top(), 0);
}

void TestQkPreviewFrame::tabGoesRoundInOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("message-box preview")
        << "Form04" << QStringList{"Command1", "Text1(0)", "Text1(1)"};
    QTest::newRow("catalogue preview") << "Form05" << QStringList{"Text1", "Command1"};
}

// The first in the order has the focus on opening; Tab goes round and
// Shift+Tab the other way.
void TestQkPreviewFrame::tabGoesRoundInOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QVERIFY(open(window));
    QCOMPARE(test::focusName(), order.first());
    // The modulo closes the round: with three names, i = 3 gives order[0]. An edit box on the way
    // has to pass the focus on, not take the Tab as text.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(test::focusName(), order[i % order.size()]);
    }
    // The round above ended on the first name, so the first step back must reach the last. Qt
    // reports Shift+Tab as Key_Backtab with Shift held.
    for (int i = order.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(test::focusName(), order[i]);
    }
}

void TestQkPreviewFrame::backButtonReturnsToTheMenu_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    for (const char* window : {"Form04", "Form05"}) {
        QTest::addRow("%s, Return", window) << window << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", window) << window << int(Qt::Key_Enter);
        QTest::addRow("%s, Space", window) << window << int(Qt::Key_Space);
    }
}

void TestQkPreviewFrame::backButtonReturnsToTheMenu() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QWidget* w = open(window);
    QVERIFY(w);
    QWidget* back = test::control(w, "Command1");
    back->setFocus(Qt::TabFocusReason);
    QTest::keyClick(back, Qt::Key(key));
    test::Session::settle();
    // Exactly the menu is loaded, so the preview has been unloaded; w and back belong to it and
    // must not be used from here on.
    QCOMPARE(m_session->loaded(), QStringList{"Form01"});
    QVERIFY(!m_session->ended());
}

void TestQkPreviewFrame::typedTextIsGoneOnComingBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("message-box preview") << "Form04" << QStringList{"Text1(0)", "Text1(1)"};
    QTest::newRow("catalogue preview") << "Form05" << QStringList{"Text1"};
}

void TestQkPreviewFrame::typedTextIsGoneOnComingBack() {
    QFETCH(QString, window);
    QFETCH(QStringList, boxes);
    QWidget* w = open(window);
    QVERIFY(w);
    QStringList initial;
    for (const QString& name : boxes) {
        EditBox* box = test::editBox(w, name);
        initial << box->toPlainText();
        box->setFocus();
        QTest::keyClicks(box, "typed");
        // Guards against an empty pass: if typing had changed nothing, the comparison at the end
        // would hold without any reset.
        QVERIFY(box->toPlainText() != initial.last());
    }
    test::clickButton(w, "Command1");
    test::Session::settle();
    QWidget* menu = m_session->window("Form01");
    QVERIFY(test::waitActive(menu));
    test::clickButton(menu, menuButtonFor(window));
    test::Session::settle();
    // Looked up by name again, because w was the preview that the back button unloaded.
    QWidget* again = m_session->window(window.toStdString());
    QVERIFY(test::waitActive(again));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(test::editBox(again, boxes[i])->toPlainText(), initial[i]);
}

ZRKN_TEST_MAIN(TestQkPreviewFrame)
#include "test_qk_preview_frame.moc"
