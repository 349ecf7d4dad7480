/*
 * Compresses the picture wholly in memory before opening the file, so a failed compression leaves
 * any existing file untouched.
 */
#include "assets/pictures/jpegfile.h"

#include <QFile>

#include <turbojpeg.h>

namespace zrkn::pictures {

bool writeJpeg(const QImage& image, const QString& path) {
    // Matches TJPF_RGB below; rows are padded to four bytes, so 30 pixels take 92 bytes, not 90,
    // hence the explicit pitch.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (!handle)
        return false;
    // Null lets TurboJPEG allocate the buffer, which tjFree must release.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int result =
        tjCompress2(handle, pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                    pixels.height(), TJPF_RGB, &jpeg, &size, TJSAMP_444, 100, TJFLAG_ACCURATEDCT);
    bool written = false;
    if (result == 0) {
        QFile file(path);
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(reinterpret_cast<const char*>(jpeg), qint64(size)) == qint64(size);
    }
    tjFree(jpeg);
    tjDestroy(handle);
    return written;
}

} // namespace zrkn::pictures
