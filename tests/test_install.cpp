// `cmake --install` into a staging folder puts what a Linux desktop looks
// for where it looks: the program, a desktop entry and AppStream metainfo
// that their validators accept, and the icon in the hicolor theme, with the
// name, version and maker of the version block.

#include "tests/support/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

// Installs the build into a temporary folder once, then checks what arrived there. initTestCase
// runs the install, finds the desktop entry and metainfo files and parses the desktop entry into a
// map; the other tests work from these members, and none of them runs if it fails. The two
// validators are outside programs started through run(). The desktop entry ties the rest together:
// its Icon value names the PNG files, and its file name must match the metainfo's launchable.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsTheProgram();
    void desktopEntryIsValid();
    void iconInEverySize_data();
    void iconInEverySize();
    void metainfoIsValid();
    void metainfoNamesTheProgram();

private:
    QString installed(const QString& path) const { return m_stage.filePath("usr/" + path); }
    QString m_desktopFile;
    std::map<QString, QString> m_desktopEntry;
    QString m_metainfoFile;
    QTemporaryDir m_stage;
};

namespace {

struct Run {
    int exitCode = -1;
    QString output;
};

// A program that can't start, crashes or takes over 60 seconds gives the default Run, exit code -1
// with no output, so a missing validator fails its test instead of skipping it. Error output is
// merged in for the failure message.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// The one file of that pattern in a folder, or an empty string.
QString onlyFile(const QString& folder, const QString& pattern) {
    const QStringList found = QDir(folder).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? QDir(folder).filePath(found[0]) : QString();
}

// Splits each line at its first equals sign, so Exec=a=b gives the value a=b. Blank lines and
// group headers without a sign are dropped; a repeated key, even from another group, keeps its
// last value. A file that can't be opened gives an empty map, on which the later comparisons fail.
std::map<QString, QString> readDesktopEntry(const QString& path) {
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys[line.left(equals)] = line.mid(equals + 1);
    }
    return keys;
}

} // namespace

void TestInstall::initTestCase() {
    QVERIFY(m_stage.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR goes in front of the absolute prefix, so /usr/bin lands in the stage's usr/bin.
    // Without it the install would write to the real /usr.
    environment.insert("DESTDIR", m_stage.path());
    const Run install =
        run(QStringLiteral(ZRKN_CMAKE_COMMAND),
            {"--install", QStringLiteral(ZRKN_BUILD_DIR), "--prefix", "/usr"}, environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    m_desktopFile = onlyFile(installed("share/applications"), "*.desktop");
    QVERIFY(!m_desktopFile.isEmpty());
    m_desktopEntry = readDesktopEntry(m_desktopFile);
    m_metainfoFile = onlyFile(installed("share/metainfo"), "*.metainfo.xml");
    QVERIFY(!m_metainfoFile.isEmpty());
}

void TestInstall::installsTheProgram() {
    const QFileInfo program(installed("bin/zrkn-text-tester"));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());
}

void TestInstall::desktopEntryIsValid() {
    const Run validate = run("desktop-file-validate", {m_desktopFile});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    // A missing key reads as an empty string through operator[], so it fails here as a wrong value
    // would.
    QCOMPARE(m_desktopEntry["Name"], QStringLiteral("Zrkn Text Tester"));
    QCOMPARE(m_desktopEntry["Exec"], QStringLiteral("zrkn-text-tester"));
    QVERIFY(!m_desktopEntry["Icon"].isEmpty());
}

void TestInstall::iconInEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void TestInstall::iconInEverySize() {
    QFETCH(int, size);
    // Both %1 take the size: for 48 the folder is 48x48/apps.
    const QString path = installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                                       .arg(size)
                                       .arg(m_desktopEntry["Icon"]));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
}

void TestInstall::metainfoIsValid() {
    const Run validate = run("appstreamcli", {"validate", "--no-net", m_metainfoFile});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
}

void TestInstall::metainfoNamesTheProgram() {
    QFile file(m_metainfoFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> found;
    QXmlStreamReader xml(&file);
    // atEnd() is also true after a parse error, so the loop ends on broken XML and hasError()
    // below tells the two cases apart. Elements are matched by name at whatever depth, and a later
    // one of the same name replaces the earlier.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        if (element == "release")
            found["release"] = xml.attributes().value("version").toString();
        else if (element == "name" || element == "developer_name" || element == "launchable")
            found[element] = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found["name"], QStringLiteral("Zrkn Text Tester"));
    QCOMPARE(found["release"], QStringLiteral("1.0.0.0"));
    QCOMPARE(found["developer_name"], QStringLiteral("VELBRANCOSO"));
    QCOMPARE(found["launchable"], QFileInfo(m_desktopFile).fileName());
}

ZRKN_TEST_MAIN(TestInstall)
#include "test_install.moc"
