// The window as it starts, its keys, its buttons and its page changes.
#include "frmmain/findcontrol.h"
#include "windowdriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

using tavrix::frmmain::TForm1;
using tavrix::test::WindowDriver;

namespace {

// Tab indexes count from 0, so the last of the fourteen pages is 13.
constexpr int AboutPage = 13;
constexpr int R2Page = 1;
constexpr int R3Page = 2;

// Thirteen result lines, with none for About. R2's Label46 is second and R3's Label7 third, as
// their pages are among the tabs.
const char *const ResultLabels[] = {"Label36", "Label46", "Label7",  "Label41", "Label76",
                                    "Label10", "Label81", "Label83", "Label34", "Label58",
                                    "Label55", "Label13", "Label8"};

QStringList ResultLines(const WindowDriver &driver) {
    QStringList lines;
    for (const char *label : ResultLabels)
        lines.append(driver.text(label));
    return lines;
}

// Runs the event loop until the window ends it. A loop still running after
// GuardMs ends with 99: the window did not end it.
int RunUntilQuit(const std::function<void()> &action) {
    constexpr int GuardMs = 5000;
    // The action is queued so that it runs inside exec(). A quit requested before the loop starts
    // would have no effect, and the loop would run on to the guard.
    QTimer::singleShot(0, action);
    QTimer::singleShot(GuardMs, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

// The ways a user ends the program.
struct ExitRoute {
    const char *name;
    // A plain function pointer, so the lambdas below capture nothing and get the driver and form
    // as arguments.
    void (*take)(const WindowDriver &driver, TForm1 &form);
};
// The data rows refer to these by index and take their names from them, so a new route needs only
// an entry here.
const ExitRoute ExitRoutes[] = {
    {"Escape on a band box",
     [](const WindowDriver &driver, TForm1 &) {
         // The window starts on About, and a box on a hidden page cannot take the focus, so its
         // page must come to the front first.
         driver.turnTo(R2Page);
         driver.box("ComboBox31")->setFocus();
         driver.pressEscape();
     }},
    {"Close button",
     [](const WindowDriver &driver, TForm1 &) {
         QTest::mouseClick(driver.find<QPushButton>("Button2"), Qt::LeftButton);
     }},
    {"close box", [](const WindowDriver &, TForm1 &form) { form.close(); }},
    {"Enter on focused Close",
     [](const WindowDriver &driver, TForm1 &) {
         // With the focus on Close, Enter must press that button and not OK.
         driver.find("Button2")->setFocus();
         driver.pressEnter();
     }},
};

} // namespace

class TestTForm1 : public tavrix::test::WindowTest {
    Q_OBJECT

private slots:
    void startsOnAboutWithFocusOnOk() {
        QCOMPARE(driver->pageControl()->currentIndex(), AboutPage);
        QCOMPARE(driver->pageControl()->currentWidget()->objectName(), "TabSheet5");
        QCOMPARE(QApplication::focusWidget(), driver->find("Button1"));
        QCOMPARE(form->windowTitle(), "Tavrix v0.4");
        QCOMPARE(driver->find<QPushButton>("Button1")->text(), "OK");
        QCOMPARE(driver->find<QPushButton>("Button2")->text(), "Close");
        // Turning to a page is what decodes it, so right after the start all thirteen lines must
        // be empty.
        for (const QString &line : ResultLines(*driver))
            QVERIFY2(line.isEmpty(), "no page is decoded before it is shown");
    }

    void hasFourteenTabsInOrder() {
        const QStringList expected{"R1", "R2", "R3", "R4", "C1", "C2", "C3",
                                   "C4", "C5", "D1", "D2", "D3", "L",  "About"};
        // The sheets' numbers do not follow the tab order: R1 is TabSheet8 and About is TabSheet5.
        // Both lists must stay in step with the tabs.
        const QStringList sheets{"TabSheet8",  "TabSheet7",  "TabSheet1",  "TabSheet11",
                                 "TabSheet12", "TabSheet2",  "TabSheet13", "TabSheet14",
                                 "TabSheet6",  "TabSheet10", "TabSheet9",  "TabSheet3",
                                 "TabSheet4",  "TabSheet5"};
        QTabWidget *pages = driver->pageControl();
        // This count must hold before the loop, which indexes both lists by tab.
        QCOMPARE(pages->count(), expected.size());
        for (int i = 0; i < pages->count(); ++i) {
            QCOMPARE(pages->tabText(i), expected[i]);
            QCOMPARE(pages->widget(i)->objectName(), sheets[i]);
            driver->turnTo(i); // a page is laid out when it comes to the front
            QCOMPARE(pages->widget(i)->size(), QSize(196, 314));
        }
        // Scroll buttons keep the tabs reachable when all fourteen do not fit across the control.
        QVERIFY(pages->usesScrollButtons());
    }

    void isFixedSizeWithoutMaximise() {
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form->size(), QSize(222, 395));
        QCOMPARE(form->minimumSize(), QSize(222, 395));
        QCOMPARE(form->maximumSize(), QSize(222, 395));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        // Positions are relative to the form. OK covers x from 32 to 106 and Close starts at 112,
        // leaving 5 pixels between them.
        QCOMPARE(driver->pageControl()->geometry(), QRect(8, 8, 204, 340));
        QCOMPARE(driver->find("Button1")->geometry(), QRect(32, 360, 75, 25));
        QCOMPARE(driver->find("Button2")->geometry(), QRect(112, 360, 75, 25));
    }

    void opensCentredOnTheDesktop() {
        // The available area leaves out task bars and the like, so the centre is that of the
        // usable desktop.
        const QRect desktop = form->screen()->availableGeometry();
        // The horizontal and vertical offsets are added, and 2 pixels in all allow for centres
        // that fall between pixels.
        QVERIFY((form->geometry().center() - desktop.center()).manhattanLength() <= 2);
    }

    void aboutPageReadsNameDescriptionLicenceAndContacts() {
        auto *name = driver->find<QLabel>("Label16");
        auto *description = driver->find<QLabel>("Label17");
        QCOMPARE(name->text(), "Tavrix v0.4");
        QCOMPARE(description->text(), "Colour code decoder");
        QVERIFY(name->font().bold());
        QVERIFY(description->font().bold());
        // The copyright line wraps and shows whole, in whole lines.
        auto *copyright = driver->find<QLabel>("Label30");
        QVERIFY(copyright->text().startsWith("Copyright"));
        QVERIFY(copyright->wordWrap());
        // heightForWidth gives the height the wrapped text needs at the present width; a label
        // lower than that would cut it.
        QVERIFY(copyright->heightForWidth(copyright->width()) <= copyright->height());
        QCOMPARE(driver->text("Label37"), "E-mail:");
        QCOMPARE(driver->text("Label38"), "Web:");
        for (const char *address : {"Label32", "Label33"}) {
            auto *label = driver->find<QLabel>(address);
            QVERIFY(label->text().contains("example.org"));
            // The blue is fixed, whatever the desktop's palette.
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QVERIFY(!label->font().bold());
        }
        // The licence line wraps at 170 pixels and shows three whole lines at
        // most: the first line takes the font's height, each next one its line
        // spacing (smaller where the font's leading is negative).
        auto *licence = driver->find<QLabel>("Label31");
        QCOMPARE(licence->text(), "Free software under the MIT licence.");
        QVERIFY(licence->wordWrap());
        QCOMPARE(licence->width(), 170);
        const QFontMetrics metrics(licence->font());
        // With a font height of 15 and a line spacing of 16, the label must be 47 to 62 pixels
        // high: room for three lines but not for a fourth.
        QVERIFY(licence->height() >= metrics.height() + 2 * metrics.lineSpacing());
        QVERIFY(licence->height() < metrics.height() + 3 * metrics.lineSpacing());
        // The text must need more than one line at this width, or the wrapping would go untested.
        QVERIFY(licence->heightForWidth(170) > QFontMetrics(licence->font()).lineSpacing());
        // The icon, stretched to its box.
        auto *icon = driver->find<QLabel>("Image1");
        QCOMPARE(icon->geometry(), QRect(12, 17, 34, 35));
        // The device independent size divides out the screen's scale: a pixmap of 68 x 70 at ratio
        // 2 counts as 34 x 35.
        QCOMPARE(icon->pixmap().deviceIndependentSize(), QSizeF(34, 35));
        QVERIFY(!form->windowIcon().isNull());
    }

    void everyPictureBoxHoldsItsPicture() {
        const char *const boxes[] = {"Image4",  "Image5",  "Image6",  "Image7", "Image14",
                                     "Image8",  "Image15", "Image16", "Image9", "Image10",
                                     "Image11", "Image12", "Image13"};
        // Pages 0 to 12 are those with a drawing; About, page 13, is left out.
        for (int page = 0; page < 13; ++page) {
            driver->turnTo(page); // pictures are drawn when first shown
            QApplication::processEvents();
        }
        for (const char *name : boxes) {
            auto *box = driver->find<QLabel>(name);
            // The drawing is smaller than its box: centred, 160 x 40 in 168 x 62 leaves 4 pixels
            // at each side and 11 above and below.
            QCOMPARE(box->pixmap().deviceIndependentSize(), QSizeF(160, 40));
            QCOMPARE(box->size(), QSize(168, 62));
            QCOMPARE(box->alignment(), Qt::AlignCenter);
        }
    }

    // Each page's section captions, sized to their texts once it is shown.
    void captionsFitTheirTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("captions");
        // One caption for each page by tab index. The empty entry at index 8, C5, stands for the
        // page with two captions, Label35 and Label39.
        const QStringList bands{"Label40", "Label47", "Label6",  "Label62", "Label70",
                                "Label9",  "Label71", "Label82", "",        "Label57",
                                "Label56", "Label12", "Label11"};
        for (int page = 0; page < bands.size(); ++page)
            QTest::addRow("%d", page) << page
                                      << (bands[page].isEmpty() ? QStringList{"Label35", "Label39"}
                                                                : QStringList{bands[page]});
    }

    void captionsFitTheirTexts() {
        QFETCH(int, page);
        QFETCH(QStringList, captions);
        driver->turnTo(page);
        for (const QString &name : captions) {
            auto *caption = driver->find<QLabel>(qPrintable(name));
            QVERIFY(!caption->text().isEmpty());
            // The size hint is what the whole text needs, so equality means neither cut text nor
            // spare room.
            QCOMPARE(caption->size(), caption->sizeHint());
        }
    }

    void windowTabOrderIsPagesThenOkThenClose() {
        QStringList order;
        // The focus chain is a ring, so starting at the page control and stopping on the return to
        // it visits each widget once.
        QWidget *widget = driver->pageControl();
        do {
            // Only the form's direct children that take the Tab key count; the boxes inside the
            // pages are in the ring too but are passed over.
            if (widget->parentWidget() == form.get() && (widget->focusPolicy() & Qt::TabFocus))
                order.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != driver->pageControl());
        QCOMPARE(order, QStringList({"PageControl1", "Button1", "Button2"}));
    }

    void enterPressesOkWhileABandBoxHasTheFocus() {
        driver->turnTo(R2Page);
        const QString before = driver->text("Label46");
        // Index 3 multiplies by 10: the digits 1 and 0 then read 100 ohm, where index 0 gave 0.10
        // ohm.
        QComboBox *multiplier = driver->box("ComboBox26");
        driver->choose(multiplier, 3);
        QCOMPARE(driver->text("Label46"), before);
        // The focus must still be on the box, or Enter would reach the window by another way than
        // the one tested.
        QCOMPARE(QApplication::focusWidget(), multiplier);
        driver->pressEnter();
        QCOMPARE(driver->text("Label46"), "100.00 ohm +/- 10%");
    }

    void anOpenListKeepsEnterAndEscape() {
        driver->turnTo(R2Page);
        QComboBox *box = driver->box("ComboBox31");
        box->setFocus();
        // The spies are made after the page change, whose own decoding would otherwise be counted.
        QSignalSpy decoded(form.get(), &TForm1::decoded);
        QSignalSpy closed(driver->find<QPushButton>("Button2"), &QPushButton::clicked);
        // While the list is open it has the keyboard, so the keys go to the view and not to the
        // box.
        QWidget *list = box->view();

        box->showPopup();
        // The list may open and close with a delay, so each step waits for it before the next key
        // is sent.
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        // Down moved from index 1 to 2 and Return took it, so the key did its work in the list.
        QCOMPARE(box->currentIndex(), 2);

        box->showPopup();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());

        // Neither key may get through to the window: Enter would decode and Escape would press
        // Close.
        QCOMPARE(decoded.count(), 0);
        QCOMPARE(closed.count(), 0);
        // The choice has changed, yet the line still shows the bands decoded before.
        QCOMPARE(driver->text("Label46"), "  0.10 ohm +/- 10%");
    }

    void okOnAboutChangesNothing() {
        QSignalSpy decoded(form.get(), &TForm1::decoded);
        const QStringList before = ResultLines(*driver);
        driver->clickOk();
        driver->pressEnter();
        // OK on About must not even emit the signal, besides leaving the lines as they were.
        QCOMPARE(decoded.count(), 0);
        QCOMPARE(ResultLines(*driver), before);
    }

    void pageChangeDecodesOnce() {
        QSignalSpy decoded(form.get(), &TForm1::decoded);
        driver->turnTo(R2Page);
        QCOMPARE(decoded.count(), 1);
        // The signal's first argument is the index of the page decoded.
        QCOMPARE(decoded.takeFirst().at(0).toInt(), R2Page);
        QCOMPARE(driver->text("Label46"), "  0.10 ohm +/- 10%");
    }

    void turningBackDecodesTheNewChoice() {
        driver->turnTo(R2Page);
        // The four choices are digits 4 and 7, times 100, at 5 %: 47 x 100 = 4700 ohm, shown as
        // 4.70 kohm.
        driver->choose(driver->box("ComboBox31"), 4);
        driver->choose(driver->box("ComboBox30"), 7);
        driver->choose(driver->box("ComboBox26"), 4);
        driver->choose(driver->box("ComboBox21"), 1);
        QCOMPARE(driver->text("Label46"), "  0.10 ohm +/- 10%");
        // Leaving R2 and coming back decodes it afresh, without OK or Enter.
        driver->turnTo(R3Page);
        driver->turnTo(R2Page);
        QCOMPARE(driver->text("Label46"), "  4.70 kohm +/- 5%");
    }

    void choosingAloneChangesNothing() {
        driver->turnTo(R2Page);
        // Made after the turn to R2, so that only a decoding caused by the choice would count.
        QSignalSpy decoded(form.get(), &TForm1::decoded);
        driver->choose(driver->box("ComboBox31"), 9);
        QCOMPARE(decoded.count(), 0);
        QCOMPARE(driver->text("Label46"), "  0.10 ohm +/- 10%");
    }

    // A name the form lacks stops the program with that name, rather than
    // giving a null pointer to crash on later. The stop runs in a copy of
    // this test program.
    void unknownControlNameStopsNamingIt() {
        // True only in the copy. Should the lookup return after all, this function passes, the
        // copy ends with 0, and the checks below fail in the parent.
        if (qEnvironmentVariableIsSet("TAVRIX_FIND_UNKNOWN_CONTROL")) {
            tavrix::frmmain::FindControl<QLabel>(form.get(), "Label999");
            return;
        }
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for the copy alone; without it the copy would take the parent's path and start yet
        // another copy.
        environment.insert(QStringLiteral("TAVRIX_FIND_UNKNOWN_CONTROL"), QStringLiteral("1"));
        copy.setProcessEnvironment(environment);
        // The message may come on either output channel, so both are read as one.
        copy.setProcessChannelMode(QProcess::MergedChannels);
        // Naming the function makes the copy run this one test and not the whole class.
        copy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("unknownControlNameStopsNamingIt")});
        QVERIFY(copy.waitForFinished(30000));
        // An abort is reported as a crash or as a nonzero exit code, depending on the platform.
        // The message checked next tells this stop from any other.
        QVERIFY(copy.exitStatus() == QProcess::CrashExit || copy.exitCode() != 0);
        QVERIFY(copy.readAll().contains("TForm1 has no control named Label999"));
    }

    void endsWithStatusZero_data() {
        // The row holds an index because int is a type Qt Test can already store.
        QTest::addColumn<int>("route");
        for (std::size_t i = 0; i < std::size(ExitRoutes); ++i)
            QTest::newRow(ExitRoutes[i].name) << int(i);
    }

    void endsWithStatusZero() {
        QFETCH(int, route);
        // Capturing by reference is sound because the action runs inside RunUntilQuit, before this
        // function returns.
        const int status = RunUntilQuit([&] { ExitRoutes[route].take(*driver, *form); });
        QCOMPARE(status, 0);
    }
};

QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
