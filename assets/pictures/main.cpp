// Draws the program's pictures into the folder given as the only argument;
// the build runs it and embeds what it writes.

#include "assets/pictures/icofile.h"
#include "assets/pictures/icon.h"
#include "assets/pictures/jpegfile.h"
#include "assets/pictures/pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <functional>
#include <vector>

using namespace zrkn::pictures;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The application icon: icon.ico for the windows; for the executable's
// resources each image alone (icon-30001.bin ...) and the group directory
// (icon-group.bin); for a Linux desktop a PNG of each size (icon-16.png ...).
bool writeIcon(const QDir& out) {
    constexpr int kFirstResourceId = 30001;
    std::vector<IconImage> images;
    for (int size : kIconSizes) {
        const QImage full = drawIcon(size, IconColours::Full);
        images.push_back({drawIcon(size, IconColours::Sixteen), 4});
        images.push_back({full, 24});
        images.push_back({full, 32});
        if (!full.save(out.filePath(QStringLiteral("icon-%1.png").arg(size))))
            return false;
    }
    int id = kFirstResourceId;
    for (const IconImage& image : images)
        if (!writeFile(out.filePath(QStringLiteral("icon-%1.bin").arg(id++)), iconImageData(image)))
            return false;
    return writeFile(out.filePath("icon-group.bin"),
                     groupIconDirectory(images, kFirstResourceId)) &&
           writeFile(out.filePath("icon.ico"), icoFile(images));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;

    struct Screen {
        const char* file;
        std::function<QImage()> draw;
    };
    const Screen screens[] = {
        {"qk-message.jpg", drawQkMessage},     {"qk-catalogue.jpg", drawQkCatalogue},
        {"jnn-message.jpg", drawJnnMessage},   {"jnn-catalogue.jpg", drawJnnCatalogue},
        {"tfzz-message.jpg", drawTfzzMessage}, {"tfzz-catalogue.jpg", drawTfzzCatalogue},
    };
    for (const Screen& screen : screens) {
        if (!writeJpeg(screen.draw(), out.filePath(QString::fromLatin1(screen.file)))) {
            std::fprintf(stderr, "cannot write %s\n", screen.file);
            return 1;
        }
    }
    if (!drawHiddenGlyph().convertToFormat(QImage::Format_RGB888).save(out.filePath("glyph.bmp")))
        return 1;
    if (!writeIcon(out)) {
        std::fprintf(stderr, "cannot write the application icon\n");
        return 1;
    }
    return 0;
}
