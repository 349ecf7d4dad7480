// The built program as a person meets it: on an X desktop with a real window
// manager, driven by the mouse, the keyboard and the window manager's close
// request, and checked by what the screen shows.

#include "tests/e2e/desktop.h"
#include "tests/e2e/expected.h"
#include "tests/e2e/ink.h"
#include "tests/e2e/tour.h"
#include "tests/e2e/xtools.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

using namespace zrkn::e2e;

namespace {

const QString kAbout = QStringLiteral("Form4");
const QString kGameChoice = QStringLiteral("Form00");

// The button that opens the window, in the window before it; none for the
// game-choice window, which opens first.
std::optional<Step> openerOf(const QString& window) {
    if (window == kAbout)
        return Step{kGameChoice, QStringLiteral("About...")};
    const QList<Step> steps = road(kGameChoice, window);
    if (steps.isEmpty())
        return std::nullopt;
    return steps.last();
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
    void commandLineChangesNothing_data();
    void commandLineChangesNothing();
    void showBringsBackAMinimisedWindow();
    void rightClickOpensTheEditMenu();
    void closingTheWindowClosesItsMenu_data();
    void closingTheWindowClosesItsMenu();

private:
    // From a new run: the About window opened, then the road to the window,
    // with the About window open beside it all the way.
    bool reachBesideAbout(const QString& window);
    // A right click into a box of the window, until its menu shows.
    bool openMenu(const QString& window, const QRect& box, int windowsBesides);

    Tour m_tour;
    QTemporaryFile m_styleSheet;
};

void EndToEnd::windowOpensCentredAtItsSize_data() {
    QTest::addColumn<QString>("window");
    for (const ExpectedWindow& window : expectedWindows())
        QTest::newRow(qPrintable(window.words)) << window.name;
}

void EndToEnd::windowOpensCentredAtItsSize() {
    QFETCH(QString, window);
    QString id; // found by its caption
    QRect firstSeen;
    if (const std::optional<Step> opener = openerOf(window)) {
        QVERIFY(m_tour.reach(opener->window));
        m_tour.press(opener->window, opener->button);
        QVERIFY(QTest::qWaitFor(
            [&] {
                id = m_tour.idOf(window);
                return !id.isEmpty() && isViewable(id);
            },
            kPatienceMs));
        firstSeen = frameRect(id);
        QVERIFY(m_tour.pressed(opener->window, opener->button));
    } else {
        QVERIFY(m_tour.reach(window));
        id = m_tour.idOf(window);
    }
    QVERIFY(!id.isEmpty());
    QVERIFY(m_tour.waitActive(window));
    m_tour.steadyClient(window);

    const QRect client = clientRect(id);
    const QRect frame = frameRect(id);
    QCOMPARE(client.size(), expectedWindow(window).client);
    // A window opened from another stands where it first showed: it does not
    // jump once on the screen.
    if (!firstSeen.isNull())
        QCOMPARE(frame, firstSeen);
    // The whole window, frame and title bar included, is centred on the
    // available area to the pixel.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(frame != client, "no frame: the window manager is not managing it");
    QVERIFY2(placedAlong(frame.x(), frame.width(), area.x(), area.width()), "not centred across");
    QVERIFY2(placedAlong(frame.y(), frame.height(), area.y(), area.height()), "not centred down");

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

bool EndToEnd::reachBesideAbout(const QString& window) {
    if (!m_tour.start())
        return false;
    m_tour.press(kGameChoice, QStringLiteral("About..."));
    if (!m_tour.pressed(kGameChoice, QStringLiteral("About...")))
        return false;
    for (const Step& step : road(kGameChoice, window)) {
        // The About window opens centred too, over the middle of the game
        // choice, which comes to the front again as a user clicks its edge.
        activateWindow(m_tour.idOf(step.window));
        if (!m_tour.waitActive(step.window))
            return false;
        m_tour.press(step.window, step.button);
        if (!m_tour.pressed(step.window, step.button, {kAbout}))
            return false;
    }
    return true;
}

void EndToEnd::programGoesOnWhileAboutIsOpen() {
    QFETCH(QString, window);
    QVERIFY(reachBesideAbout(window));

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

    QVERIFY(m_tour.typeIntoBox(window, place, QStringLiteral("WW")));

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

void EndToEnd::commandLineChangesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    // Options that Qt would act on, each with what it would change.
    QVERIFY(m_styleSheet.open());
    m_styleSheet.write("* { background: red; color: yellow; }");
    m_styleSheet.flush();
    QTest::newRow("caption") << QStringList{"-qwindowtitle", "Hacked"};
    QTest::newRow("place") << QStringList{"-geometry", "400x300+10+10"};
    QTest::newRow("mirrored") << QStringList{"-reverse"};
    QTest::newRow("style sheet, read from a file")
        << QStringList{"-stylesheet", m_styleSheet.fileName()};
    QTest::newRow("window class") << QStringList{"-name", "other"};
    QTest::newRow("display") << QStringList{"-display", ":77"};
    QTest::newRow("platform") << QStringList{"-platform", "offscreen"};
}

void EndToEnd::commandLineChangesNothing() {
    QFETCH(QStringList, arguments);
    // The game-choice window as a start without arguments shows it.
    struct Opened {
        QRect place;
        QString windowClass;
        QImage pixels;
    };
    const auto open = [](Tour& tour) -> std::optional<Opened> {
        if (!tour.start() || !tour.waitActive(kGameChoice))
            return std::nullopt;
        const QString id = tour.idOf(kGameChoice);
        Opened opened{clientRect(id), windowClassOf(id), tour.steadyClient(kGameChoice)};
        closeWindow(id);
        if (tour.waitForEnd(kPatienceMs) != 0)
            return std::nullopt;
        return opened;
    };
    static const std::optional<Opened> plain = open(m_tour);
    QVERIFY(plain);

    Tour withOptions(arguments);
    const std::optional<Opened> opened = open(withOptions); // waits for "Select Game"
    QVERIFY(opened);
    QCOMPARE(opened->place, plain->place);
    QCOMPARE(opened->windowClass, plain->windowClass);
    QVERIFY(opened->pixels == plain->pixels);
}

void EndToEnd::showBringsBackAMinimisedWindow() {
    const QString about = QStringLiteral("About...");
    QVERIFY(m_tour.reach(kGameChoice));
    m_tour.press(kGameChoice, about);
    QVERIFY(m_tour.pressed(kGameChoice, about));
    const QString id = m_tour.idOf(kAbout);
    const QRect place = frameRect(id);

    // The window manager draws a minimise button although the window asks
    // for none.
    requestMinimise(id);
    QVERIFY(QTest::qWaitFor([&] { return isMinimised(id); }, kPatienceMs));
    m_tour.press(kGameChoice, about);
    QVERIFY(QTest::qWaitFor([&] { return isViewable(id); }, kPatienceMs));
    QVERIFY(m_tour.waitActive(kAbout));
    // The same window, back where it stood once the window manager's
    // animation is over, and no second one.
    QCOMPARE(m_tour.idOf(kAbout), id);
    QVERIFY(QTest::qWaitFor([&] { return frameRect(id) == place; }, kPatienceMs));
    QVERIFY(m_tour.waitForOpen({kGameChoice, kAbout}));
}

bool EndToEnd::openMenu(const QString& window, const QRect& box, int windowsBesides) {
    rightClickAt(m_tour.onScreen(window, box.center()));
    m_tour.touched();
    const qint64 pid = m_tour.processId();
    return QTest::qWaitFor([&] { return visibleWindowsOf(pid) == windowsBesides + 2; },
                           kPatienceMs);
}

void EndToEnd::rightClickOpensTheEditMenu() {
    const QString window = QStringLiteral("Form06");
    const QRect box = expectedWindow(window).boxes.at(0);
    QVERIFY(m_tour.reach(window));
    QVERIFY(m_tour.waitActive(window));
    clickAt(m_tour.onScreen(window, box.center()));
    m_tour.touched();
    const QImage before = m_tour.steadyClient(window);
    QVERIFY2(inkIn(before, box) >= kTextInk, "the box shows no initial text");
    const qint64 pid = m_tour.processId();
    const auto menuClosed = [&] { return visibleWindowsOf(pid) == 1; };

    // Esc closes the menu and leaves the box as it was; typing goes on there.
    QVERIFY(openMenu(window, box, 0));
    pressKey(QStringLiteral("Escape"));
    QVERIFY(QTest::qWaitFor(menuClosed, kPatienceMs));
    const QImage afterEscape = m_tour.steadyClient(window);
    QVERIFY(changedPixels(before, afterEscape, box, true) < kTextInk);
    QVERIFY(m_tour.waitForOpen({window}));
    typeText(QStringLiteral("WW"));
    QVERIFY(QTest::qWaitFor(
        [&] {
            return changedPixels(afterEscape, m_tour.steadyClient(window), box, true) >= kTextInk;
        },
        kPatienceMs));

    // Its items act on the box: Select All, then Delete, empty it.
    QVERIFY(openMenu(window, box, 0));
    pressKey(QStringLiteral("a"));
    QVERIFY(QTest::qWaitFor(menuClosed, kPatienceMs));
    QVERIFY(openMenu(window, box, 0));
    pressKey(QStringLiteral("d"));
    QVERIFY(QTest::qWaitFor(menuClosed, kPatienceMs));
    QVERIFY(QTest::qWaitFor([&] { return inkIn(m_tour.steadyClient(window), box) < kTextInk; },
                            kPatienceMs));
}

void EndToEnd::closingTheWindowClosesItsMenu_data() {
    QTest::addColumn<bool>("aboutOpen");
    QTest::newRow("the last window") << false;
    QTest::newRow("beside the About window") << true;
}

void EndToEnd::closingTheWindowClosesItsMenu() {
    QFETCH(bool, aboutOpen);
    const QString window = QStringLiteral("Form04");
    if (aboutOpen)
        QVERIFY(reachBesideAbout(window));
    else
        QVERIFY(m_tour.reach(window));
    QVERIFY(m_tour.waitActive(window));
    QVERIFY(openMenu(window, expectedWindow(window).boxes.at(0), aboutOpen ? 1 : 0));

    closeWindow(m_tour.idOf(window));
    if (!aboutOpen) {
        // The menu keeps nothing alive.
        QCOMPARE(m_tour.waitForEnd(kPatienceMs), 0);
        return;
    }
    const qint64 pid = m_tour.processId();
    QVERIFY(QTest::qWaitFor([&] { return visibleWindowsOf(pid) == 1; }, kPatienceMs));
    QVERIFY(m_tour.waitForOpen({kAbout}));
    QVERIFY(m_tour.running());
}

int main(int argc, char** argv) {
    return runOnDesktop(argc, argv, [&] {
        EndToEnd test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_end_to_end.moc"
