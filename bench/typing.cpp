#include "bench/typing.h"

#include "bench/framewatch.h"
#include "bench/wait.h"
#include "shell/runtime.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace zrkn::bench {
namespace {

constexpr int kKeysPerRow = 100;
constexpr int kKeysAfterPaste = 10;
constexpr int kPastes = 3;
constexpr int kMegabyte = 1 << 20;

// One unbroken word costs seconds a step at 100,000 characters; a few
// samples of it keep `make bench` short.
struct LongWordSize {
    int characters, samples;
};
constexpr LongWordSize kLongWords[] = {{10000, 10}, {100000, 3}};

// Words of two to nine letters, one blank between them; with line breaks a
// new line starts once a line passes 40 characters.
QString sampleText(int characters, bool lineBreaks) {
    static const char* const words[] = {"zarkon",    "ok",  "kestrel", "line",  "fits",
                                        "translate", "box", "quill",   "frame", "text"};
    QString text;
    text.reserve(characters);
    int lineLength = 0;
    for (int i = 0; text.size() < characters; ++i) {
        if (!text.isEmpty()) {
            const bool newLine = lineBreaks && lineLength > 40;
            text += QLatin1Char(newLine ? '\n' : ' ');
            lineLength = newLine ? 0 : lineLength + 1;
        }
        const QLatin1StringView word(words[i % std::size(words)]);
        text += word;
        lineLength += int(word.size());
    }
    text.truncate(characters);
    return text;
}

// The same letters with no blank, so no break falls inside.
QString unbrokenWord(int characters) {
    return sampleText(characters, false).remove(QLatin1Char(' '));
}

// Waits for the next complete frame that paints the box.
double timeToFrame(FrameWatchApplication& app, QPlainTextEdit* box,
                   const std::function<void()>& step) {
    QWidget* viewport = box->viewport();
    app.watch([viewport](QObject* o) { return o == viewport; });
    return timeUntil(step, [&app] { return app.framesPainted() > 0; });
}

void fill(FrameWatchApplication& app, QPlainTextEdit* box, const QString& text) {
    timeToFrame(app, box, [box, &text] {
        box->setPlainText(text);
        box->moveCursor(QTextCursor::End);
        box->ensureCursorVisible();
    });
}

// Times letters only, so that the median is of one kind of key; each is taken
// back by an untimed Backspace so that the length stays put.
void typeKeys(FrameWatchApplication& app, QPlainTextEdit* box, int keys, Samples& samples) {
    for (int i = 0; i < keys; ++i) {
        samples.add(timeToFrame(app, box, [box] { QTest::keyClick(box, 'a'); }));
        timeToFrame(app, box, [box] { QTest::keyClick(box, Qt::Key_Backspace); });
    }
}

// A letter at the end, not taken back: in one long word a Backspace would
// cost as much as the letter, and a few letters more hardly change its length.
double appendKey(FrameWatchApplication& app, QPlainTextEdit* box) {
    box->moveCursor(QTextCursor::End);
    return timeToFrame(app, box, [box] { QTest::keyClick(box, 'a'); });
}

double paste(FrameWatchApplication& app, QPlainTextEdit* box) {
    fill(app, box, QString());
    return timeToFrame(app, box, [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
}

// The edit box of that name, its preview window shown.
QPlainTextEdit* shownBox(Runtime& runtime, std::string_view window, const QString& name) {
    Instance& instance = runtime.takeInstance(window);
    runtime.show(instance);
    return instance.window()->findChild<QPlainTextEdit*>(name);
}

// The floor: a plain QPlainTextEdit with Qt's defaults, in a bare window of
// the preview's size, at the preview box's place and in its font.
std::unique_ptr<QWidget> plainWindow(QWidget* preview, QPlainTextEdit* like) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(preview->size());
    auto* box = new QPlainTextEdit(window.get());
    box->setGeometry(like->geometry());
    box->setFont(like->font());
    window->show();
    return window;
}

// The floor for one long word: the plain QPlainTextEdit with the box's line
// width. Qt's default wrap mode is already the box's, but its frame, 4-pixel
// document margin and the scroll bar that a long word brings up would make
// the lines narrower, and so more of them. The box's 1-pixel side margins
// are viewport margins, which a plain QPlainTextEdit cannot set; a 1-pixel
// document margin leaves as wide a line.
std::unique_ptr<QWidget> sameWidthWindow(QWidget* preview, QPlainTextEdit* like) {
    std::unique_ptr<QWidget> window = plainWindow(preview, like);
    auto* box = window->findChild<QPlainTextEdit*>();
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    return window;
}

} // namespace

TypingFigures measureTyping(FrameWatchApplication& app, Runtime& runtime) {
    auto* program = shownBox(runtime, "Form09", QStringLiteral("Text1"));
    std::unique_ptr<QWidget> plainOwner = plainWindow(program->window(), program);
    auto* plain = plainOwner->findChild<QPlainTextEdit*>();

    TypingFigures figures;
    for (bool lineBreaks : {false, true})
        for (int characters : {1000, 10000, 100000}) {
            TypingRow row{.characters = characters, .lineBreaks = lineBreaks};
            const QString text = sampleText(characters, lineBreaks);
            fill(app, program, text);
            fill(app, plain, text);
            // In turn, so that both meet the same state of the machine.
            for (int i = 0; i < kKeysPerRow / 10; ++i) {
                typeKeys(app, program, 10, row.program);
                typeKeys(app, plain, 10, row.plain);
            }
            figures.rows.push_back(std::move(row));
        }

    QGuiApplication::clipboard()->setText(sampleText(kMegabyte, false));
    PasteFigures& p = figures.paste;
    for (int i = 0; i < kPastes; ++i) {
        p.pastePlain.add(paste(app, plain));
        p.pasteProgram.add(paste(app, program));
    }
    typeKeys(app, program, kKeysAfterPaste, p.keyProgram);
    typeKeys(app, plain, kKeysAfterPaste, p.keyPlain);
    return figures;
}

std::vector<LongWordRow> measureLongWord(FrameWatchApplication& app, Runtime& runtime) {
    auto* program = shownBox(runtime, "Form04", QStringLiteral("Text1(1)"));
    std::unique_ptr<QWidget> plainOwner = sameWidthWindow(program->window(), program);
    auto* plain = plainOwner->findChild<QPlainTextEdit*>();

    std::vector<LongWordRow> rows;
    for (const LongWordSize& size : kLongWords) {
        LongWordRow row{.characters = size.characters};
        QGuiApplication::clipboard()->setText(unbrokenWord(size.characters));
        // In turn, so that both meet the same state of the machine.
        for (int i = 0; i < size.samples; ++i) {
            row.pasteProgram.add(paste(app, program));
            row.pastePlain.add(paste(app, plain));
        }
        for (int i = 0; i < size.samples; ++i) {
            row.keyProgram.add(appendKey(app, program));
            row.keyPlain.add(appendKey(app, plain));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zrkn::bench
