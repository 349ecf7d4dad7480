// Every window shows the application icon, and the icon offers each size a
// desktop asks for, the 64-pixel picture with its transparent margin.

#include "shell/names.h"
#include "tests/support/session.h"

#include <QIcon>

using namespace zrkn;
using namespace zrkn::test;

class TestWindowIcons : public QObject {
    Q_OBJECT
private slots:
    void offersEverySize_data();
    void offersEverySize();
};

void TestWindowIcons::offersEverySize_data() {
    QTest::addColumn<QString>("window");
    for (const WindowEntry& entry : windowRegistry()) {
        const QString name = toQString(entry.name);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestWindowIcons::offersEverySize() {
    QFETCH(QString, window);
    Session session;
    QWidget* shown = session.show(window.toStdString());
    QVERIFY(shown);
    const QIcon icon = shown->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage picture = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255);
        // Only the 64-pixel picture lets the title bar show through its corner.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), size == 64 ? 0 : 255);
    }
}

ZRKN_TEST_MAIN(TestWindowIcons)
#include "test_window_icons.moc"
