#pragma once

// What the offscreen tests share: a runtime over the real project whose end of
// the process is recorded rather than carried out, and ways to look at and
// press what a user sees.

#include "shell/application.h"
#include "shell/registry.h"
#include "shell/runtime.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

namespace zrkn::test {

class Session {
public:
    explicit Session(Project project = zrkn::project());
    ~Session();

    Runtime& runtime() { return *m_runtime; }
    // Whether the runtime has ended the process.
    bool ended() const { return m_ended; }

    // Shows a window as a navigation would, and waits until it is active.
    QWidget* show(std::string_view window);
    // The loaded window of that name, or null.
    QWidget* window(std::string_view window) const;
    // The names of the loaded windows, in registry order.
    QStringList loaded() const;

    // Lets queued work run: deferred deletes, the end-of-process check.
    static void settle();

private:
    Project m_project;
    std::unique_ptr<Runtime> m_runtime;
    bool m_ended = false;
};

// A control of a loaded window by name ("Command1", "Text1(0)").
QWidget* control(QWidget* window, const QString& name);

// What the window's client area shows, one image pixel to one pixel.
QImage grabClient(QWidget* window);

// The caret hidden, so that a grab shows only text and background.
void hideCarets(QWidget* window);

// A left click in the middle of a push button, as a user makes it.
void clickButton(QWidget* window, const QString& name);

// Waits until the window is the active one; fails the test otherwise.
bool waitActive(QWidget* window);

// The widget that has the keyboard focus, by name, or an empty string.
QString focusName();

} // namespace zrkn::test

// A test main that prepares the application as the program does.
#define ZRKN_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        zrkn::prepareApplication();                                                                \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
