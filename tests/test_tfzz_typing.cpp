// Typing into the TF/ZZ previews: where the letters go, where the lines
// break, and how many lines the boxes hold with the stand-in face.

#include "tests/support/pixels.h"
#include "tests/support/session.h"
#include "tests/support/typing.h"

#include <QLabel>
#include <QWindow>

using namespace zrkn;
using namespace zrkn::test;

namespace {

// Keys pressed on the window as a user presses them: the application hands
// them to whatever has the focus.
void typeIntoWindow(QWidget* window, const QString& text) {
    // The text must stay within Latin-1, since toLatin1 turns any other character into a null one.
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which fetches its columns
// by the names given there. The tests each open a Session of their own, so text typed in one can't
// reach the next.
class TestTfzzTyping : public QObject {
    Q_OBJECT
private slots:
    void messageBoxTakesLettersWithoutAClick();
    void catalogueTakesLettersOnlyAfterTab();
    void wrapsAtTheBoxNotTheFrame_data();
    void wrapsAtTheBoxNotTheFrame();
    void linesThatFit_data();
    void linesThatFit();
    void typedTextGoneAfterLeaving_data();
    void typedTextGoneAfterLeaving();
};

void TestTfzzTyping::messageBoxTakesLettersWithoutAClick() {
    Session session;
    QWidget* window = session.show("Form08");
    QVERIFY(window);
    // No click and no Tab comes before the typing, so the letters reach the box only if it has the
    // focus from the start. The check asks for "Hello" within the text and leaves open what
    // becomes of the text the box opens with.
    typeIntoWindow(window, QStringLiteral("Hello"));
    QVERIFY2(editBox(window)->text().contains(QStringLiteral("Hello")),
             qPrintable(editBox(window)->text()));
}

void TestTfzzTyping::catalogueTakesLettersOnlyAfterTab() {
    Session session;
    QWidget* window = session.show("Form09");
    QVERIFY(window);
    // Before Tab the focus must lie elsewhere, so these letters leave the opening text as it was.
    // The list of loaded windows must not change either, which shows that the keys set off no move
    // to another window.
    typeIntoWindow(window, QStringLiteral("abc"));
    QCOMPARE(editBox(window)->text(), QStringLiteral("Insert text"));
    QCOMPARE(session.loaded(), QStringList{QStringLiteral("Form09")});
    // A single Tab has to reach the box. A control placed between it and the first focus in the
    // tab order would take "xyz" instead.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    typeIntoWindow(window, QStringLiteral("xyz"));
    QVERIFY2(editBox(window)->text().contains(QStringLiteral("xyz")),
             qPrintable(editBox(window)->text()));
}

void TestTfzzTyping::wrapsAtTheBoxNotTheFrame_data() {
    QTest::addColumn<QString>("window");
    // The last column of the white (or body) area the frame offers right of
    // the box's text.
    QTest::addColumn<int>("frameEdge");
    // Only the window and the last column reach the test. The box edges in the row names are for
    // the reader, as the test takes them from the widget.
    QTest::newRow("message box, box edge x 232, frame body to x 250") << "Form08" << 250;
    QTest::newRow("catalogue, box edge about x 219, interior to x 238") << "Form09" << 238;
}

void TestTfzzTyping::wrapsAtTheBoxNotTheFrame() {
    QFETCH(QString, window);
    QFETCH(int, frameEdge);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    EditBox* box = editBox(w);
    const QFontMetrics metrics(box->font());
    const int room = box->viewport()->width();
    // The box's place in its parent plus the viewport's place in the box gives a column that can
    // be compared with frameEdge.
    const int textLeft = box->x() + box->viewport()->x();

    // Short words up to the box's edge, then one that would still end inside
    // the frame but not inside the box.
    QString line = QStringLiteral("so");
    // The longer line is measured before it is taken, so the line never outgrows the box. If "so"
    // took 16 pixels, each " so" 24 and the room were 200, it would stop at 184, because 208 is
    // too wide.
    while (metrics.horizontalAdvance(line + QStringLiteral(" so")) <= room)
        line += QStringLiteral(" so");
    QString last;
    // Tries one to eleven letters and keeps the shortest word that fits the gap. The end is the
    // column just after the word, so with frameEdge 250 an end of 251 still passes: the last pixel
    // is then in column 250.
    for (QString word = QStringLiteral("m"); word.size() < 12; word += QLatin1Char('m')) {
        const int end = textLeft + metrics.horizontalAdvance(line + ' ' + word);
        if (end > textLeft + room && end <= frameEdge + 1) {
            last = word;
            break;
        }
    }
    // Without such a word, a wrap at the frame could not be told from a wrap at the box, so the
    // test fails here.
    QVERIFY2(!last.isEmpty(), "no word fits between the box's edge and the frame's");
    emptyBox(box);
    typeLines(box, {line + ' ' + last});

    const QTextLayout* layout = box->document()->firstBlock().layout();
    QCOMPARE(layout->lineCount(), 2);
    // The second line must start just after the space. For "so so" that is position 6, the text
    // being 5 long with the space at position 5.
    QCOMPARE(layout->lineAt(1).textStart(), int(line.size()) + 1);

    // On the screen: the word stands on the second line, and nothing is drawn
    // right of the box.
    hideCarets(w);
    const QImage grab = grabClient(w);
    const QImage picture = w->findChild<QLabel*>(QStringLiteral("Image1"))
                               ->pixmap()
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    // QRect's right() is the last column inside the box, so the strip starts one further on. The
    // same coordinates serve both images, which needs the picture to sit unscaled at the window's
    // top left corner.
    for (int y = box->y(); y <= box->geometry().bottom(); ++y)
        for (int x = box->geometry().right() + 1; x <= frameEdge; ++x)
            QVERIFY2(grab.pixel(x, y) == picture.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    const int pitch = metrics.lineSpacing();
    // An untouched strip would also result if the word were not drawn at all, so dark pixels must
    // show one line pitch below the box's top.
    QVERIFY(darkPixels(grab, QRect(textLeft, box->y() + pitch, metrics.horizontalAdvance(last),
                                   pitch)) > 0);
}

void TestTfzzTyping::linesThatFit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("lines");
    QTest::newRow("message box, 33 pixels high: two lines") << "Form08" << 2;
    QTest::newRow("catalogue, 47 pixels high: three lines") << "Form09" << 3;
}

void TestTfzzTyping::linesThatFit() {
    QFETCH(QString, window);
    QFETCH(int, lines);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    EditBox* box = editBox(w);
    if (faceInUse(box) != QStringLiteral("Unifont"))
        QSKIP("the edition face is installed; its own metrics decide the fit");

    emptyBox(box);
    typeLines(box, numberedLines(lines));
    // Every line whole in view, the first still at the top.
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    // The cursor stands in the last line typed. In a viewport 33 rows high, a bottom of 32 is just
    // in view and 33 is cut off.
    QVERIFY2(box->cursorRect().bottom() < box->viewport()->height(),
             qPrintable(QStringLiteral("last line ends on row %1 of %2")
                            .arg(box->cursorRect().bottom())
                            .arg(box->viewport()->height())));

    // One line more scrolls the first out of sight, with no scroll bar.
    typeLines(box, {"", "One more"});
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QVERIFY(box->cursorRect().bottom() < box->viewport()->height());
    QVERIFY(!showsAScrollBar(box));
}

void TestTfzzTyping::typedTextGoneAfterLeaving_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("initial");
    // The opening texts differ in the case of one letter, and the comparison minds it.
    QTest::newRow("message box via Normal Box") << "Form08"
                                                << "Command2"
                                                << "Insert Text";
    QTest::newRow("catalogue via Zarkolog") << "Form09"
                                            << "Command3"
                                            << "Insert text";
}

void TestTfzzTyping::typedTextGoneAfterLeaving() {
    QFETCH(QString, window);
    QFETCH(QString, menuButton);
    QFETCH(QString, initial);
    Session session;
    QWidget* w = session.show(window.toStdString());
    QVERIFY(w);
    emptyBox(editBox(w));
    // The box must differ from its opening text before the window is left, or the last check would
    // pass without a rebuild.
    typeLines(editBox(w), {QStringLiteral("typed before")});
    clickButton(w, QStringLiteral("Command1"));
    Session::settle();
    QWidget* menu = session.window("Form03");
    QVERIFY(menu);
    QVERIFY(waitActive(menu));
    clickButton(menu, menuButton);
    Session::settle();
    // Looked up again by name, because the pointer from before may not outlive the unload.
    QWidget* again = session.window(window.toStdString());
    QVERIFY(again);
    QCOMPARE(editBox(again)->text(), initial);
}

ZRKN_TEST_MAIN(TestTfzzTyping)
#include "test_tfzz_typing.moc"
