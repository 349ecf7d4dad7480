#include "shell/controls.h"
#include "shell/names.h"

#include "shell/colours.h"
#include "shell/commandbutton.h"
#include "shell/editbox.h"
#include "shell/fonts.h"
#include "shell/geometry.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace zrkn {
namespace {

void applyCommon(QWidget* widget, const ControlDef& control, const QRect& rect) {
    widget->setObjectName(controlName(control));
    widget->setGeometry(rect);
    if (control.font) {
        widget->setFont(fontOf(*control.font));
        widget->setProperty("charset", control.font->charset);
    }
}

QWidget* buildCommandButton(const ControlDef& control, QWidget* window,
                            const std::function<void()>& onClick) {
    // A standard button is painted in the system colours: a stored BackColor
    // or MaskColor does not show.
    auto* button = new CommandButton(toQString(control.caption), window);
    applyCommon(button, control, pixelRect(control));
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QPushButton::clicked, button, [onClick] { onClick(); });
    return button;
}

QWidget* buildLabel(const ControlDef& control, QWidget* window) {
    auto* label = new QLabel(toQString(control.caption), window);
    applyCommon(label, control, pixelRect(control));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colourOf(control.backColor.value_or(systemColour(15))));
    palette.setColor(QPalette::WindowText, colourOf(control.foreColor.value_or(systemColour(18))));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QWidget* buildEditBox(const ControlDef& control, QWidget* window) {
    auto* box = new EditBox(window);
    applyCommon(box, control, pixelRect(control));
    box->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = box->palette();
    const QColor back = colourOf(control.backColor.value_or(systemColour(5)));
    const QColor fore = colourOf(control.foreColor.value_or(systemColour(8)));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Text, fore);
    }
    box->setPalette(palette);
    box->setText(toQString(control.caption));
    return box;
}

// A picture view. At a display density above 96 dots per inch every picture
// pixel becomes a block of screen pixels of one colour, never a blend of its
// neighbours, so the frames' one-pixel lines stay sharp under the edit boxes.
class PictureView : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(0, 0, pixmap());
    }
};

// The pictures are embedded and never change while the program runs, so each
// is decoded once. Only a picture that decoded is kept: a broken one fails
// every Show alike.
Failure decodedPicture(const QString& path, QPixmap* pixmap) {
    if (QPixmapCache::find(path, pixmap))
        return Failure::None;
    if (!QFile::exists(path))
        return Failure::PictureMissing;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return Failure::PictureUndecodable;
    // One picture pixel to one screen pixel, whatever resolution the file
    // records.
    *pixmap = QPixmap::fromImage(picture);
    pixmap->setDevicePixelRatio(1.0);
    QPixmapCache::insert(path, *pixmap);
    return Failure::None;
}

Failure buildPictureView(const ControlDef& control, QWidget* window, QWidget** built) {
    QPixmap pixmap;
    if (Failure failure = decodedPicture(toQString(control.picture), &pixmap);
        failure != Failure::None)
        return failure;
    // The view takes the picture's own size.
    auto* view = new PictureView(window);
    const QRect stored = pixelRect(control);
    applyCommon(view, control, QRect(stored.topLeft(), pixmap.size()));
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setPixmap(pixmap);
    view->setFocusPolicy(Qt::NoFocus);
    *built = view;
    return Failure::None;
}

} // namespace

Failure buildControl(const ControlDef& control, QWidget* window,
                     const std::function<void()>& onClick, QWidget** built) {
    *built = nullptr;
    switch (control.kind) {
    case ControlKind::CommandButton:
        *built = buildCommandButton(control, window, onClick);
        return Failure::None;
    case ControlKind::Label:
        *built = buildLabel(control, window);
        return Failure::None;
    case ControlKind::TextBox:
        *built = buildEditBox(control, window);
        return Failure::None;
    case ControlKind::Image:
        return buildPictureView(control, window, built);
    }
    return Failure::None;
}

} // namespace zrkn
