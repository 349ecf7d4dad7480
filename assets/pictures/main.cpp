// Draws the program's pictures into the folder given as the only argument;
// the build runs it and embeds what it writes.

#include "assets/pictures/jpegfile.h"
#include "assets/pictures/pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>

using namespace zrkn::pictures;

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
    return 0;
}
