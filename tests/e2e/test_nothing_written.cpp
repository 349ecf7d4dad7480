// The program reads no settings and writes nothing. Run on the desktop with
// an empty home and empty XDG folders, taken through every window, typed into
// and closed as a user closes it, it leaves them as empty as it found them.

#include "tests/e2e/desktop.h"
#include "tests/e2e/expected.h"
#include "tests/e2e/tour.h"
#include "tests/e2e/xtools.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace zrkn::e2e;

namespace {

const QString kAbout = QStringLiteral("Form4");
const QString kGameChoice = QStringLiteral("Form00");

// The folders the program is given, each named after what it stands for.
const QStringList kFolders{"home", "config", "data", "cache", "state", "runtime"};

// Every file and folder under the given folders of root, from root on.
QStringList entriesUnder(const QDir& root, const QStringList& folders) {
    QStringList entries;
    for (const QString& folder : folders) {
        QDirIterator it(root.filePath(folder),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = root.relativeFilePath(it.next());
            // fontconfig keeps its own cache there; that is the platform's, not
            // ours. The slash added lets its folder pass as well as its files.
            if (!(entry + QLatin1Char('/')).contains(QLatin1String("/fontconfig/")))
                entries << entry;
        }
    }
    entries.sort();
    return entries;
}

} // namespace

class NothingWritten : public QObject {
    Q_OBJECT

private slots:
    void leavesHomeAndXdgFoldersEmpty();
};

void NothingWritten::leavesHomeAndXdgFoldersEmpty() {
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QDir root(temporary.path());
    for (const QString& folder : kFolders)
        QVERIFY(root.mkpath(folder));
    // The runtime folder is the user's alone, as the XDG rules ask; Qt warns
    // about any other.
    QVERIFY(QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner |
                                                                QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner));

    // The rest is the desktop's: its display and its D-Bus address.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", root.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    environment.insert("XDG_CACHE_HOME", root.filePath("cache"));
    environment.insert("XDG_STATE_HOME", root.filePath("state"));
    environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    Tour tour({}, environment, root.filePath("home"));

    QVERIFY(tour.start()); // once the game choice is on the screen
    for (const Step& step : walkThroughEveryWindow()) {
        const QString where = expectedWindow(step.window).words + ": " + step.button;
        tour.press(step.window, step.button);
        QVERIFY2(tour.pressed(step.window, step.button), qPrintable(where));
        const ExpectedButton& button = expectedButton(step.window, step.button);
        if (!button.unloadsOwn) {
            // About opens over the middle of its window; its close box shuts
            // it before the walk goes on.
            closeWindow(tour.idOf(button.target));
            QVERIFY2(tour.waitForOpen({step.window}), qPrintable(where));
        } else if (!expectedWindow(button.target).boxes.isEmpty()) {
            QVERIFY2(tour.waitActive(button.target), qPrintable(where));
            QVERIFY2(tour.typeIntoBox(button.target, expectedWindow(button.target).boxes.first(),
                                      QStringLiteral("Wm Wm")),
                     qPrintable(where));
        }
    }

    // The end a user makes: the game choice closed with About still open
    // beside it, then About.
    tour.press(kGameChoice, QStringLiteral("About..."));
    QVERIFY(tour.pressed(kGameChoice, QStringLiteral("About...")));
    closeWindow(tour.idOf(kGameChoice));
    QVERIFY(tour.waitForOpen({kAbout}));
    closeWindow(tour.idOf(kAbout));
    QCOMPARE(tour.waitForEnd(kPatienceMs), 0);

    const QStringList written = entriesUnder(root, kFolders);
    QVERIFY2(written.isEmpty(), qPrintable("written: " + written.join(", ")));
}

int main(int argc, char** argv) {
    return runOnDesktop(argc, argv, [&] {
        NothingWritten test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "test_nothing_written.moc"
