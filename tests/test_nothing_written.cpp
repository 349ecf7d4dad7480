// The program reads no settings and writes nothing: run with empty home and
// XDG folders, it leaves them as empty as it found them.

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestNothingWritten : public QObject {
    Q_OBJECT
private slots:
    void leavesHomeAndXdgFoldersEmpty();
};

namespace {

QString program;

QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // fontconfig keeps its own cache there; that is the platform's, not ours.
        if (!file.contains("/fontconfig/"))
            files << file;
    }
    return files;
}

} // namespace

void TestNothingWritten::leavesHomeAndXdgFoldersEmpty() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList folders{"home", "config", "data", "cache", "state", "runtime"};
    for (const QString& folder : folders)
        QVERIFY(QDir(root.path()).mkpath(folder));
    QFile::setPermissions(root.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("HOME", root.filePath("home"));
    env.insert("XDG_CONFIG_HOME", root.filePath("config"));
    env.insert("XDG_DATA_HOME", root.filePath("data"));
    env.insert("XDG_CACHE_HOME", root.filePath("cache"));
    env.insert("XDG_STATE_HOME", root.filePath("state"));
    env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(root.filePath("home"));
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    // Give it time to build and paint its first window; it keeps running.
    QVERIFY(!process.waitForFinished(1500));
    process.kill();
    process.waitForFinished();
    QCOMPARE(filesUnder(root.path()), QStringList{});
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: %s PROGRAM", argv[0]);
        return 2;
    }
    program = QString::fromLocal8Bit(argv[1]);
    TestNothingWritten test;
    return QTest::qExec(&test, 1, argv);
}

#include "test_nothing_written.moc"
