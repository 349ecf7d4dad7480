// The built program as a person meets it: on an X desktop with a real window
// manager, driven by the mouse, the keyboard and the window manager's close
// request, and checked by what the screen shows.

#include "tests/e2e/desktop.h"
#include "tests/e2e/expected.h"
#include "tests/e2e/tour.h"
#include "tests/e2e/xtools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace zrkn::e2e;

namespace {

const QString kAbout = QStringLiteral("Form4");
const QString kGameChoice = QStringLiteral("Form00");

// More pixels than a caret, blinking or moving, ever changes: a change this
// large in a box is text.
constexpr int kTextInk = 40;

int changedPixels(const QImage& before, const QImage& after, const QRect& box, bool inside) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (box.contains(x, y) == inside && before.pixel(x, y) != after.pixel(x, y))
                ++changed;
    return changed;
}

} // namespace

class EndToEnd : public QObject {
    Q_OBJECT

private slots:
    void windowOpensCentredAtItsSize_data();
    void windowOpensCentredAtItsSize();
    void clickOnButtonFollowsItsBinding_data();
    void clickOnButtonFollowsItsBinding();
    void keyOnFirstFocusPressesIt_data();
    void keyOnFirstFocusPressesIt();
    void closeBoxOfLastWindowEndsProgram_data();
    void closeBoxOfLastWindowEndsProgram();
    void programGoesOnWhileAboutIsOpen_data();
    void programGoesOnWhileAboutIsOpen();
    void typedTextShowsInTheBox_data();
    void typedTextShowsInTheBox();

private:
    Tour m_tour;
};

void EndToEnd::windowOpensCentredAtItsSize_data() {
    QTest::addColumn<QString>("window");
    for (const ExpectedWindow& window : expectedWindows())
        QTest::newRow(qPrintable(window.words)) << window.name;
}

void EndToEnd::windowOpensCentredAtItsSize() {
    QFETCH(QString, window);
    if (window == kAbout) {
        QVERIFY(m_tour.reach(kGameChoice));
        m_tour.press(kGameChoice, QStringLiteral("About..."));
        QVERIFY(m_tour.pressed(kGameChoice, QStringLiteral("About...")));
    } else {
        QVERIFY(m_tour.reach(window));
    }
    const QString id = m_tour.idOf(window); // found by its caption
    QVERIFY(!id.isEmpty());

    const QRect client = clientRect(id);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(client.size(), expectedWindow(window).client);
    // Centred to the pixel; an odd leftover leaves half a pixel either way.
    QVERIFY2(qAbs(2 * client.x() + client.width() - screen.width()) <= 1, "not centred across");
    QVERIFY2(qAbs(2 * client.y() + client.height() - screen.height()) <= 1, "not centred down");

    const QStringList actions = allowedActions(id);
    QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE"), qPrintable(actions.join(' ')));
    for (const char* refused :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(refused), refused);

    // Requests to maximise it and for another size are refused. The move
    // asked for after them is granted, and shows that the window manager has
    // dealt with all three.
    const QPoint moved = client.topLeft() + QPoint(30, 20);
    requestMaximise(id);
    requestGeometry(id, client.size() + QSize(60, 40), moved);
    m_tour.touched();
    QVERIFY(
        QTest::qWaitFor([&] { return clientRect(id).topLeft() != client.topLeft(); }, kPatienceMs));
    QCOMPARE(clientRect(id).size(), client.size());
}

void EndToEnd::clickOnButtonFollowsItsBinding_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    // In the order of one walk through every window, so that each row starts
    // where the one before ended.
    const QList<Step> walk = walkThroughEveryWindow();
    for (const Step& step : walk)
        QTest::newRow(qPrintable(expectedWindow(step.window).words + ": " + step.button))
            << step.window << step.button;
}

void EndToEnd::clickOnButtonFollowsItsBinding() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QVERIFY(m_tour.reach(window));
    m_tour.press(window, button);
    QVERIFY(m_tour.pressed(window, button));
}

void EndToEnd::keyOnFirstFocusPressesIt_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key");
    for (const ExpectedWindow& window : expectedWindows())
        if (!window.firstFocus.isEmpty())
            for (const char* key : {"Return", "space"})
                QTest::newRow(qPrintable(window.words + ": " + key)) << window.name << key;
}

void EndToEnd::keyOnFirstFocusPressesIt() {
    QFETCH(QString, window);
    QFETCH(QString, key);
    QVERIFY(m_tour.reach(window));
    QVERIFY(m_tour.waitActive(window));
    pressKey(key);
    QVERIFY(m_tour.pressed(window, expectedWindow(window).firstFocus));
}

void EndToEnd::closeBoxOfLastWindowEndsProgram_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("game choice") << "Form00";
    QTest::newRow("edition menu") << "Form01";
    QTest::newRow("message-box preview") << "Form06";
    QTest::newRow("catalogue preview") << "Form09";
}

void EndToEnd::closeBoxOfLastWindowEndsProgram() {
    QFETCH(QString, window);
    QVERIFY(m_tour.reach(window));
    closeWindow(m_tour.idOf(window));
    QCOMPARE(m_tour.waitForEnd(kPatienceMs), 0);
}

void EndToEnd::programGoesOnWhileAboutIsOpen_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("game choice closed") << "Form00";
    QTest::newRow("edition menu closed") << "Form03";
}

void EndToEnd::programGoesOnWhileAboutIsOpen() {
    QFETCH(QString, window);
    QVERIFY(m_tour.start());
    m_tour.press(kGameChoice, QStringLiteral("About..."));
    QVERIFY(m_tour.pressed(kGameChoice, QStringLiteral("About...")));
    for (const Step& step : road(kGameChoice, window)) {
        // The About window opens centred too, over the middle of the game
        // choice, which comes to the front again as a user clicks its edge.
        activateWindow(m_tour.idOf(step.window));
        QVERIFY(m_tour.waitActive(step.window));
        m_tour.press(step.window, step.button);
        QVERIFY(m_tour.pressed(step.window, step.button, {kAbout}));
    }

    closeWindow(m_tour.idOf(window));
    QVERIFY(m_tour.waitForOpen({kAbout}));
    // The window is gone; the program, given a moment to end, runs on.
    QCOMPARE(m_tour.waitForEnd(500), -1);
    QVERIFY(m_tour.running());

    closeWindow(m_tour.idOf(kAbout));
    QCOMPARE(m_tour.waitForEnd(kPatienceMs), 0);
}

void EndToEnd::typedTextShowsInTheBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("box");
    QTest::newRow("Q/K message box, message frame") << "Form04" << 0;
    QTest::newRow("Q/K message box, choice frame") << "Form04" << 1;
    for (const char* window : {"Form05", "Form06", "Form07", "Form08", "Form09"})
        QTest::newRow(qPrintable(expectedWindow(window).words)) << QString(window) << 0;
}

void EndToEnd::typedTextShowsInTheBox() {
    QFETCH(QString, window);
    QFETCH(int, box);
    const QRect place = expectedWindow(window).boxes.at(box);
    QVERIFY(m_tour.reach(window));
    QVERIFY(m_tour.waitActive(window));

    // A click into the box and a first word: once the word shows, whatever
    // the click changed (the focus leaving a button) shows too.
    const QImage opened = m_tour.steadyClient(window);
    clickAt(m_tour.onScreen(window, place.center()));
    m_tour.touched();
    typeText(QStringLiteral("WW"));
    QVERIFY(QTest::qWaitFor(
        [&] { return changedPixels(opened, m_tour.steadyClient(window), place, true) >= kTextInk; },
        kPatienceMs));

    const QImage before = m_tour.steadyClient(window);
    typeText(QStringLiteral("Wm Wm Wm"));
    QImage after;
    QVERIFY(QTest::qWaitFor(
        [&] {
            after = m_tour.steadyClient(window);
            return changedPixels(before, after, place, true) >= kTextInk;
        },
        kPatienceMs));
    QCOMPARE(changedPixels(before, after, place, false), 0);
}

int main(int argc, char** argv) {
    return runOnDesktop(argc, argv, [&] {
        EndToEnd test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_end_to_end.moc"
