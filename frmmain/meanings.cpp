#include "meanings.h"

#include <QComboBox>
#include <QTabWidget>

namespace tavrix::frmmain {
namespace {

QString Text(Rs id) {
    return QString::fromStdString(ResourceText(id));
}

} // namespace

QString PageMeaning(int pageIndex) {
    if (pageIndex < 0 || std::size_t(pageIndex) >= PageMeanings.size())
        return {};
    return Text(PageMeanings[std::size_t(pageIndex)]);
}

QString BandName(const PageRow &row, std::size_t band) {
    QString meaning = Text(row.bands[band].meaning);
    if (!row.numberedBands)
        return meaning;
    // One substitution: a placeholder in the band number or the meaning, or
    // one formed by the first substitution, is never substituted again.
    return Text(Rs::NumberedBandName).arg(QString::number(band + 1), meaning);
}

void ShowMeanings(QTabWidget *pageControl) {
    for (int index = 0; index < pageControl->count(); ++index) {
        pageControl->setTabToolTip(index, PageMeaning(index));
        const PageRow &row = DispatchTable[std::size_t(index)];
        if (!row.code)
            continue;
        QWidget *page = pageControl->widget(index);
        for (std::size_t band = 0; band < row.code->bands.size(); ++band) {
            const std::string_view name = row.bands[band].box;
            auto *box = page->findChild<QComboBox *>(
                QLatin1StringView(name.data(), qsizetype(name.size())));
            if (!box)
                qFatal("no band box %.*s", int(name.size()), name.data());
            box->setToolTip(BandName(row, band));
        }
    }
}

} // namespace tavrix::frmmain
