#pragma once

// Reading back the Windows icon format as the tests need it: little-endian
// fields and the icon directory, which an .ico file and a group icon
// resource share but for their last field.

#include "shell/definitions.h"
#include "shell/names.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <optional>

namespace zrkn::test {

inline quint16 read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

inline quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct IconEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 where = 0; // offset in an .ico file, resource id in a group
};

enum class DirectoryOf { IcoFile, GroupResource };

// The directory's entries, or nothing when it is not an icon directory or
// runs past the end of the bytes.
inline std::optional<QList<IconEntry>> readIconDirectory(const QByteArray& bytes, DirectoryOf of) {
    if (bytes.size() < 6 || read16(bytes, 0) != 0 || read16(bytes, 2) != 1)
        return std::nullopt;
    const int count = read16(bytes, 4);
    const int entrySize = of == DirectoryOf::IcoFile ? 16 : 14;
    if (bytes.size() < 6 + qsizetype(count) * entrySize)
        return std::nullopt;
    QList<IconEntry> entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + qsizetype(i) * entrySize;
        IconEntry e;
        e.width = quint8(bytes[at]);
        e.height = quint8(bytes[at + 1]);
        e.colourCount = quint8(bytes[at + 2]);
        e.planes = read16(bytes, at + 4);
        e.bitCount = read16(bytes, at + 6);
        e.bytes = read32(bytes, at + 8);
        e.where = of == DirectoryOf::IcoFile ? read32(bytes, at + 12) : read16(bytes, at + 12);
        entries << e;
    }
    return entries;
}

// The icon file the windows are given, as the program embeds it.
inline QByteArray applicationIconFile() {
    QFile file(toQString(kApplicationIcon));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zrkn::test
