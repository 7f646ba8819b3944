// The window in another language: a copy of the program's window in a
// folder of its own with catalogues beside it, started under a locale.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Texts = QMap<QString, QString>;

// Copies the window-texts program into a fresh folder with the given
// catalogues in message/ beside it, runs it under LANG and returns its texts.
Texts RunInFolder(const QMap<QString, QString> &catalogues, const QString &lang) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tavrix" TAVRIX_EXECUTABLE_SUFFIX));
    if (!QFile::copy(QStringLiteral(TAVRIX_WINDOW_TEXTS), program))
        qFatal("cannot copy the program");
    QDir(folder.path()).mkdir(QStringLiteral("message"));
    for (auto it = catalogues.begin(); it != catalogues.end(); ++it)
        if (!QFile::copy(it.value(), folder.filePath(QStringLiteral("message/") + it.key())))
            qFatal("cannot copy a catalogue");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QDir::tempPath());                     // not the program's folder
    process.start(program, {}, QIODevice::ReadOnly | QIODevice::Text); // Windows ends lines \r\n
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("the program did not run: %s", process.readAllStandardError().constData());

    Texts texts;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            texts.insert(QString::fromUtf8(line.left(equals)),
                         QString::fromUtf8(line.mid(equals + 1)));
    }
    return texts;
}

const QString Hungarian = QStringLiteral(TAVRIX_CATALOGUE_DIR "/dor_hu.mo");
const QString German = QStringLiteral(TAVRIX_CATALOGUE_DIR "/dor_de.mo");
const QString Hostile = QStringLiteral(TAVRIX_HOSTILE_MO);

// Texts that no catalogue may change, and every decoded line.
void ExpectUntranslatable(const Texts &texts, const Texts &english) {
    QCOMPARE(texts.value("caption"), "Tavrix v0.4");
    QCOMPARE(texts.value("Label16"), "Tavrix v0.4");
    QCOMPARE(texts.value("Button1"), "OK");
    QCOMPARE(texts.value("Label45"), "1");
    QCOMPARE(texts.value("Label37"), "E-mail:");
    QCOMPARE(texts.value("ComboBox20[7]"), "Z");
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(texts.value(QStringLiteral("tab%1").arg(i)),
                 english.value(QStringLiteral("tab%1").arg(i)));
        QCOMPARE(texts.value(QStringLiteral("line%1").arg(i)),
                 english.value(QStringLiteral("line%1").arg(i)));
    }
}

} // namespace

class TestLocalisation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { english = RunInFolder({}, QStringLiteral("C")); }

    void withoutACatalogueTheWindowIsEnglish() {
        QCOMPARE(english.value("Button2"), "Close");
        QCOMPARE(english.value("tab13"), "About");
        QCOMPARE(english.value("ComboBox31[2]"), "red");
        QCOMPARE(english.value("tab0"), "R1");
        QCOMPARE(english.value("line0"), "  0.10 ohm +/- 20 %");
        QCOMPARE(english.value("ComboBox26.name"), "Band 3: multiplier");
    }

    void hungarianLocaleReadsTheHungarianCatalogue() {
        const Texts texts = RunInFolder({{"dor_hu.mo", Hungarian}, {"dor_de.mo", German}},
                                        QStringLiteral("hu_HU.UTF-8"));
        QCOMPARE(texts.value("Button2"), "Bezárás");
        QCOMPARE(texts.value("tab13"), "Névjegy");
        QCOMPARE(texts.value("Label40"), "Sávok");
        QCOMPARE(texts.value("ComboBox31[2]"), "piros");
        QCOMPARE(texts.value("ComboBox37[9]"), "nincs sáv");
        QCOMPARE(texts.value("Label35"), "számkód");
        QCOMPARE(texts.value("Label39"), "tűrés");
        QCOMPARE(texts.value("Label17"), "Színkód-dekódoló");
        QCOMPARE(texts.value("ComboBox26.name"), "3. sáv: szorzó");
        QCOMPARE(texts.value("ComboBox23.name"), "tíz hatványa");
        ExpectUntranslatable(texts, english);
    }

    void germanLocaleReadsTheGermanCatalogue() {
        const Texts texts = RunInFolder({{"dor_hu.mo", Hungarian}, {"dor_de.mo", German}},
                                        QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(texts.value("Button2"), "Schließen");
        QCOMPARE(texts.value("ComboBox31[9]"), "weiß");
        ExpectUntranslatable(texts, english);
    }

    void aCatalogueForAnotherLanguageIsNotRead() {
        const Texts texts = RunInFolder({{"dor_de.mo", German}}, QStringLiteral("hu_HU.UTF-8"));
        QCOMPARE(texts.value("Button2"), "Close");
        QCOMPARE(texts.value("ComboBox31[2]"), "red");
    }

    void fixedTextsStayEnglishWhateverTheCatalogueHolds() {
        const Texts texts = RunInFolder({{"dor_hu.mo", Hostile}}, QStringLiteral("hu_HU.UTF-8"));
        QCOMPARE(texts.value("ComboBox31[2]"), "XRED");
        QCOMPARE(texts.value("Label40"), "Bands"); // an empty translation keeps English
        ExpectUntranslatable(texts, english);
    }

private:
    Texts english;
};

QTEST_GUILESS_MAIN(TestLocalisation)
#include "tst_localisation.moc"
