// What the user sees of the game-choice window, the edition menus and the
// About window: client size, caption, background, and the buttons where the
// layout puts them.

#include "tests/support/session.h"

using namespace zrkn;

namespace {

// Opens windows in a Session of their own and compares the widgets and the grabbed client image
// with the expectations in the data rows. Button is one expected push button, and a list of them
// travels as a single column. The first test checks the layout and the bare background, the second
// where light pixels may appear, and the third works from font metrics instead of pixels. Each
// test fetches its columns by the names its _data function gave them, so the two have to change
// together.
struct Button {
    QString name;
    QString caption;
    QRect rect;
};

} // namespace

// Lets a list of buttons be a test-data column. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(QList<Button>)

class TestShellPixels : public QObject {
    Q_OBJECT
private slots:
    void windowShowsItsLayout_data();
    void windowShowsItsLayout();
    void lightLetteringOnlyInsideLabels_data();
    void lightLetteringOnlyInsideLabels();
    void labelTextFitsItsRectangle_data();
    void labelTextFitsItsRectangle();
};

void TestShellPixels::windowShowsItsLayout_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QList<Button>>("buttons");
    const QColor black(0, 0, 0);
    QTest::newRow("game choice") << "Form00"
                                 << "Select Game" << QSize(221, 70) << black
                                 << QList<Button>{{"Command1", "J/N/N", {8, 8, 65, 25}},
                                                  {"Command2", "TF/ZZ", {80, 8, 65, 25}},
                                                  {"Command3", "Q/K", {152, 8, 65, 25}},
                                                  {"Command4", "About...", {8, 40, 65, 25}}};
    QTest::newRow("Q/K menu") << "Form01"
                              << "ZRKN Q/K Main" << QSize(258, 50) << black
                              << QList<Button>{{"Command3", "<", {0, 0, 17, 17}},
                                               {"Command1", "Zarkolog", {24, 16, 105, 25}},
                                               {"Command2", "Normal Box", {144, 16, 105, 25}}};
    QTest::newRow("J/N/N menu") << "Form02"
                                << "ZRKN J/N/N Main" << QSize(263, 40) << QColor(192, 192, 0)
                                << QList<Button>{{"Command1", "<", {0, 0, 17, 17}},
                                                 {"Command3", "Zarkolog", {32, 8, 105, 25}},
                                                 {"Command2", "Normal Box", {152, 8, 105, 25}}};
    QTest::newRow("TF/ZZ menu") << "Form03"
                                << "ZRKN TF/ZZ Main" << QSize(262, 40) << QColor(128, 128, 128)
                                << QList<Button>{{"Command1", "<", {0, 0, 17, 17}},
                                                 {"Command3", "Zarkolog", {32, 8, 105, 25}},
                                                 {"Command2", "Normal Box", {152, 8, 105, 25}}};
    // With no buttons the button loop does nothing, but the size, the flags and the background are
    // still checked.
    QTest::newRow("About") << "Form4"
                           << "About..." << QSize(187, 120) << black << QList<Button>{};
}

void TestShellPixels::windowShowsItsLayout() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QColor, background);
    QFETCH(QList<Button>, buttons);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    // Equal minimum and maximum sizes are what pins a widget to one size in Qt.
    QCOMPARE(w->minimumSize(), client); // fixed: the user cannot resize it
    QCOMPARE(w->maximumSize(), client);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    const QImage image = test::grabClient(w);
    QCOMPARE(image.size(), client);
    QRegion covered;
    for (const Button& b : buttons) {
        // The cast gives null for a control of another kind, and the check then names the button
        // at fault.
        auto* button = qobject_cast<QPushButton*>(test::control(w, b.name));
        QVERIFY2(button, qPrintable(b.name));
        QCOMPARE(button->text(), b.caption);
        QCOMPARE(button->geometry(), b.rect);
        // A standard button face in the system button colour, whatever
        // colour its definition stores.
        const QPoint face = b.rect.topLeft() + QPoint(3, b.rect.height() - 4);
        // The sample is three columns in from the left and in the fourth row from the bottom. For
        // the button at (8, 8) of 65 by 25 that is (11, 29).
        QCOMPARE(image.pixelColor(face), QColor(192, 192, 192));
        covered += b.rect;
    }
    // Labels and other direct children are taken out too, so that only bare window is compared
    // below. Buttons are added a second time, which changes nothing in a union of areas.
    for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        covered += child->geometry();
    // Goes over the whole image, so a stray mark anywhere outside the children fails the test at
    // its first pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!covered.contains(QPoint(x, y)))
                QCOMPARE(image.pixelColor(x, y), background);
}

void TestShellPixels::lightLetteringOnlyInsideLabels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("labels");
    // Both windows listed here have a black background, so a light pixel outside the buttons can
    // only come from something drawn on it.
    QTest::newRow("game choice") << "Form00" << 1;
    QTest::newRow("About") << "Form4" << 3;
}

void TestShellPixels::lightLetteringOnlyInsideLabels() {
    QFETCH(QString, window);
    QFETCH(int, labels);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    const QImage image = test::grabClient(w);
    QRegion labelArea;
    QRegion buttonArea;
    // geometry() is relative to the parent widget, so these areas match the image as long as
    // labels and buttons sit directly in the window.
    for (QLabel* label : w->findChildren<QLabel*>())
        labelArea += label->geometry();
    for (QPushButton* button : w->findChildren<QPushButton*>())
        buttonArea += button->geometry();
    QCOMPARE(w->findChildren<QLabel*>().size(), labels);
    int lightInside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A button's grey face, 192 in each channel, would count as light and has to be left
            // out.
            if (buttonArea.contains(QPoint(x, y)))
                continue;
            // qGray weighs the three channels into one value from 0 to 255, so softened letter
            // edges below the middle do not count.
            const bool light = qGray(image.pixel(x, y)) > 128;
            if (labelArea.contains(QPoint(x, y)))
                lightInside += light ? 1 : 0;
            else
                QVERIFY2(!light, qPrintable(QStringLiteral("light pixel at %1,%2").arg(x).arg(y)));
        }
    // Guards against labels that show nothing, which would pass the loop above. The count is a sum
    // over the window: with three labels it has to exceed 150 in all, not 50 in each.
    QVERIFY(lightInside > 50 * labels);
}

void TestShellPixels::labelTextFitsItsRectangle_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    // How many lines the caption has to take at the label's width, counting those made by word
    // wrap.
    QTest::addColumn<int>("lines");
    QTest::newRow("version line") << "Form00"
                                  << "Label1" << 1;
    QTest::newRow("maker line") << "Form4"
                                << "Label1" << 1;
    QTest::newRow("address") << "Form4"
                             << "Label2" << 1;
    QTest::newRow("dedication") << "Form4"
                                << "Label3" << 2;
}

void TestShellPixels::labelTextFitsItsRectangle() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, lines);
    test::Session session;
    QWidget* w = session.show(window.toStdString());
    auto* l = qobject_cast<QLabel*>(test::control(w, label));
    QVERIFY(l);
    // Lay the caption out as the label does, and check that every line's ink
    // lies inside the label: no sliver of a further line, nothing cut off.
    const QFontMetrics metrics(l->font());
    // The height of 1000 is ample room, so the result tells how much the text needs and not how
    // much the label offers.
    const QRect laid = metrics.boundingRect(
        QRect(0, 0, l->width(), 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text());
    // Whole-number division turns the height into lines: with a line spacing of 13, a height of 26
    // gives 2.
    QCOMPARE(laid.height() / metrics.lineSpacing(), lines);
    QVERIFY(laid.width() <= l->width());
    // Counted from the label's top: with a spacing of 13 and an ascent of 11, the second line's
    // baseline is at 13 + 11 = 24.
    const int lastBaseline = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
    // This rectangle is relative to the baseline, so its bottom is how far the ink goes below it.
    // The text is measured as one piece, so a deep letter from the first line counts for the last
    // line too, which errs on the strict side.
    const QRect ink = metrics.tightBoundingRect(l->text());
    // Rows count from 0, so ink in row height - 1 still fits and ink in row height does not.
    QVERIFY2(lastBaseline + ink.bottom() < l->height(),
             qPrintable(QStringLiteral("ink to row %1 of %2")
                            .arg(lastBaseline + ink.bottom())
                            .arg(l->height())));
}

ZRKN_TEST_MAIN(TestShellPixels)
#include "test_shell_pixels.moc"
