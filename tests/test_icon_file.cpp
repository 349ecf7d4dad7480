// The application icon file as a Windows desktop reads it: twelve images by
// size and, within a size, 16 colours, 24-bit, 32-bit; the 16-colour images on
// the standard palette; every image opaque but for the 64-pixel images'
// margin of 7 pixels.

#include "tests/support/icondirectory.h"
#include "tests/support/session.h"

#include <array>
#include <set>

using namespace zrkn::test;

// Loads the application icon once and checks its raw bytes at three levels: the directory, each
// image's header and palette, and each pixel with its mask bit. initTestCase fills the two shared
// members, and Qt Test runs no other test if it fails. The table kImages gives both the expected
// directory order and, through eachImage, the data rows of the two per-image tests. The index in a
// row therefore picks the same image from the table and from the file.
class TestIconFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twelveImagesBySizeThenDepth();
    void imageHeader_data() { eachImage(); }
    void imageHeader();
    void opaqueAndTransparentPixels_data() { eachImage(); }
    void opaqueAndTransparentPixels();

private:
    void eachImage();
    QByteArray m_file;
    QList<IconEntry> m_entries;
};

namespace {

struct Expected {
    int size;
    int bitCount;
};

// Position matters: entry i of the file is compared with element i here, so index 5 has to be the
// 32-pixel image at 32 bits. A new size or depth goes in at its place in the file.
constexpr std::array<Expected, 12> kImages{{
    {16, 4},
    {16, 24},
    {16, 32},
    {32, 4},
    {32, 24},
    {32, 32},
    {48, 4},
    {48, 24},
    {48, 32},
    {64, 4},
    {64, 24},
    {64, 32},
}};

// The standard 16-colour palette as red, green, blue.
constexpr std::array<std::array<int, 3>, 16> kStandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Bitmap rows are padded to whole 32-bit words. A 48-pixel mask row holds 48 bits, and (48 + 31) /
// 32 * 4 gives 8 bytes although 6 would hold the pixels.
int rowBytes(int width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

// At size 64 the opaque square runs from 7 to 56 on both axes, 50 pixels a side; at the other
// sizes no pixel is in the margin.
bool inMargin(int size, int x, int y) {
    constexpr int kMargin = 7;
    return size == 64 && (x < kMargin || y < kMargin || x >= size - kMargin || y >= size - kMargin);
}

} // namespace

void TestIconFile::initTestCase() {
    m_file = applicationIconFile();
    const auto entries = readIconDirectory(m_file, DirectoryOf::IcoFile);
    QVERIFY(entries);
    m_entries = *entries;
}

void TestIconFile::eachImage() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bitCount");
    for (int i = 0; i < int(kImages.size()); ++i) {
        const Expected& e = kImages[std::size_t(i)];
        const QString depth = e.bitCount == 4 ? QStringLiteral("16 colours")
                                              : QStringLiteral("%1-bit").arg(e.bitCount);
        QTest::newRow(qPrintable(QStringLiteral("%1 px, %2").arg(e.size).arg(depth)))
            << i << e.size << e.bitCount;
    }
}

void TestIconFile::twelveImagesBySizeThenDepth() {
    QCOMPARE(m_entries.size(), qsizetype(kImages.size()));
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        const IconEntry& entry = m_entries[qsizetype(i)];
        QCOMPARE(entry.width, kImages[i].size);
        QCOMPARE(entry.height, kImages[i].size);
        QCOMPARE(entry.bitCount, kImages[i].bitCount);
        QCOMPARE(entry.colourCount, kImages[i].bitCount == 4 ? 16 : 0);
        QCOMPARE(entry.planes, 1);
        QVERIFY(qsizetype(entry.where) + entry.bytes <= m_file.size());
    }
}

void TestIconFile::imageHeader() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bitCount);
    const IconEntry& entry = m_entries[index];
    const QByteArray image = m_file.mid(entry.where, entry.bytes);
    QCOMPARE(read32(image, 0), 40u);
    QCOMPARE(int(read32(image, 4)), size);
    QCOMPARE(int(read32(image, 8)), 2 * size); // colour bits above the mask
    QCOMPARE(read16(image, 12), 1);
    QCOMPARE(int(read16(image, 14)), bitCount);
    QCOMPARE(read32(image, 16), 0u); // uncompressed
    const int paletteBytes = bitCount == 4 ? 16 * 4 : 0;
    // For 16 pixels at 4 bits this is 40 + 64 + (8 + 4) * 16 = 296 bytes. A mismatch returns here,
    // so the palette loop below reads within the image.
    QCOMPARE(image.size(),
             40 + paletteBytes + (rowBytes(size, bitCount) + rowBytes(size, 1)) * size);
    // Palette entries are four bytes in the order blue, green, red, reserved, so red is read at
    // offset 2. At the other depths paletteBytes is 0 and the loop does not run.
    for (int i = 0; i < paletteBytes / 4; ++i) {
        const auto& rgb = kStandardPalette[std::size_t(i)];
        const qsizetype at = 40 + 4 * i;
        QCOMPARE(quint8(image[at + 2]), rgb[0]);
        QCOMPARE(quint8(image[at + 1]), rgb[1]);
        QCOMPARE(quint8(image[at]), rgb[2]);
    }
}

void TestIconFile::opaqueAndTransparentPixels() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bitCount);
    const IconEntry& entry = m_entries[index];
    const QByteArray image = m_file.mid(entry.where, entry.bytes);
    const qsizetype colours = 40 + (bitCount == 4 ? 16 * 4 : 0);
    const qsizetype mask = colours + qsizetype(rowBytes(size, bitCount)) * size;
    std::set<quint32> drawn;
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y; // rows are stored from the bottom up
        const qsizetype colourRow = colours + qsizetype(row) * rowBytes(size, bitCount);
        const qsizetype maskRow = mask + qsizetype(row) * rowBytes(size, 1);
        for (int x = 0; x < size; ++x) {
            // The leftmost pixel is the top bit of a mask byte: x = 10 reads byte 1 with 0x80 >> 2
            // = 0x20. A set bit means the desktop shows through.
            const bool transparent = quint8(image[maskRow + x / 8]) & (0x80 >> (x % 8));
            quint32 colour = 0;
            int alpha = 255;
            if (bitCount == 4) {
                // Two pixels share a byte, the left one in the high half: x = 5 reads the low half
                // of byte 2. The result is a palette index, and index 0 is black, so the black
                // check below works at this depth too.
                colour = (quint8(image[colourRow + x / 2]) >> (x % 2 == 0 ? 4 : 0)) & 0x0f;
            } else {
                const qsizetype at = colourRow + qsizetype(x) * (bitCount / 8);
                colour = quint32(quint8(image[at])) | quint32(quint8(image[at + 1])) << 8 |
                         quint32(quint8(image[at + 2])) << 16;
                if (bitCount == 32)
                    alpha = quint8(image[at + 3]);
            }
            const QByteArray where = QStringLiteral("pixel %1,%2").arg(x).arg(y).toLatin1();
            QVERIFY2(transparent == inMargin(size, x, y), where.constData());
            if (transparent) {
                // Black under the mask, so that the desktop shows through unchanged.
                QVERIFY2(colour == 0, where.constData());
                if (bitCount == 32)
                    QVERIFY2(alpha == 0, where.constData());
            } else {
                QVERIFY2(alpha == 255, where.constData());
                // Opaque pixels alone are collected, so the black under the margin can't stand in
                // for one of the three colours.
                drawn.insert(colour);
            }
        }
    }
    // A tile, a frame and its text at the least: the design, not a flat square.
    QVERIFY(drawn.size() >= 3);
}

ZRKN_TEST_MAIN(TestIconFile)
#include "test_icon_file.moc"
