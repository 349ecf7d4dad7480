#pragma once

#include <QPlainTextEdit>

namespace zrkn {

// A borderless multi-line edit box: breaks lines at its right edge at word
// boundaries (a word wider than the box breaks at the edge), takes new lines
// from Return, never shows a scroll bar and scrolls only to keep the caret's
// line in view. Its text property speaks CR LF.
class EditBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace zrkn
