// The Windows resource script compiled by the MinGW resource compiler and
// read back: the twelve icon images as icons 30001 to 30012 in icon group 1,
// and the version block with every number and string the executable shows
// in its properties.

#include "tests/support/icondirectory.h"
#include "tests/support/session.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace zrkn::test;

namespace {

// Compiles the resource script once, reads the resulting .res bytes back and compares them with
// the icon file and with fixed expectations. initTestCase does the compiling and fills the members
// the other slots share: the icon file, its directory entries, the list of resources and the
// version tree. readResFile cuts the file into numbered resources, and readVersionNode turns the
// data of the version resource into a tree that the version tests search by key. QtTest runs no
// further slot when initTestCase fails, so the rest can take the members as filled.
constexpr int kIconType = 3;
// Windows numbers its resource types: 3 is a single icon image, 14 the group that lists such
// images, 16 the version information.
constexpr int kGroupIconType = 14;
constexpr int kVersionType = 16;

struct Resource {
    int type = 0;
    int id = 0; // every resource of this program is numbered
    // The bytes after the entry's header, without the padding that leads to the next entry.
    QByteArray data;
};

// Rounds up to a multiple of four by adding 3 and clearing the two lowest bits: 5 becomes 8, and 8
// stays 8. Offsets count from the start of the array, so a version block has to start at a
// multiple of four in its array for the padding to come out right.
qsizetype aligned4(qsizetype at) {
    return (at + 3) & ~qsizetype(3);
}

// A UTF-16 string ended by a zero character, and the offset after it.
QString readText(const QByteArray& bytes, qsizetype& at) {
    QString text;
    // A string that lacks its zero ends with the data, and a single byte left over is not read.
    while (at + 2 <= bytes.size()) {
        const char16_t c = read16(bytes, at);
        // Moving on before the test for zero leaves the offset behind the terminator as well.
        at += 2;
        if (c == 0)
            break;
        text += QChar(c);
    }
    return text;
}

// A type or a name in a resource header: 0xFFFF and a number, or a string.
std::optional<int> readId(const QByteArray& bytes, qsizetype& at) {
    // The numbered form takes four bytes. With the offset at 8, the marker stands at 8 and the
    // number at 10; the offset moves to 12 first, hence the read at two less.
    if (read16(bytes, at) == 0xFFFF) {
        at += 4;
        return read16(bytes, at - 2);
    }
    // The string is read just to move the offset past it, so that the field behind it can still be
    // found.
    readText(bytes, at);
    return std::nullopt;
}

// The resources of a compiled .res file, after its empty first entry.
std::optional<QList<Resource>> readResFile(const QByteArray& bytes) {
    QList<Resource> resources;
    qsizetype at = 0;
    // An entry opens with its two sizes, eight bytes together; fewer bytes than that end the walk.
    while (at + 8 <= bytes.size()) {
        const quint32 dataSize = read32(bytes, at);
        const quint32 headerSize = read32(bytes, at + 4);
        // Both sizes come from the file, so they are checked before anything is cut out with them.
        // One entry that reaches past the end rejects the whole file. A header of at least 8 bytes
        // also makes sure that each round moves forward.
        if (at + headerSize + dataSize > quint64(bytes.size()) || headerSize < 8)
            return std::nullopt;
        qsizetype field = at + 8; // the type, the name, then fields of no interest here
        const std::optional<int> type = readId(bytes, field);
        const std::optional<int> id = readId(bytes, field);
        if (type && id && *type != 0)
            resources.append({*type, *id, bytes.mid(at + headerSize, dataSize)});
        // Entries start at multiples of four, but the sizes leave the padding out: an entry at 32
        // with a header of 32 and 10 bytes of data ends at 74, and the next one starts at 76.
        at = aligned4(at + headerSize + dataSize);
    }
    return resources;
}

// One node of a version block: its key, its value and the nodes it holds.
struct VersionNode {
    QString key;
    QByteArray value; // binary value, or the text's UTF-16 bytes
    // Set for a node marked as text, while value is set for a binary one; a node without a value
    // leaves both empty.
    QString text;
    QList<VersionNode> children;

    // Looks at the direct children and not deeper, and gives the first whose key matches exactly,
    // or null. The pointer leads into this node's own list, so it holds as long as the tree is
    // left alone.
    const VersionNode* child(const QString& name) const {
        for (const VersionNode& c : children)
            if (c.key == name)
                return &c;
        return nullptr;
    }
};

// Reads the node at start and, by recursion, the nodes inside it. Three 16-bit fields come first
// (whole length, value length, type), then the key, the value and the children, with the value and
// each child starting at a multiple of four.
VersionNode readVersionNode(const QByteArray& bytes, qsizetype start) {
    VersionNode node;
    // The length covers the children too, so this end tells the loop below where to stop.
    const qsizetype end = start + read16(bytes, start);
    const int valueLength = read16(bytes, start + 2);
    const bool isText = read16(bytes, start + 4) == 1;
    qsizetype at = start + 6;
    node.key = readText(bytes, at);
    // In the root, the key VS_VERSION_INFO takes 15 characters and a zero, 32 bytes from offset 6
    // to 38, so its value starts at 40.
    at = aligned4(at);
    if (valueLength > 0) {
        if (isText) {
            // A separate offset for reading: the text stops at its first zero, while the node's
            // own offset moves by the declared length.
            qsizetype textAt = at;
            node.text = readText(bytes, textAt);
            at += 2 * valueLength; // a text's length counts characters
        } else {
            node.value = bytes.mid(at, valueLength);
            at += valueLength;
        }
    }
    // A child's length leaves out the padding behind it, so the step is rounded up: a child of 30
    // bytes at 92 ends at 122, and the next starts at 124. A node without children is already at
    // its end here.
    for (at = aligned4(at); at < end; at = aligned4(at + read16(bytes, at)))
        node.children.append(readVersionNode(bytes, at));
    return node;
}

} // namespace

class TestResourceScript : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twelveIconsFrom30001();
    void groupOneListsTheIcons();
    void fixedVersion();
    void versionStrings_data();
    void versionStrings();
    void oneStringTableInUsEnglishUnicode();

private:
    const Resource* find(int type, int id) const;
    // The whole icon file, kept because the directory entries only point into it by offset and
    // size.
    QByteArray m_ico;
    QList<IconEntry> m_icoEntries;
    QList<Resource> m_resources;
    VersionNode m_version;
};

// Gives the first match or null, as a pointer into m_resources, which is not changed after
// initTestCase. A duplicate would go unnoticed here, so the icon tests count the resources as
// well.
const Resource* TestResourceScript::find(int type, int id) const {
    for (const Resource& r : m_resources)
        if (r.type == type && r.id == id)
            return &r;
    return nullptr;
}

void TestResourceScript::initTestCase() {
    m_ico = applicationIconFile();
    const auto entries = readIconDirectory(m_ico, DirectoryOf::IcoFile);
    QVERIFY(entries);
    m_icoEntries = *entries;

    const QString windres = QStandardPaths::findExecutable("x86_64-w64-mingw32-windres");
    QVERIFY2(!windres.isEmpty(), "the MinGW resource compiler (binutils-mingw-w64-x86-64)");
    // The directory and the .res file in it are removed when this function ends, so everything
    // needed later is copied into members.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString res = dir.filePath("zrkn-text-tester.res");
    // There is no MinGW C compiler to preprocess the script; the host's does.
    QProcess compiler;
    compiler.start(windres, {"--preprocessor=cpp", "--preprocessor-arg=-xc", "-i",
                             QStringLiteral(ZRKN_RESOURCE_SCRIPT), "-O", "res", "-o", res});
    // False when the compiler could not be started or did not end within QProcess's default time.
    QVERIFY(compiler.waitForFinished());
    // An exit code means something only after a normal exit, so a crash is tested for separately.
    // On failure the compiler's own messages are shown.
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
             compiler.readAllStandardError().constData());

    QFile file(res);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto resources = readResFile(file.readAll());
    QVERIFY(resources);
    m_resources = *resources;
    const Resource* version = find(kVersionType, 1);
    QVERIFY(version);
    m_version = readVersionNode(version->data, 0);
}

void TestResourceScript::twelveIconsFrom30001() {
    // The count catches a surplus icon outside the expected numbers, which the lookups below would
    // miss.
    const auto icons = std::count_if(m_resources.begin(), m_resources.end(),
                                     [](const Resource& r) { return r.type == kIconType; });
    QCOMPARE(icons, 12);
    QCOMPARE(m_icoEntries.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const Resource* icon = find(kIconType, 30001 + i);
        QVERIFY2(icon, qPrintable(QString::number(30001 + i)));
        const IconEntry& image = m_icoEntries[i];
        // The order in the icon file decides the number: entry 0 has to be icon 30001 and entry 11
        // icon 30012, byte for byte.
        QCOMPARE(icon->data, m_ico.mid(image.where, image.bytes));
    }
}

void TestResourceScript::groupOneListsTheIcons() {
    const auto groups = std::count_if(m_resources.begin(), m_resources.end(),
                                      [](const Resource& r) { return r.type == kGroupIconType; });
    QCOMPARE(groups, 1);
    const Resource* group = find(kGroupIconType, 1);
    QVERIFY(group);
    // The group's directory has its own entry layout: where holds the number of an icon resource
    // here, not an offset into a file.
    const auto entries = readIconDirectory(group->data, DirectoryOf::GroupResource);
    QVERIFY(entries);
    QCOMPARE(entries->size(), 12);
    for (int i = 0; i < 12; ++i) {
        const IconEntry& listed = (*entries)[i];
        const IconEntry& image = m_icoEntries[i];
        QCOMPARE(listed.where, quint32(30001 + i));
        QCOMPARE(listed.width, image.width);
        QCOMPARE(listed.height, image.height);
        QCOMPARE(listed.colourCount, image.colourCount);
        QCOMPARE(listed.bitCount, image.bitCount);
        QCOMPARE(listed.bytes, image.bytes);
    }
}

void TestResourceScript::fixedVersion() {
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    const QByteArray& fixed = m_version.value;
    QCOMPARE(fixed.size(), 52);
    QCOMPARE(read32(fixed, 0), 0xFEEF04BDu);  // the fixed part's signature
    // Each version is a pair of 32-bit words with two 16-bit parts in each, the higher part first,
    // so 0x00010000 followed by 0 reads 1.0.0.0.
    QCOMPARE(read32(fixed, 8), 0x00010000u);  // file version 1.0
    QCOMPARE(read32(fixed, 12), 0x00000000u); //             .0.0
    QCOMPARE(read32(fixed, 16), 0x00010000u); // product version 1.0
    QCOMPARE(read32(fixed, 20), 0x00000000u); //                .0.0
    QCOMPARE(read32(fixed, 32), 0x00000004u); // file OS: 32-bit Windows
    QCOMPARE(read32(fixed, 36), 0x00000001u); // file type: application
}

void TestResourceScript::versionStrings_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("company name") << "CompanyName"
                                  << "VELBRANCOSO";
    QTest::newRow("product name") << "ProductName"
                                  << "Teste de texto do zrkn QK";
    QTest::newRow("file version") << "FileVersion"
                                  << "1.00";
    QTest::newRow("product version") << "ProductVersion"
                                     << "1.00";
    QTest::newRow("internal name") << "InternalName"
                                   << "Zrkn Text Tester";
    QTest::newRow("original file name") << "OriginalFilename"
                                        << "Zrkn Text Tester.exe";
}

void TestResourceScript::versionStrings() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    const VersionNode* strings = m_version.child("StringFileInfo");
    QVERIFY(strings);
    // The table's key is language and code page in hexadecimal: 0409, then 04B0, which is 1200.
    const VersionNode* table = strings->child("040904B0");
    QVERIFY(table);
    const VersionNode* entry = table->child(key);
    QVERIFY(entry);
    QCOMPARE(entry->text, value);
}

void TestResourceScript::oneStringTableInUsEnglishUnicode() {
    const VersionNode* strings = m_version.child("StringFileInfo");
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    QCOMPARE(strings->children[0].key, QStringLiteral("040904B0"));
    // As many as versionStrings_data has rows, so a string added to the script needs a change in
    // both places.
    QCOMPARE(strings->children[0].children.size(), 6);
    const VersionNode* var = m_version.child("VarFileInfo");
    QVERIFY(var);
    const VersionNode* translation = var->child("Translation");
    QVERIFY(translation);
    // Two 16-bit numbers, the same language and code page that the table's key spells out as text.
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(read16(translation->value, 0), 0x0409); // U.S. English
    QCOMPARE(read16(translation->value, 2), 1200);   // Unicode
}

ZRKN_TEST_MAIN(TestResourceScript)
#include "test_resource_script.moc"
