// What the tabs, band boxes and list items say they mean.
#include "windowdriver.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// The tooltip a user sees when the mouse rests at a point of the widget.
QString ToolTipAt(QWidget *widget, QPoint point) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, widget->mapToGlobal(point));
    QCoreApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestMeanings : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void eachTabSaysWhatItDecodes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tip");
        QTest::newRow("R1") << 0 << "Resistor: 3 bands, two digits and a multiplier";
        QTest::newRow("R2") << 1 << "Resistor: 4 bands with tolerance";
        QTest::newRow("R3") << 2 << "Resistor: 5 bands, three digits and tolerance";
        QTest::newRow("R4") << 3 << "Resistor: 6 bands with tolerance and temperature coefficient";
        QTest::newRow("C1") << 4 << "Capacitor: 3 colours on a drop-shaped body";
        QTest::newRow("C2") << 5 << "Capacitor: 5 bands with temperature coefficient";
        QTest::newRow("C3") << 6 << "Capacitor: 5 dots with tolerance and working voltage";
        QTest::newRow("C4") << 7 << "Capacitor: 4 colours with working voltage, in microfarads";
        QTest::newRow("C5") << 8 << "Capacitor: number code of three digits and a tolerance letter";
        QTest::newRow("D1") << 9 << "Diode: type number 1N, 2 digits and a suffix letter";
        QTest::newRow("D2") << 10 << "Diode: type number 1N, 3 digits and a suffix letter";
        QTest::newRow("D3") << 11 << "Diode: type number 1N, 4 digits and a suffix letter";
        QTest::newRow("L") << 12 << "Inductor: 4 bands with tolerance";
        QTest::newRow("About") << 13 << "Name, version and licence of the program";
    }

    void eachTabSaysWhatItDecodes() {
        QFETCH(int, page);
        QFETCH(QString, tip);
        driver->turnTo(page);
        QTabBar *tabs = driver->pageControl()->tabBar();
        QCOMPARE(ToolTipAt(tabs, tabs->tabRect(page).center()), tip);
    }

    void eachBandBoxSaysWhatItMeans_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tip");
        QTest::newRow("R1 band 3") << 0 << "ComboBox25"
                                   << "Band 3: multiplier";
        QTest::newRow("R2 band 4") << 1 << "ComboBox21"
                                   << "Band 4: tolerance";
        QTest::newRow("R4 band 6") << 3 << "ComboBox43"
                                   << "Band 6: temperature coefficient";
        QTest::newRow("C1 band 1") << 4 << "ComboBox47"
                                   << "Band 1: multiplier";
        QTest::newRow("C2 band 1") << 5 << "ComboBox6"
                                   << "Band 1: temperature coefficient";
        QTest::newRow("C4 band 4") << 7 << "ComboBox55"
                                   << "Band 4: working voltage";
        QTest::newRow("C5 third") << 8 << "ComboBox23"
                                  << "power of ten";
        QTest::newRow("C5 letter") << 8 << "ComboBox20"
                                   << "tolerance letter";
        QTest::newRow("D2 band 4") << 10 << "ComboBox29"
                                   << "Band 4: suffix letter";
        QTest::newRow("L band 2") << 12 << "ComboBox17"
                                  << "Band 2: second digit";
    }

    void eachBandBoxSaysWhatItMeans() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, tip);
        driver->turnTo(page);
        QComboBox *list = driver->box(qPrintable(box));
        QCOMPARE(ToolTipAt(list, list->rect().center()), tip);
    }

    void everyTabAndBandBoxHasATooltip() {
        QTabWidget *pages = driver->pageControl();
        for (int i = 0; i < pages->count(); ++i)
            QVERIFY2(!pages->tabToolTip(i).isEmpty(), qPrintable(pages->tabText(i)));
        for (auto *box : form->findChildren<QComboBox *>())
            QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->objectName()));
    }
};

QTEST_MAIN(TestMeanings)
#include "tst_meanings.moc"
