// What a screen reader finds in the window, in process: the accessible tree,
// its names, roles, relations and states, and the events after a change.
// tools/check-screen-reader hears the same through Orca.
#include "windowdriver.h"

#include <QAccessible>
#include <QSet>
#include <QTabBar>

#include <vector>

// The tests ask Qt for a widget's accessible interface and compare its answers with the form, so
// they need no running screen reader. What was announced is read back from the notification in the
// status bar, through said(), rather than caught as an event.
class TestAccessibleTree : public tavrix::test::WindowTest {
    Q_OBJECT

    QAccessibleInterface *accessible(QObject *object) {
        // Qt owns the interface, so callers must not delete it. A missing one ends the whole test
        // program: QVERIFY cannot be used in a function that returns a value, and this way callers
        // need no null check.
        QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
        if (!found)
            qFatal("no accessible interface for %s", qPrintable(object->objectName()));
        return found;
    }

    // The row's children are the 14 tabs, at the same indexes as their pages, followed by the two
    // scroll arrows at 14 and 15.
    QAccessibleInterface *tabRow() { return accessible(driver->pageControl()->tabBar()); }

private slots:
    void theWindowIsAFrame() {
        QCOMPARE(accessible(form.get())->role(), QAccessible::Window);
        // The title carries the version number, so this text has to change along with it.
        QCOMPARE(accessible(form.get())->text(QAccessible::Name), "Tavrix v0.4");
    }

    // Everything a screen reader can reach from the window: no bevel, every
    // picture named, every box labelled and its item readable as text.
    void theTreeHasNoBevelNoUnnamedPictureNoUnlabelledBox() {
        QSet<QObject *> boxes;
        QSet<QObject *> pictures;
        // Nodes still to be visited, each with its depth below the window. The walk takes the last
        // one added and adds its children, until none is left.
        std::vector<std::pair<QAccessibleInterface *, int>> open{{accessible(form.get()), 0}};
        while (!open.empty()) {
            auto [node, depth] = open.back();
            open.pop_back();
            // Stops the walk if a node turns up among its own descendants, which would otherwise
            // keep it going for ever.
            QVERIFY(depth < 30);
            QObject *object = node->object();
            const QString name = object ? object->objectName() : QString();
            // Compares for QFrame itself, so classes derived from it, such as QLabel, may appear.
            // Nodes without an object of their own pass, and so does their empty name.
            QVERIFY2(!object || object->metaObject() != &QFrame::staticMetaObject,
                     qPrintable(name));
            if (node->role() == QAccessible::Graphic) {
                QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(name));
                pictures.insert(object);
            }
            if (node->role() == QAccessible::ComboBox) {
                const auto labels = node->relations(QAccessible::Label);
                QVERIFY2(!labels.isEmpty(), qPrintable(name));
                QVERIFY2(!labels.first().first->text(QAccessible::Name).isEmpty(),
                         qPrintable(name));
                QAccessibleTextInterface *text = node->textInterface();
                QVERIFY2(text, qPrintable(name));
                // The text must be the whole current item, not just present: a reader takes it
                // from here rather than from the widget.
                QCOMPARE(text->text(0, text->characterCount()),
                         qobject_cast<QComboBox *>(object)->currentText());
                boxes.insert(object);
            }
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface *child = node->child(i);
                QVERIFY2(child, qPrintable(name));
                // Going down and back up must give the very same interface, since a reader also
                // walks from a widget up to its window.
                QCOMPARE(child->parent(), node);
                open.emplace_back(child, depth + 1);
            }
        }
        QSet<QObject *> allBoxes;
        for (auto *box : form->findChildren<QComboBox *>())
            allBoxes.insert(box);
        // Equal sets mean that the walk reached each box of the form, on the pages that are not
        // shown too, and met no combo box from elsewhere, such as one inside another widget.
        QCOMPARE(boxes, allBoxes);
        QCOMPARE(pictures.size(), 14); // a drawing on each decoding page, the icon on About
    }

    void picturesAreNamedByTheirDrawing_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::newRow("R3") << "Image6"
                            << "drawing of a five-band resistor";
        QTest::newRow("C1") << "Image14"
                            << "drawing of a drop-shaped capacitor with three colours";
        QTest::newRow("C5") << "Image9"
                            << "drawing of a capacitor with a printed number code";
        QTest::newRow("L") << "Image13"
                           << "drawing of a four-band inductor";
        QTest::newRow("icon") << "Image1"
                              << "program icon";
    }

    void picturesAreNamedByTheirDrawing() {
        QFETCH(QString, picture);
        QFETCH(QString, name);
        // No page is turned first: the name and role must hold for pictures on hidden pages as
        // well.
        QAccessibleInterface *image = accessible(driver->find(qPrintable(picture)));
        QCOMPARE(image->role(), QAccessible::Graphic);
        QCOMPARE(image->text(QAccessible::Name), name);
    }

    void c5BoxesAreLabelledByTheirCaptions_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("first digit") << "ComboBox24"
                                     << "number code"
                                     << "first digit";
        QTest::newRow("power of ten") << "ComboBox23"
                                      << "number code"
                                      << "power of ten";
        QTest::newRow("letter") << "ComboBox20"
                                << "tolerance"
                                << "tolerance letter";
    }

    // The digit boxes share the caption "number code", so the label alone cannot tell them apart;
    // the description has to say which digit is meant.
    void c5BoxesAreLabelledByTheirCaptions() {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        driver->turnTo(8);
        QAccessibleInterface *list = accessible(driver->box(qPrintable(box)));
        const auto labels = list->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
        QCOMPARE(list->text(QAccessible::Description), description);
    }

    void tabsSayTheirPageAndItsPlace_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("R1") << 0 << "R1"
                            << "Resistor: 3 bands, two digits and a multiplier, page 1 of 14";
        QTest::newRow("C5") << 8 << "C5"
                            << "Capacitor: number code of three digits and a tolerance letter, "
                               "page 9 of 14";
        QTest::newRow("L") << 12 << "L"
                           << "Inductor: 4 bands with tolerance, page 13 of 14";
        QTest::newRow("About") << 13 << "About"
                               << "Name, version and licence of the program, page 14 of 14";
    }

    // The place in the description counts from 1 while pages are indexed from 0: C5 has index 8
    // and is read as page 9 of 14.
    void tabsSayTheirPageAndItsPlace() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        driver->turnTo(page);
        QAccessibleInterface *row = tabRow();
        QCOMPARE(row->role(), QAccessible::PageTabList);
        for (int i = 0; i < 14; ++i) {
            QAccessibleInterface *tab = row->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->parent(), row);
            // child() and indexOfChild() must undo each other, or a reader would give a tab the
            // wrong place.
            QCOMPARE(row->indexOfChild(tab), i);
            // Checked for each tab, so the old one must have lost its selected state as well as
            // the new one gained it.
            QCOMPARE(tab->state().selected, i == page);
        }
        QCOMPARE(row->child(page)->text(QAccessible::Name), caption);
        QCOMPARE(row->child(page)->text(QAccessible::Description), description);

        // The page itself is named by its tab, not a nameless pane.
        QAccessibleInterface *sheet = accessible(driver->pageControl()->widget(page));
        QCOMPARE(sheet->text(QAccessible::Name), caption);
        QCOMPARE(sheet->parent()->role(), QAccessible::Client);
    }

    void theScrollArrowsHaveOurNames() {
        QAccessibleInterface *row = tabRow();
        // 14 tabs and two arrows. The arrows come last, so that the index of a tab stays the index
        // of its page.
        QCOMPARE(row->childCount(), 16);
        QCOMPARE(row->child(14)->text(QAccessible::Name), "Scroll left");
        QCOMPARE(row->child(15)->text(QAccessible::Name), "Scroll right");
        QCOMPARE(row->indexOfChild(row->child(15)), 15);
    }

    // What the window says last: the notification in its status bar, which
    // screen readers read out when it is shown anew. (Offscreen, Qt 6.4 sends
    // no events at all; tools/check-screen-reader hears them through Orca.)
    QString said() {
        // This helper stands among the slots, but QtTest runs only those that return void, so it
        // is not taken for a test.
        QAccessibleInterface *window = accessible(form.get());
        // The status bar must be the window's last child and the notification its first; a change
        // to that order ends the program here instead of giving a wrong text.
        QAccessibleInterface *statusBar = window->child(window->childCount() - 1);
        if (!statusBar || statusBar->role() != QAccessible::StatusBar)
            qFatal("the window has no status bar last");
        QAccessibleInterface *notification = statusBar->child(0);
        // The links upwards are checked too, so that the notification can be traced back to the
        // window it speaks for.
        if (!notification || notification->role() != QAccessible::Notification ||
            notification->parent() != statusBar || statusBar->parent() != window)
            qFatal("the status bar holds no notification");
        return notification->text(QAccessible::Name);
    }

    // A new item is the box's text, and is said at once.
    void aNewItemIsTextAndIsSaid() {
        driver->turnTo(1);
        QComboBox *box = driver->box("ComboBox31");
        box->setFocus(Qt::TabFocusReason);
        // The box starts at brown, so Down gives red and Up brings brown back. Each is a real
        // change and replaces what was said before.
        QTest::keyClick(box, Qt::Key_Down);
        QAccessibleTextInterface *text = accessible(box)->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), "red");
        QCOMPARE(accessible(box)->text(QAccessible::Value), "red");
        QCOMPARE(said(), "red");
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(said(), "brown");
        // Qt's hidden list presents an item found by typing; said once only.
        QTest::keyClick(box, Qt::Key_Y);
        QCOMPARE(accessible(box)->text(QAccessible::Value), "yellow");
        // The value has moved on to yellow while the notification still holds brown: the window
        // added no announcement of its own to the one from Qt's list.
        QCOMPARE(said(), "brown");
    }

    // Enter says the whole new line, which is also the label's text; a page
    // change says nothing of its line, nor does OK on About.
    void aNewResultLineIsTextAndIsSaidAfterEnter() {
        driver->turnTo(1);
        // Turning to the page has already happened here, and nothing has been said yet.
        QCOMPARE(said(), "");
        driver->choose(driver->box("ComboBox31"), 4);
        driver->pressEnter();
        QCOMPARE(said(), "  0.40 ohm +/- 10%");
        QAccessibleTextInterface *text = accessible(driver->find("Label46"))->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), "  0.40 ohm +/- 10%");
        QCOMPARE(accessible(driver->find("Label46"))->text(QAccessible::Name),
                 "  0.40 ohm +/- 10%");

        driver->turnTo(2);
        // The notification keeps its last text, so finding the line of page 1 again shows that
        // turning to page 2 put nothing in its place.
        QCOMPARE(said(), "  0.40 ohm +/- 10%");
        driver->turnTo(13);
        // About has no result line, so OK must leave the notification as it was, neither emptied
        // nor replaced.
        driver->clickOk();
        QCOMPARE(said(), "  0.40 ohm +/- 10%");
    }
};

QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
