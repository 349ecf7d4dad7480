// A seeded random walk through every window, doing what a person can do:
// clicking buttons, pressing keys, typing, closing, moving windows, double
// clicks, and events that reach a window just unloaded. After every step the
// windows loaded are the ones the navigation rule allows, each window that
// opened is fresh, and the program has ended exactly when no window is left.
// Every other round runs with a fault injected: the J/N/N catalogue preview's
// picture is missing, so "Zarkolog" in the J/N/N menu fails its Show; that
// step must tell the user and leave the menu loaded.
// A failing walk prints its seed; ZRKN_WALK_SEED=<n> replays it.

#include "shell/editbox.h"
#include "shell/formwindow.h"
#include "shell/names.h"
#include "shell/windows.h"
#include "tests/support/session.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <map>
#include <random>
#include <set>
#include <vector>

using namespace zrkn;
using namespace zrkn::test;

class TestRandomWalk : public QObject {
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void lateCloseOfAWindowBuiltAgain();
};

namespace {

constexpr int kSteps = 3000;

// The control that has the focus when each window opens; none in the About
// window, whose labels take no focus.
const std::map<QString, QString>& firstFocus() {
    static const std::map<QString, QString> table{
        {"Form00", "Command1"}, {"Form01", "Command1"}, {"Form02", "Command1"},
        {"Form03", "Command1"}, {"Form4", ""},          {"Form04", "Command1"},
        {"Form05", "Text1"},    {"Form06", "Command1"}, {"Form07", "Command1"},
        {"Form08", "Text1"},    {"Form09", "Command1"},
    };
    return table;
}

const WindowDef& definitionOf(const QString& name) {
    return windowDefinition(name.toStdString());
}

// The window that a button's Click shows.
QString targetOf(const QString& window, const QString& button) {
    for (const ControlDef& c : definitionOf(window).controls)
        if (c.click && controlName(c) == button)
            return toQString(c.click->target);
    return {};
}

// The real project but for one window whose picture is not there.
Project projectWithFault() {
    static const std::vector<ControlDef> controls = [] {
        std::vector<ControlDef> list(windows::form07.controls.begin(),
                                     windows::form07.controls.end());
        for (ControlDef& c : list)
            if (c.kind == ControlKind::Image)
                c.picture = ":/zrkn/pictures/not-there.jpg";
        return list;
    }();
    static const WindowDef broken = [] {
        WindowDef def = windows::form07;
        def.controls = controls;
        return def;
    }();
    static const std::array<WindowEntry, kWindowCount> entries = [] {
        std::array<WindowEntry, kWindowCount> list = windowRegistry();
        list[std::size_t(WindowId::Form07)].definition = &broken;
        return list;
    }();
    Project faulty = zrkn::project();
    faulty.windows = entries;
    return faulty;
}

class Walk {
public:
    explicit Walk(unsigned seed) : m_rng(seed) { newRound(); }

    int step() const { return m_step; }
    std::size_t windowsOpened() const { return m_opened.size(); }
    int faultsMet() const { return m_faults; }
    int rounds() const { return m_rounds; }

    void run(int steps) {
        for (m_step = 0; m_step < steps; ++m_step) {
            act();
            if (QTest::currentTestFailed())
                return;
            Session::settle();
            check();
            if (QTest::currentTestFailed())
                return;
            if (m_session->ended())
                newRound();
        }
    }

    // Every widget alive belongs to a loaded window, and none once the
    // session is gone.
    void checkNoWidgetOutlivesItsWindow() {
        Session::settle();
        qsizetype expected = 0;
        for (const auto& [name, window] : loaded())
            expected += 1 + window->findChildren<QWidget*>().size();
        QCOMPARE(QApplication::allWidgets().size(), expected);
        m_session.reset();
        Session::settle();
        QCOMPARE(QApplication::allWidgets().size(), 0);
    }

private:
    std::size_t pick(std::size_t n) { return m_rng() % n; }
    bool chance(int percent) { return int(pick(100)) < percent; }

    std::vector<std::pair<QString, QWidget*>> loaded() const {
        std::vector<std::pair<QString, QWidget*>> windows;
        for (const QString& name : m_session->loaded())
            windows.emplace_back(name, m_session->window(name.toStdString()));
        return windows;
    }

    QWidget* anyWindow() {
        auto windows = loaded();
        return windows.empty() ? nullptr : windows[pick(windows.size())].second;
    }

    template <typename T> T* anyChild(QWidget* window) {
        auto children = window->findChildren<T*>();
        return children.empty() ? nullptr : children[pick(children.size())];
    }

    // A button of the window that leads to target, or null.
    QPushButton* buttonTo(QWidget* window, const QString& target) {
        for (const ControlDef& c : definitionOf(window->objectName()).controls)
            if (c.click && toQString(c.click->target) == target)
                return qobject_cast<QPushButton*>(control(window, controlName(c)));
        return nullptr;
    }

    void newRound() {
        m_session.reset();
        ++m_rounds;
        m_faulty = m_rounds % 2 == 0;
        m_session = std::make_unique<Session>(m_faulty ? projectWithFault() : zrkn::project());
        QCOMPARE(m_session->runtime().start(), Failure::None);
        QVERIFY(waitActive(m_session->window("Form00")));
        check();
    }

    void act() {
        QWidget* window = anyWindow();
        QVERIFY(window);
        switch (pick(9)) {
        case 0:
            if (QPushButton* button = anyChild<QPushButton>(window))
                QTest::mouseClick(button, Qt::LeftButton);
            break;
        case 1:
            keyOnFocus(window, chance(50) ? Qt::Key_Space : Qt::Key_Return);
            break;
        case 2:
            keyOnFocus(window, chance(75) ? Qt::Key_Tab : Qt::Key_Backtab);
            break;
        case 3:
            type(window);
            break;
        case 4:
            window->windowHandle()->close();
            break;
        case 5:
            aboutAgain();
            break;
        case 6:
            if (QPushButton* button = anyChild<QPushButton>(window))
                QTest::mouseDClick(button, Qt::LeftButton);
            break;
        case 7:
            eventsAfterUnload(window);
            break;
        case 8:
            window->move(int(pick(400)), int(pick(300)));
            break;
        }
    }

    void keyOnFocus(QWidget* window, Qt::Key key) {
        window->activateWindow();
        QVERIFY(waitActive(window));
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, key);
    }

    void type(QWidget* window) {
        EditBox* box = anyChild<EditBox>(window);
        if (!box)
            return;
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        static const QString letters = QStringLiteral("abc XYZ.,!");
        QString text;
        for (std::size_t i = pick(12); i > 0; --i)
            text += letters[qsizetype(pick(std::size_t(letters.size())))];
        QTest::keyClicks(box, text);
        if (chance(30))
            QTest::keyClick(box, Qt::Key_Return);
        if (chance(20))
            QTest::keyClick(box, Qt::Key_Backspace);
    }

    // "About..." again and again: one About window, kept where it stands.
    void aboutAgain() {
        QWidget* choice = m_session->window("Form00");
        if (!choice)
            return;
        QTest::mouseClick(control(choice, "Command4"), Qt::LeftButton);
        QPointer<QWidget> about = m_session->window("Form4");
        QVERIFY(about);
        const QPoint place = about->pos();
        for (std::size_t i = 1 + pick(3); i > 0; --i) {
            QTest::mouseClick(control(choice, "Command4"), Qt::LeftButton);
            Session::settle();
            QCOMPARE(m_session->window("Form4"), about.data());
            QCOMPARE(about->pos(), place);
        }
    }

    // A navigation, sometimes straight back again, and then clicks, keys,
    // typing and a close arriving for the window it unloaded: they change
    // nothing.
    void eventsAfterUnload(QWidget* window) {
        QPushButton* button = anyChild<QPushButton>(window);
        if (!button)
            return;
        const QString own = window->objectName();
        const QString target = targetOf(own, button->objectName());
        QPointer<QWidget> gone = window;
        QWidget* focus = window->focusWidget();
        QTest::mouseClick(button, Qt::LeftButton);
        if (m_session->window(own.toStdString()) == window)
            return; // "About...": nothing unloaded
        if (chance(50))
            if (QWidget* opened = m_session->window(target.toStdString()))
                if (QPushButton* back = buttonTo(opened, own))
                    QTest::mouseClick(back, Qt::LeftButton);

        const auto before = loaded();
        QVERIFY(gone);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(focus ? focus : gone.data(), Qt::Key_Space);
        if (EditBox* box = gone->findChild<EditBox*>())
            QTest::keyClicks(box, QStringLiteral("late"));
        gone->windowHandle()->close();
        QCOMPARE(loaded(), before);
    }

    void check() {
        const auto windows = loaded();
        const QString where = QStringLiteral("step %1").arg(m_step);
        checkFault(where);

        int besidesAbout = 0;
        for (const auto& [name, window] : windows)
            besidesAbout += name != "Form4";
        QVERIFY2(besidesAbout <= 1, qPrintable(where));
        QVERIFY2(m_session->ended() == windows.empty(), qPrintable(where));

        std::map<QString, int> kinds;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FormWindow*>(w))
                ++kinds[w->objectName()];
        QVERIFY2(kinds.size() == windows.size(), qPrintable(where));

        for (const auto& [name, window] : windows) {
            const QString which = where + " " + name;
            QVERIFY2(window->isVisible(), qPrintable(which));
            QVERIFY2(kinds[name] == 1, qPrintable(which));
            QPointer<QWidget>& last = m_last[name];
            if (last != window) {
                checkFresh(name, window, which);
                m_opened.insert(name);
            }
            last = window;
        }
        // The windows no longer loaded are gone with their controls.
        for (const auto& [name, last] : m_last)
            if (!m_session->window(name.toStdString()))
                QVERIFY2(last.isNull(), qPrintable(where + " " + name));
    }

    // After a step that met the injected fault: the message names the window
    // that failed, and the menu whose button was pressed is still loaded.
    void checkFault(const QString& where) {
        QList<QMessageBox*> messages;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                messages << box;
        if (messages.isEmpty())
            return;
        QVERIFY2(m_faulty, qPrintable(where));
        for (QMessageBox* box : messages) {
            QVERIFY2(box->text().contains("Form07"), qPrintable(where + " " + box->text()));
            delete box;
        }
        QVERIFY2(m_session->window("Form02"), qPrintable(where));
        QVERIFY2(!m_session->window("Form07"), qPrintable(where));
        ++m_faults;
    }

    void checkFresh(const QString& name, QWidget* window, const QString& which) {
        const QPoint centre = window->screen()->availableGeometry().center();
        const QPoint offset = window->geometry().center() - centre;
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, qPrintable(which));
        QWidget* focus = window->focusWidget();
        QCOMPARE(focus ? focus->objectName() : QString(), firstFocus().at(name));
        for (const ControlDef& c : definitionOf(name).controls)
            if (c.kind == ControlKind::TextBox) {
                auto* box = qobject_cast<EditBox*>(control(window, controlName(c)));
                QVERIFY2(box, qPrintable(which));
                QCOMPARE(box->text(), toQString(c.caption));
            }
    }

    std::mt19937 m_rng;
    std::unique_ptr<Session> m_session;
    std::map<QString, QPointer<QWidget>> m_last;
    std::set<QString> m_opened;
    int m_step = 0;
    int m_rounds = 0;
    int m_faults = 0;
    bool m_faulty = false;
};

} // namespace

void TestRandomWalk::walk_data() {
    QTest::addColumn<unsigned>("seed");
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("ZRKN_WALK_SEED").toUInt(&ok);
    if (ok) {
        QTest::newRow("seed from ZRKN_WALK_SEED") << seed;
        return;
    }
    QTest::newRow("first walk") << 1u;
    QTest::newRow("second walk") << 20240607u;
}

void TestRandomWalk::walk() {
    QFETCH(unsigned, seed);
    Walk walk(seed);
    struct Reporter {
        const Walk& walk;
        unsigned seed;
        ~Reporter() {
            if (QTest::currentTestFailed())
                qWarning("random walk failed at step %d of round %d; replay with "
                         "ZRKN_WALK_SEED=%u",
                         walk.step(), walk.rounds(), seed);
        }
    } reporter{walk, seed};
    walk.run(kSteps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(walk.windowsOpened(), kWindowCount);
    QVERIFY(walk.faultsMet() > 0);
    walk.checkNoWidgetOutlivesItsWindow();
}

// "J/N/N" and at once "<" build the game-choice window again; a close that
// then reaches the first game-choice window, already unloaded, must not take
// the new one with it.
void TestRandomWalk::lateCloseOfAWindowBuiltAgain() {
    Session session;
    QCOMPARE(session.runtime().start(), Failure::None);
    QPointer<QWidget> first = session.window("Form00");
    QTest::mouseClick(control(first, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control(session.window("Form02"), "Command1"), Qt::LeftButton);
    QWidget* again = session.window("Form00");
    QVERIFY(first && again && again != first);

    first->windowHandle()->close();
    Session::settle();
    QCOMPARE(session.loaded(), QStringList{"Form00"});
    QCOMPARE(session.window("Form00"), again);
    QVERIFY(again->isVisible());
    QVERIFY(!session.ended());
}

ZRKN_TEST_MAIN(TestRandomWalk)
#include "test_random_walk.moc"
