// The title-bar close box unloads its own window only; the program ends when
// the last loaded window goes.

#include "tests/support/session.h"

#include <QWindow>

using namespace zrkn;

namespace {

// The window system's close request, as the title-bar button sends it.
void pressCloseBox(QWidget* window) {
    // A null window, as show() gives on failure, is caught here before its handle is asked for.
    // The return leaves this helper only, so the caller's next lines still run.
    QVERIFY(window && window->windowHandle());
    window->windowHandle()->close();
    // Whatever the close queued runs now, so callers can check loaded() and ended() straight away.
    test::Session::settle();
}

} // namespace

class TestCloseBox : public QObject {
    Q_OBJECT
private slots:
    void closingTheLastWindowEndsTheProgram_data();
    void closingTheLastWindowEndsTheProgram();
    void aboutWindowKeepsTheProgramRunning_data();
    void aboutWindowKeepsTheProgramRunning();
    void closingAboutChangesNothingElse();
};

void TestCloseBox::closingTheLastWindowEndsTheProgram_data() {
    QTest::addColumn<QString>("window");
    // "Form4" and "Form04" are two different windows, so each needs its row.
    for (const char* name : {"Form00", "Form01", "Form02", "Form03", "Form4", "Form04", "Form05",
                             "Form06", "Form07", "Form08", "Form09"})
        QTest::newRow(name) << name;
}

void TestCloseBox::closingTheLastWindowEndsTheProgram() {
    QFETCH(QString, window);
    test::Session session;
    pressCloseBox(session.show(window.toStdString()));
    QVERIFY(session.loaded().isEmpty());
    QVERIFY(session.ended());
}

void TestCloseBox::aboutWindowKeepsTheProgramRunning_data() {
    QTest::addColumn<QString>("other");
    QTest::newRow("game-choice window") << "Form00";
    QTest::newRow("an edition menu") << "Form02";
    QTest::newRow("a preview") << "Form05";
}

void TestCloseBox::aboutWindowKeepsTheProgramRunning() {
    QFETCH(QString, other);
    test::Session session;
    // Loaded first, so that it is the window left when the other closes; the pointer is used again
    // for the second close.
    QWidget* about = session.show("Form4");
    pressCloseBox(session.show(other.toStdString()));
    QCOMPARE(session.loaded(), QStringList{"Form4"});
    QVERIFY(!session.ended());
    pressCloseBox(about);
    QVERIFY(session.ended());
}

void TestCloseBox::closingAboutChangesNothingElse() {
    test::Session session;
    QWidget* choice = session.show("Form00");
    // Opens Form4 through the button's own handler, which leaves Form00 loaded beside it.
    test::clickButton(choice, "Command4");
    QTest::keyClick(choice, Qt::Key_Tab); // focus moves to "TF/ZZ"
    pressCloseBox(session.window("Form4"));
    QCOMPARE(session.loaded(), QStringList{"Form00"});
    // The pointer is compared too, since a Form00 unloaded and made anew would pass the name
    // check.
    QCOMPARE(session.window("Form00"), choice);
    QVERIFY(choice->isVisible());
    QVERIFY(!session.ended());
}

ZRKN_TEST_MAIN(TestCloseBox)
#include "test_close_box.moc"
