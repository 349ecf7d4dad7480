// A window that cannot be shown: its picture is missing, or is no JPEG that
// can be decoded. The button's handler stops with the run-time error message,
// its own window stays loaded and usable, and the program goes on.

#include "shell/formwindow.h"
#include "tests/support/session.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <vector>

using namespace zrkn;
using namespace zrkn::test;

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void failedShowKeepsTheOwnWindow_data();
    void failedShowKeepsTheOwnWindow();
};

namespace {

constexpr std::string_view kMissing = ":/zrkn/pictures/not-there.jpg";
constexpr std::string_view kNotAJpeg = ":/test/not-a-picture.jpg";

// The program's project with every picture view of one window pointing at
// another picture.
class BrokenProject {
public:
    BrokenProject(WindowId id, std::string_view picture) : m_windows(windowRegistry()) {
        const WindowDef& original = *m_windows[std::size_t(id)].definition;
        m_controls.assign(original.controls.begin(), original.controls.end());
        for (ControlDef& c : m_controls)
            if (c.kind == ControlKind::Image)
                c.picture = picture;
        m_broken = original;
        m_broken.controls = m_controls;
        m_windows[std::size_t(id)].definition = &m_broken;
    }
    BrokenProject(const BrokenProject&) = delete;

    Project project() const {
        Project p = zrkn::project();
        p.windows = m_windows;
        return p;
    }

private:
    std::array<WindowEntry, kWindowCount> m_windows;
    std::vector<ControlDef> m_controls;
    WindowDef m_broken;
};

QList<QMessageBox*> messagesOnScreen() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

int formWindowsNamed(const QString& name) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<FormWindow*>(w) && w->objectName() == name;
    return count;
}

} // namespace

void TestFaults::failedShowKeepsTheOwnWindow_data() {
    QTest::addColumn<WindowId>("broken");
    QTest::addColumn<QString>("brokenName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("toBroken");
    QTest::addColumn<QString>("toSibling");
    QTest::addColumn<QString>("sibling");

    QTest::newRow("Q/K message box, picture missing")
        << WindowId::Form04 << "Form04" << QString::fromUtf8(kMissing) << Failure::PictureMissing
        << "Form01"
        << "Command2"
        << "Command1"
        << "Form05";
    QTest::newRow("J/N/N catalogue, picture not a JPEG")
        << WindowId::Form07 << "Form07" << QString::fromUtf8(kNotAJpeg)
        << Failure::PictureUndecodable << "Form02"
        << "Command3"
        << "Command2"
        << "Form06";
    QTest::newRow("TF/ZZ message box, picture not a JPEG")
        << WindowId::Form08 << "Form08" << QString::fromUtf8(kNotAJpeg)
        << Failure::PictureUndecodable << "Form03"
        << "Command2"
        << "Command3"
        << "Form09";
}

void TestFaults::failedShowKeepsTheOwnWindow() {
    QFETCH(WindowId, broken);
    QFETCH(QString, brokenName);
    QFETCH(QString, picture);
    QFETCH(Failure, failure);
    QFETCH(QString, menu);
    QFETCH(QString, toBroken);
    QFETCH(QString, toSibling);
    QFETCH(QString, sibling);

    const QByteArray pictureUtf8 = picture.toUtf8();
    BrokenProject project(broken, std::string_view(pictureUtf8.constData(), pictureUtf8.size()));
    Session session(project.project());
    QSignalSpy errors(&session.runtime(), &Runtime::runtimeErrorShown);
    QPointer<QWidget> own = session.show(menu.toStdString());
    QVERIFY(own);

    clickButton(own, toBroken);
    Session::settle();
    const QString message =
        messageOf(RuntimeError{failure, brokenName.toStdString(), Operation::Show});
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), message);
    const auto boxes = messagesOnScreen();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front()->text(), message);

    // The handler stopped before its unload: the menu is the one loaded
    // window, the same one, and nothing of the broken window is left.
    QCOMPARE(session.loaded(), QStringList{menu});
    QCOMPARE(session.window(menu.toStdString()), own.data());
    QVERIFY(own->isVisible());
    QCOMPARE(formWindowsNamed(brokenName), 0);
    QVERIFY(!session.ended());

    // The user dismisses the message and goes on in the menu.
    QTest::mouseClick(boxes.front()->button(QMessageBox::Ok), Qt::LeftButton);
    Session::settle();
    QVERIFY(messagesOnScreen().isEmpty());
    own->activateWindow();
    QVERIFY(waitActive(own));
    const QString before = focusName();
    QTest::keyClick(own, Qt::Key_Tab);
    QVERIFY(focusName() != before);

    // Later navigation works, and the broken window fails again the same way.
    clickButton(own, toSibling);
    Session::settle();
    QCOMPARE(session.loaded(), QStringList{sibling});
    clickButton(session.window(sibling.toStdString()), "Command1");
    Session::settle();
    QCOMPARE(session.loaded(), QStringList{menu});
    clickButton(session.window(menu.toStdString()), toBroken);
    Session::settle();
    QCOMPARE(errors.count(), 2);
    QCOMPARE(session.loaded(), QStringList{menu});
    QVERIFY(!session.ended());
}

ZRKN_TEST_MAIN(TestFaults)
#include "test_faults.moc"
