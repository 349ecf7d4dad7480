#pragma once

#include <QImage>
#include <QString>

namespace zrkn::pictures {

// Writes a 24-bit JPEG at quality 100 with no chroma subsampling (4:4:4):
// Qt's own writer subsamples colour 4:2:0, which smears one-pixel coloured
// lines into their neighbours.
bool writeJpeg(const QImage& image, const QString& path);

} // namespace zrkn::pictures
