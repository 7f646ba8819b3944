// Thousands of random user actions on the real window: turning pages by tab
// or keyboard, choosing items with the keyboard, OK and Enter. After each
// one, every result label must hold the line the core computes for the
// selections it was last decoded with, and the page in front must have been
// decoded exactly when the user asked for it. Also starts and quits the
// window the way the program does, for the leak check.
#include "frmmain/dispatchtable.h"
#include "frmmain/frmmain.h"
#include "windowdriver.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

using tavrix::frmmain::TForm1;
using tavrix::test::WindowDriver;
namespace codes = tavrix::codes;

namespace {

// The decoding pages, as the window's own dispatch table has them; the
// page tests check that table against the lists each page must show.
constexpr auto &Pages = tavrix::frmmain::DecodingPages;
constexpr int PageCount = 14; // the decoding pages and About

// A fixed seed, so that a failure comes back on every run.
constexpr std::mt19937::result_type Seed = 0x7a5e1d;
constexpr int Actions = 10000;

// What the window should show, kept apart from the window itself.
struct Model {
    int front = 0;
    std::array<std::vector<int>, Pages.size()> selections;
    std::array<QString, Pages.size()> lines;
};

QString Line(std::size_t page, const std::vector<int> &selections) {
    return QString::fromStdString(
        codes::DecodeLine(*codes::PageOf(Pages[page].page).code,
                          codes::BandSelection(selections.data(), selections.size())));
}

class Monkey {
public:
    Monkey(TForm1 &form, WindowDriver &driver)
        : form(form)
        , driver(driver) {
        for (std::size_t page = 0; page < Pages.size(); ++page) {
            labels[page] = driver.find<QLabel>(Pages[page].resultLabel.data());
            model.lines[page] = labels[page]->text();
            for (std::size_t band = 0; band < codes::PageOf(Pages[page].page).code->bands.size();
                 ++band) {
                boxes[page].push_back(driver.box(Pages[page].boxes[band].data()));
                model.selections[page].push_back(boxes[page].back()->currentIndex());
            }
        }
        model.front = driver.pageControl()->currentIndex();
        QObject::connect(&form, &TForm1::decoded, &form,
                         [this](int page) { decoded.push_back(page); });
    }

    // One random action; empty when the window is as the model says.
    QString step() {
        decoded.clear();
        switch (std::uniform_int_distribution(0, 9)(random)) {
        case 0:
            return turnByTab();
        case 1:
            return turnByKeyboard();
        case 2:
        case 3:
        case 4:
        case 5:
            return choose();
        case 6:
        case 7:
            driver.clickOk();
            return ok("OK");
        default:
            return pressEnter();
        }
    }

private:
    QString turnByTab() {
        const int page = pick(PageCount);
        driver.turnTo(page);
        return turned(QStringLiteral("click tab %1").arg(page), page);
    }

    // From the tab row, as a keyboard user would: Ctrl+Tab goes round, the
    // arrows stop at the ends. (A list box keeps Ctrl+Tab to itself.)
    QString turnByKeyboard() {
        QTabBar *bar = driver.pageControl()->tabBar();
        bar->setFocus(Qt::TabFocusReason);
        const bool back = pick(2) == 0;
        if (pick(2) == 0) {
            QTest::keyClick(bar, Qt::Key_Tab,
                            back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            return turned(back ? QStringLiteral("Ctrl+Shift+Tab") : QStringLiteral("Ctrl+Tab"),
                          (model.front + (back ? PageCount - 1 : 1)) % PageCount);
        }
        QTest::keyClick(bar, back ? Qt::Key_Left : Qt::Key_Right);
        return turned(back ? QStringLiteral("Left") : QStringLiteral("Right"),
                      std::clamp(model.front + (back ? -1 : 1), 0, PageCount - 1));
    }

    QString choose() {
        if (!isDecodingPage(model.front))
            return check(QStringLiteral("nothing to choose on About"), std::nullopt);
        const auto page = std::size_t(model.front);
        const std::size_t band = std::size_t(pick(int(boxes[page].size())));
        QComboBox *box = boxes[page][band];
        int &selection = model.selections[page][band];
        QString action;
        switch (pick(5)) {
        case 0:
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Up);
            selection = std::max(selection - 1, 0);
            action = QStringLiteral("Up");
            break;
        case 1:
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Down);
            selection = std::min(selection + 1, box->count() - 1);
            action = QStringLiteral("Down");
            break;
        case 2:
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_End);
            selection = box->count() - 1;
            action = QStringLiteral("End");
            break;
        default:
            selection = pick(box->count());
            driver.choose(box, selection);
            action = QStringLiteral("choose %1").arg(selection);
        }
        action = QStringLiteral("%1 in %2").arg(action, box->objectName());
        return check(action, std::nullopt);
    }

    // Enter wherever the focus is, except on Close, where it would end the run.
    QString pressEnter() {
        if (form.focusWidget() == driver.find("Button2"))
            driver.find("Button1")->setFocus(Qt::TabFocusReason);
        driver.pressEnter();
        return ok("Enter");
    }

    QString ok(const char *action) { return check(QLatin1StringView(action), model.front); }

    QString turned(const QString &action, int page) {
        const bool changed = page != model.front;
        model.front = page;
        return check(action, changed ? std::optional(page) : std::nullopt);
    }

    // The page in front, the selections and every result line, and which
    // page was decoded: `decodes` when one should have been, else none.
    QString check(const QString &action, std::optional<int> decodes) {
        if (decodes && isDecodingPage(*decodes)) {
            const auto page = std::size_t(*decodes);
            model.lines[page] = Line(page, model.selections[page]);
        }
        const std::vector<int> expected =
            decodes && isDecodingPage(*decodes) ? std::vector<int>{*decodes} : std::vector<int>{};
        QString problem;
        if (const int front = driver.pageControl()->currentIndex(); front != model.front)
            problem = QStringLiteral("page %1 in front, expected %2").arg(front).arg(model.front);
        else if (decoded != expected)
            problem = QStringLiteral("%1 pages decoded, expected %2")
                          .arg(decoded.size())
                          .arg(expected.size());
        for (std::size_t page = 0; page < Pages.size() && problem.isEmpty(); ++page) {
            for (std::size_t band = 0; band < boxes[page].size() && problem.isEmpty(); ++band)
                if (boxes[page][band]->currentIndex() != model.selections[page][band])
                    problem = QStringLiteral("%1 selects %2, expected %3")
                                  .arg(boxes[page][band]->objectName())
                                  .arg(boxes[page][band]->currentIndex())
                                  .arg(model.selections[page][band]);
            if (problem.isEmpty() && labels[page]->text() != model.lines[page])
                problem =
                    QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                        .arg(labels[page]->objectName(), labels[page]->text(), model.lines[page]);
        }
        return problem.isEmpty() ? problem : QStringLiteral("after %1: %2").arg(action, problem);
    }

    static bool isDecodingPage(int page) { return page >= 0 && page < int(Pages.size()); }

    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    TForm1 &form;
    WindowDriver &driver;
    std::mt19937 random{Seed};
    Model model;
    std::array<QLabel *, Pages.size()> labels{};
    std::array<std::vector<QComboBox *>, Pages.size()> boxes;
    std::vector<int> decoded;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tavrix::frmmain::InitializeModule(); }
    void cleanupTestCase() { tavrix::frmmain::FinalizeModule(); }

    void randomActionsShowTheCoresLines() {
        TForm1 form;
        WindowDriver driver(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Monkey monkey(form, driver);
        for (int step = 1; step <= Actions; ++step) {
            const QString problem = monkey.step();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2").arg(Seed).arg(step)));
            QVERIFY2(problem.isEmpty(),
                     qPrintable(
                         QStringLiteral("seed %1, step %2, %3").arg(Seed).arg(step).arg(problem)));
        }
    }

    // As the program runs: shown, then Escape inside the event loop.
    void startsAndQuits() {
        TForm1 form;
        WindowDriver driver(form);
        form.show();
        QTimer::singleShot(0, &form, [&] { driver.pressEscape(); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
