// A Show that fails raises the run-time error: the handler stops, the user
// is told, the own window stays loaded and the program goes on.

#include "tests/support/session.h"

#include <QMessageBox>

using namespace zrkn;

namespace {

constexpr ControlDef kMenuControls[] = {
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = 0,
     .top = 0,
     .width = 975,
     .height = 375,
     .caption = "Broken",
     .tabIndex = 0,
     .click = ClickBinding{.target = "Missing"}},
    {.kind = ControlKind::CommandButton,
     .name = "Command2",
     .left = 0,
     .top = 450,
     .width = 975,
     .height = 375,
     .caption = "Fine",
     .tabIndex = 1,
     .click = ClickBinding{.target = "Other"}},
};

constexpr WindowDef kMenu{.name = "Menu",
                          .caption = "Menu",
                          .clientWidth = 1500,
                          .clientHeight = 900,
                          .controls = kMenuControls};
constexpr WindowDef kOther{
    .name = "Other", .caption = "Other", .clientWidth = 1500, .clientHeight = 900};

constexpr WindowEntry kWindows[] = {
    {"Menu", &kMenu},
    {"Missing", nullptr}, // a window with no definition to load from
    {"Other", &kOther},
};

Project brokenProject() {
    return Project{.windows = kWindows, .startup = "Menu", .click = zrkn::project().click};
}

} // namespace

class TestRuntimeError : public QObject {
    Q_OBJECT
private slots:
    void failingShowKeepsOwnWindowAndTellsTheUser();
};

void TestRuntimeError::failingShowKeepsOwnWindowAndTellsTheUser() {
    test::Session session(brokenProject());
    QWidget* menu = session.show("Menu");
    QSignalSpy shown(&session.runtime(), &Runtime::runtimeErrorShown);

    test::clickButton(menu, "Command1");
    // The message comes once the handler has ended, not in its middle.
    QCOMPARE(shown.count(), 0);
    QVERIFY(shown.wait(1000));
    QVERIFY(shown.first().first().toString().contains("Missing"));
    QVERIFY(shown.first().first().toString().contains("Show"));
    test::Session::settle();

    QCOMPARE(session.loaded(), QStringList{"Menu"});
    QVERIFY(menu->isVisible());
    QVERIFY(!session.ended());
    bool messageUp = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        messageUp = messageUp || (qobject_cast<QMessageBox*>(w) && w->isVisible());
    QVERIFY(messageUp);

    // The program goes on: the other button still navigates.
    test::clickButton(menu, "Command2");
    test::Session::settle();
    QCOMPARE(session.loaded(), QStringList{"Other"});
}

ZRKN_TEST_MAIN(TestRuntimeError)
#include "test_runtime_error.moc"
