// Where a window goes: its frame centred on the screen's available area, and
// its title bar on the screen where the window is larger than the area.

#include "shell/placement.h"

#include <QTest>

using namespace zrkn;

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void frameCentredOnTheArea_data();
    void frameCentredOnTheArea();
};

void TestPlacement::frameCentredOnTheArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("clientPlace");

    const QRect screen(0, 0, 1024, 768);
    const QMargins titleBar(1, 22, 1, 4); // left, top, right, bottom
    QTest::newRow("no frame known yet")
        << screen << QSize(221, 70) << QMargins() << QPoint(401, 349);
    QTest::newRow("frame with a title bar")
        << screen << QSize(221, 70) << titleBar << QPoint(401, 358);
    QTest::newRow("area below a panel")
        << QRect(0, 30, 1024, 738) << QSize(256, 192) << titleBar << QPoint(384, 312);
    QTest::newRow("taller than the area: title bar at its top")
        << QRect(0, 0, 320, 200) << QSize(255, 192) << titleBar << QPoint(32, 22);
    QTest::newRow("wider than the area: left edge at its left")
        << QRect(10, 0, 200, 768) << QSize(258, 50) << titleBar << QPoint(11, 368);
}

void TestPlacement::frameCentredOnTheArea() {
    QFETCH(QRect, area);
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, clientPlace);
    QCOMPARE(centredClientPlace(area, client, frame), clientPlace);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_placement.moc"
