// Opens the window at a desktop font of the given point size (0: the
// platform's own) and prints its size, each page's size, and every label
// or button text that does not fit its box, one "cut=" line each, and the
// size of each page's drawing.
#include "frmmain/frmmain.h"
#include "frmmain/tform1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabWidget>

#include <cstdio>

namespace {

bool Fits(const QLabel *label) {
    const QRect box = label->contentsRect();
    if (label->wordWrap())
        return label->fontMetrics()
                   .boundingRect(QRect(0, 0, box.width(), 100000),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text())
                   .height() <= box.height();
    const QFontMetrics metrics = label->fontMetrics();
    if (metrics.height() > box.height())
        return false;
    // Left-aligned, the ink must end inside; otherwise the whole advance.
    if (label->alignment() & Qt::AlignLeft && !label->text().contains(QLatin1Char('\n')))
        return metrics.boundingRect(label->text()).right() < box.width();
    return metrics.boundingRect(box, int(label->alignment()), label->text()).width() <= box.width();
}

bool Fits(const QPushButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    return metrics.horizontalAdvance(button->text()) <= box.width() &&
           metrics.height() <= box.height();
}

void PrintCuts(const QWidget &form, const QString &page) {
    for (const auto *label : form.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() && !Fits(label))
            std::printf("cut=%s %s: %s (%d x %d)\n", qPrintable(page),
                        qPrintable(label->objectName()), label->text().toUtf8().constData(),
                        label->width(), label->height());
    for (const auto *button : form.findChildren<QPushButton *>())
        if (button->isVisible() && !Fits(button))
            std::printf("cut=%s %s: %s\n", qPrintable(page), qPrintable(button->objectName()),
                        button->text().toUtf8().constData());
}

// The field's placeholder, where it shows before anything is typed.
bool PlaceholderFits(const QLineEdit *field) {
    // The field's frame and margins: its size hint less the 17 x that Qt
    // makes room for.
    const QFontMetrics metrics = field->fontMetrics();
    const int frame = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    return metrics.horizontalAdvance(field->placeholderText()) + frame <= field->width();
}

// Types the code into the field key by key, as a user would, after
// selecting what is there.
void Type(QLineEdit *field, const QString &code) {
    field->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(field, &erase);
    for (const QChar character : code) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
    }
    QApplication::processEvents();
}

// The printed-code dialog as Ctrl+K opens it, empty and then with codes
// whose details run longest.
void PrintDialogFit(tavrix::frmmain::TForm1 &form) {
    auto *read = form.findChild<QAction *>(QStringLiteral("ReadPrintedCode"));
    if (!read)
        qFatal("no ReadPrintedCode");
    read->trigger();
    auto *dialog = form.findChild<QDialog *>(QStringLiteral("PrintedCodeDialog"));
    auto *field = form.findChild<QLineEdit *>(QStringLiteral("PrintedCodeEdit"));
    if (!dialog || !field)
        qFatal("no printed-code dialog");
    QApplication::processEvents();
    std::printf("dialog=%dx%d\n", dialog->width(), dialog->height());
    if (!PlaceholderFits(field))
        std::printf("cut=Dialog placeholder: %s (%d)\n",
                    field->placeholderText().toUtf8().constData(), field->width());
    for (const char *code : {"104K 250V", "2A104J", "4n7", "10R", "472", "1N104K", "96Z"}) {
        Type(field, QString::fromLatin1(code));
        PrintCuts(*dialog, QStringLiteral("Dialog ") + QLatin1StringView(code));
    }
    dialog->close();
}

} // namespace

int main(int argc, char *argv[]) {
    tavrix::frmmain::InitializeModule();
    int status = 0;
    {
        QApplication application(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() != 2) {
            std::fprintf(stderr, "usage: %s POINT_SIZE\n", qPrintable(arguments.value(0)));
            return 2;
        }
        if (const double points = arguments[1].toDouble(); points > 0) {
            QFont font = QApplication::font();
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
        tavrix::frmmain::TForm1 form;
        form.show();
        std::printf("window=%dx%d\n", form.width(), form.height());
        auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (!pages)
            qFatal("no PageControl1");
        for (int index = 0; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            QApplication::processEvents();
            std::printf("page=%dx%d\n", pages->currentWidget()->width(),
                        pages->currentWidget()->height());
            PrintCuts(form, pages->tabText(index));
            // The page's drawing, at its logical size.
            for (const auto *picture : pages->currentWidget()->findChildren<QLabel *>())
                if (const QPixmap pixmap = picture->pixmap();
                    !pixmap.isNull() &&
                    picture->objectName().startsWith(QLatin1StringView("Image")) &&
                    picture->objectName() != QLatin1StringView("Image1"))
                    std::printf("drawing=%dx%d\n", int(pixmap.width() / pixmap.devicePixelRatio()),
                                int(pixmap.height() / pixmap.devicePixelRatio()));
        }
        PrintDialogFit(form);
        tavrix::frmmain::FinalizeModule();
    }
    return status;
}
