/*
 * Encodes pictures as icon bytes, appending little-endian fields to byte arrays. Each image
 * becomes a header, a palette for 4-bit images, colour rows and mask rows. The file and the group
 * directory share the same header and entry start; a file entry then ends in a 4-byte offset to
 * data that follows the directory, a group entry in a 2-byte resource id, with the image data left
 * out. Both take the size field from the encoded image itself.
 */
#include "assets/pictures/icofile.h"

#include <QtEndian>

#include <limits>

namespace zrkn::pictures {
namespace {

void put16(QByteArray& out, int value) {
    // Converting first makes the appended memory bytes little-endian on any host; only the low 16
    // bits of value are kept.
    const quint16 le = qToLittleEndian(quint16(value));
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Bitmap rows are padded to a multiple of four bytes.
int rowBytes(int width, int bitCount) {
    // Rounds up to whole 32-bit units: 48 pixels at 4 bits are 192 bits, or 24 bytes, while 48
    // mask bits take 8 bytes, two of them padding.
    return (width * bitCount + 31) / 32 * 4;
}

int nearestInPalette(QRgb colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(kStandardPalette.size()); ++i) {
        const QRgb p = kStandardPalette[std::size_t(i)];
        const int dr = qRed(p) - qRed(colour);
        const int dg = qGreen(p) - qGreen(colour);
        const int db = qBlue(p) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lower index win a tie: (43, 52, 64) is 8649 away from
        // both black, index 0, and dark blue, index 4, and becomes black.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QByteArray colourRow(const QImage& picture, int y, int bitCount) {
    // Starts zeroed because the 4-bit case ORs two pixels into each byte, the even column in the
    // high half; padding stays zero.
    QByteArray row(rowBytes(picture.width(), bitCount), '\0');
    auto* bytes = reinterpret_cast<uchar*>(row.data());
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        const bool transparent = qAlpha(pixel) == 0;
        // Under a set mask bit the colour bits are black, so the screen shows through.
        const QRgb colour = transparent ? 0 : pixel;
        switch (bitCount) {
        case 4:
            bytes[x / 2] |= uchar(nearestInPalette(colour) << (x % 2 == 0 ? 4 : 0));
            break;
        case 24:
        case 32: {
            uchar* p = bytes + x * (bitCount / 8);
            p[0] = uchar(qBlue(colour));
            p[1] = uchar(qGreen(colour));
            p[2] = uchar(qRed(colour));
            if (bitCount == 32)
                p[3] = uchar(transparent ? 0 : 255);
            break;
        }
        }
    }
    return row;
}

// A set bit marks a transparent pixel, the leftmost pixel in the highest bit: x = 10 sets 0x20 in
// byte 1.
QByteArray maskRow(const QImage& picture, int y) {
    QByteArray row(rowBytes(picture.width(), 1), '\0');
    for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, y)) == 0)
            row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
    return row;
}

// The first twelve bytes of a directory entry, the same in a file and in a
// group resource; what follows is the image's offset or its resource id.
void putEntryStart(QByteArray& out, const IconImage& image, qsizetype dataSize) {
    out.append(char(image.picture.width() & 0xff)); // 0 would mean 256
    out.append(char(image.picture.height() & 0xff));
    out.append(char(image.bitCount == 4 ? 16 : 0)); // colours in the palette
    out.append('\0');
    put16(out, 1); // planes
    put16(out, image.bitCount);
    put32(out, quint32(dataSize));
}

void putDirectoryHeader(QByteArray& out, std::size_t count) {
    put16(out, 0);
    put16(out, 1); // icons, not cursors
    put16(out, int(count));
}

} // namespace

QByteArray iconImageData(const IconImage& image) {
    const QImage& picture = image.picture;
    const int width = picture.width();
    const int height = picture.height();
    const int colourBytes = rowBytes(width, image.bitCount) * height;
    const int maskBytes = rowBytes(width, 1) * height;

    QByteArray out;
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, quint32(width));
    put32(out, quint32(2 * height)); // colour bits and mask, one above the other
    put16(out, 1);
    put16(out, image.bitCount);
    put32(out, 0); // uncompressed
    // Counts only the colour and mask bits, not header or palette: a 16 x 16 image at 4 bits gives
    // 128 + 64 = 192, though the whole result is 296 bytes.
    put32(out, quint32(colourBytes + maskBytes));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // all colours of the bit depth's palette
    put32(out, 0);
    // colourRow() writes indices into this table, so its order must stay that of kStandardPalette.
    if (image.bitCount == 4)
        for (QRgb colour : kStandardPalette) {
            out.append(char(qBlue(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qRed(colour)));
            out.append('\0');
        }
    // Rows run from the bottom up.
    for (int y = height - 1; y >= 0; --y)
        out.append(colourRow(picture, y, image.bitCount));
    for (int y = height - 1; y >= 0; --y)
        out.append(maskRow(picture, y));
    return out;
}

QByteArray icoFile(std::span<const IconImage> images) {
    QByteArray directory;
    QByteArray data;
    putDirectoryHeader(directory, images.size());
    // Offsets count from the start of the file, past 6 header bytes and 16 per entry. Two images
    // of 296 bytes start at 38 and 334.
    const qsizetype firstOffset = 6 + 16 * qsizetype(images.size());
    for (const IconImage& image : images) {
        const QByteArray bits = iconImageData(image);
        putEntryStart(directory, image, bits.size());
        // Must come before the append, while data.size() is still where this image begins.
        put32(directory, quint32(firstOffset + data.size()));
        data.append(bits);
    }
    return directory + data;
}

QByteArray groupIconDirectory(std::span<const IconImage> images, int firstId) {
    QByteArray directory;
    putDirectoryHeader(directory, images.size());
    int id = firstId;
    for (const IconImage& image : images) {
        // Encodes the image only to learn its length. The caller has to store the images under the
        // same ids, counted up in the same order.
        putEntryStart(directory, image, iconImageData(image).size());
        put16(directory, id++);
    }
    return directory;
}

} // namespace zrkn::pictures
