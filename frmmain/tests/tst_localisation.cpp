// The window in another language: a copy of the program's window in a
// folder of its own with catalogues beside it, started under a locale.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using Texts = QMap<QString, QString>;

// Where a hostile catalogue points its images: a named pipe in the working
// directory, which blocks whoever opens it to read until someone writes.
constexpr auto PipeName = "tavrix-fifo";

// Windows has no named pipes in the file system: an empty file stands there.
bool MakePipe(const QString &path) {
#ifdef Q_OS_WIN
    // Opening for writing creates the file, and the temporary QFile closes it again at once. A
    // later reader meets an immediate end of file instead of waiting, so on this platform the pipe
    // cases cannot hang.
    return QFile(path).open(QIODevice::WriteOnly);
#else
    // mkfifo fails when the name is already taken, so the path has to be new; RunInFolder's fresh
    // folders see to that.
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

// An MO file of one text, "red", whose hash table of nearly 1 MiB names it
// in every slot: every other text probes a full table.
bool WriteFullHashTable(const QString &path) {
    // The 64 bytes held back leave room for everything but the hash table: 28 of header, 16 of
    // string tables and 9 of text make 53. With 262128 slots the file comes to 1048565 bytes, 11
    // short of 1 MiB, so it stays below the size that the "larger than 1 MiB" row is about.
    constexpr quint32 Slots = (1024 * 1024 - 64) / 4;
    const QByteArray msgid("red");
    const QByteArray msgstr("XRED");
    // The offsets follow from the layout: the header's seven words take 28 bytes, two string
    // tables of one entry each take 8 bytes apiece, so the hash table begins at 44 and the texts
    // at 44 + 4 * 262128 = 1048556. A field added to the header or a table has to be added in here
    // as well.
    const quint32 tables = 28;
    const quint32 hash = tables + 16;
    const quint32 strings = hash + 4 * Slots;
    QByteArray image;
    // Writes the low byte first, whatever the byte order of the machine, so that the file is the
    // same everywhere.
    const auto put = [&image](quint32 word) {
        for (int i = 0; i < 4; ++i)
            image.append(char(word >> (8 * i)));
    };
    // The order is fixed by the MO format: after the leading word and the revision come the number
    // of texts, the offsets of the original and the translated table, then the size and offset of
    // the hash table.
    for (quint32 word : {0x950412deU, 0U, 1U, tables, tables + 8, Slots, hash})
        put(word);
    // Each table entry is a length and an offset. The length leaves out the closing NUL but the
    // next offset must count it: "red" is 3 bytes at 1048556, so "XRED" starts at 1048560.
    for (quint32 word : {quint32(msgid.size()), strings, quint32(msgstr.size()),
                         strings + quint32(msgid.size()) + 1})
        put(word);
    // A slot holds the index of a text plus one, and 0 marks it empty. With 1 in each slot, all of
    // them name text 0 and a search for another text finds no empty slot to stop at.
    for (quint32 slot = 0; slot < Slots; ++slot)
        put(1);
    image.append(msgid).append('\0').append(msgstr).append('\0');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
}

// Catalogues that are made in place rather than copied.
const QString FullHashTable = QStringLiteral("<full hash table>");
const QString NamedPipe = QStringLiteral("<named pipe>");

// The two made-in-place names are compared before anything is treated as a path; any other value
// is a file to copy. The result is false when the catalogue could not be put there.
bool Place(const QString &catalogue, const QString &path) {
    if (catalogue == FullHashTable)
        return WriteFullHashTable(path);
    if (catalogue == NamedPipe)
        return MakePipe(path);
    // QFile::copy does not overwrite, so the target name must still be free.
    return QFile::copy(catalogue, path);
}

// Copies the window-texts program into a fresh folder with the given
// catalogues in message/ beside it, runs it under LANG from a working
// directory that holds a named pipe, and returns its texts; empty when it
// did not finish.
Texts RunInFolder(const QMap<QString, QString> &catalogues, const QString &lang,
                  const QString &language = {}) {
    // Both folders are deleted when the function returns. The process is declared after them and
    // so destroyed before them, which ends a program that is still running before its folders go.
    QTemporaryDir folder;
    // Relative paths in a catalogue's texts resolve here, while the catalogues lie beside the
    // program. A program that looked for message/ in its working directory would find nothing.
    QTemporaryDir workingDirectory; // not the program's folder
    const QString program = folder.filePath(QStringLiteral("tavrix" TAVRIX_EXECUTABLE_SUFFIX));
    // Failures while setting up abort the whole test run. They must not return an empty map, which
    // stands for a program that did not finish.
    if (!QFile::copy(QStringLiteral(TAVRIX_WINDOW_TEXTS), program))
        qFatal("cannot copy the program");
    QDir(folder.path()).mkdir(QStringLiteral("message"));
    // The key is the file name inside message/, the value is the source path or one of the
    // made-in-place names. The same source can so be placed under any language's file name.
    for (auto it = catalogues.begin(); it != catalogues.end(); ++it)
        if (!Place(it.value(), folder.filePath(QStringLiteral("message/") + it.key())))
            qFatal("cannot place a catalogue");
    if (!MakePipe(workingDirectory.filePath(QLatin1StringView(PipeName))))
        qFatal("cannot make a named pipe");

    // The rest of the environment is kept, but the variables that outrank LANG have to go, or the
    // settings of whoever runs the tests would choose the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), lang);
    // The test is for null, not for empty: the default argument leaves LANGUAGE unset, while a
    // string that is empty but not null is still put into the environment.
    if (!language.isNull())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    // The window is created without a display, so the tests also run where there is none.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory.path());
    process.start(program, {}, QIODevice::ReadOnly | QIODevice::Text); // Windows ends lines \r\n
    // Generous, even under the sanitizers: only a hang runs out of it.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // A program that could not be started ends up here too, as waitForFinished then returns
        // false. Its error output is the only trace of the reason, since the caller sees just an
        // empty map.
        qWarning("the program did not finish: %s", process.readAllStandardError().constData());
        return {};
    }

    Texts texts;
    // The output is read only after the program has ended, so it is complete. A name that occurs
    // twice keeps its last value.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        // The first equals sign divides name from value, so a value may hold more of them:
        // "Label17=<img src=/dev/zero>" gives the name "Label17" and the value "<img
        // src=/dev/zero>".
        const qsizetype equals = line.indexOf('=');
        // Drops lines without an equals sign (-1), lines with an empty name (0) and the empty
        // piece after the last line end.
        if (equals > 0)
            texts.insert(QString::fromUtf8(line.left(equals)),
                         QString::fromUtf8(line.mid(equals + 1)));
    }
    return texts;
}

const QString Hungarian = QStringLiteral(TAVRIX_CATALOGUE_DIR "/dor_hu.mo");
const QString German = QStringLiteral(TAVRIX_CATALOGUE_DIR "/dor_de.mo");
const QString Hostile = QStringLiteral(TAVRIX_HOSTILE_MO);

// Only builds the path; a file that cannot be copied from there stops the run in RunInFolder.
QString HostileCatalogue(const char *name) {
    return QStringLiteral(TAVRIX_HOSTILE_DIR "/") + QLatin1StringView(name);
}

// Texts that no catalogue may change, and every decoded line.
void ExpectUntranslatable(const Texts &texts, const Texts &english) {
    // A name that is not in the map yields an empty string, so the empty result of a failed run is
    // caught here. A failed comparison returns from this helper only: the test is marked as
    // failed, but its caller goes on, which is why the callers do this last.
    QCOMPARE(texts.value("caption"), "Tavrix v0.4");
    QCOMPARE(texts.value("Label16"), "Tavrix v0.4");
    QCOMPARE(texts.value("Button1"), "OK");
    QCOMPARE(texts.value("Label45"), "1");
    QCOMPARE(texts.value("Label37"), "E-mail:");
    QCOMPARE(texts.value("ComboBox20[7]"), "Z");
    // Stops at 12 because tab13, "About", is translated, whereas the short names of the decoding
    // tabs and their decoded lines must match the English run.
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(texts.value(QStringLiteral("tab%1").arg(i)),
                 english.value(QStringLiteral("tab%1").arg(i)));
        QCOMPARE(texts.value(QStringLiteral("line%1").arg(i)),
                 english.value(QStringLiteral("line%1").arg(i)));
    }
}

} // namespace

// Every test starts the program afresh through RunInFolder and compares the texts it printed, so
// no language setting carries over from one to the next. What they share is the English run, taken
// once before the first test and used as the yardstick for texts that must not change.
class TestLocalisation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots, even when a single test is selected. If the run
    // fails, the map stays empty and the comparisons against it fail in turn.
    void initTestCase() { english = RunInFolder({}, QStringLiteral("C")); }

    // Pins the English texts themselves, since other tests only compare with this run and would
    // not notice if it were wrong. A number in brackets is an item's index counted from 0, and
    // endings such as ".tip" and ".name" pick out further texts of the same widget.
    void withoutACatalogueTheWindowIsEnglish() {
        QCOMPARE(english.value("Button2"), "Close");
        QCOMPARE(english.value("tab13"), "About");
        QCOMPARE(english.value("ComboBox31[2]"), "red");
        QCOMPARE(english.value("tab0"), "R1");
        QCOMPARE(english.value("line0"), "  0.10 ohm +/- 20 %");
        QCOMPARE(english.value("line9.tip"),
                 "1N10 | range: none, a type number has no value or tolerance");
        QCOMPARE(english.value("ComboBox26.name"), "Band 3: multiplier");
        QCOMPARE(english.value("tab12.tip"), "Inductor: 4 bands with tolerance");
        QCOMPARE(english.value("ComboBox20.tip"), "tolerance letter");
        QCOMPARE(english.value("Image5.description"),
                 "drawing of a four-band resistor: brown, black, silver, silver");
    }

    void hungarianLocaleReadsTheHungarianCatalogue() {
        // Both catalogues are present in this run, so the locale has to make the choice.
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
        QCOMPARE(texts.value("tab6.tip"), "Kondenzátor: 5 pont tűréssel és üzemi feszültséggel");
        QCOMPARE(texts.value("tab13.tip"), "A program neve, verziója és licence");
        QCOMPARE(texts.value("ComboBox21.tip"), "4. sáv: tűrés");
        QCOMPARE(texts.value("Image5.description"),
                 "négysávos ellenállás rajza: barna, fekete, ezüst, ezüst");
        // The decoded line opens the tip unchanged and only the words after it are translated;
        // numbers keep their decimal point. The range is 10% of 0.10, that is 0.01, to either
        // side: 0.09 to 0.11.
        QCOMPARE(texts.value("line1.tip"),
                 "  0.10 ohm +/- 10% | tartomány: 0.09 és 0.11 ohm között | "
                 "E-sor: E6, E12, E24, E48, E96, E192 | "
                 "fordítva: a másik végéről nem olvasható: az első számjegy ezüst lenne");
        ExpectUntranslatable(texts, english);
    }

    void germanLocaleReadsTheGermanCatalogue() {
        const Texts texts = RunInFolder({{"dor_hu.mo", Hungarian}, {"dor_de.mo", German}},
                                        QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(texts.value("Button2"), "Schließen");
        QCOMPARE(texts.value("ComboBox31[9]"), "weiß");
        QCOMPARE(texts.value("tab4.tip"), "Kondensator: 3 Farben auf tropfenförmigem Körper");
        QCOMPARE(texts.value("ComboBox44.tip"), "Ring 5: Betriebsspannung");
        // The lower end is held at zero: 0.00 - 0.25 would be negative, so the range runs from
        // 0.00 to 0.25 pF.
        QCOMPARE(texts.value("line8.tip"),
                 "  0.00 pF +/- 0.25 pF | Bereich: 0.00 bis 0.25 pF | E-Reihe: keine");
        ExpectUntranslatable(texts, english);
    }

    // The only catalogue there is German, and it must not be used as a substitute: without a
    // Hungarian one the window is English.
    void aCatalogueForAnotherLanguageIsNotRead() {
        const Texts texts = RunInFolder({{"dor_de.mo", German}}, QStringLiteral("hu_HU.UTF-8"));
        QCOMPARE(texts.value("Button2"), "Close");
        QCOMPARE(texts.value("ComboBox31[2]"), "red");
    }

    void fixedTextsStayEnglishWhateverTheCatalogueHolds() {
        const Texts texts = RunInFolder({{"dor_hu.mo", Hostile}}, QStringLiteral("hu_HU.UTF-8"));
        // Shows that the catalogue really was read. Without this the unchanged texts checked below
        // would prove nothing.
        QCOMPARE(texts.value("ComboBox31[2]"), "XRED");
        QCOMPARE(texts.value("Label40"), "Bands"); // an empty translation keeps English
        ExpectUntranslatable(texts, english);
    }

    // Each row names a catalogue and just those texts that matter for it; other texts are not
    // compared. Where "Close" or "red" is expected, the translation was refused and the English
    // text stands in.
    void hostileCatalogueShowsItsTextsAsWritten_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<Texts>("expected");
        const QString close = QStringLiteral("Close");
        QTest::newRow("bold, entities, ampersands")
            << HostileCatalogue("markup.mo")
            << Texts{{"Label40", "<b>Sávok</b>"},
                     {"Label31", "&amp; &lt;i&gt; <i>MIT</i>"},
                     // Doubled, an ampersand shows as itself and marks no shortcut.
                     {"Button2", "&&amp;Bezárás"},
                     {"tab13", "<u>Névjegy</u> && más"},
                     {"ComboBox31[2]", "<b>piros</b>"},
                     {"ComboBox31.name", "Band 1: <b>első</b> számjegy"},
                     {"ComboBox31.tip.shown", "Band 1: <b>első</b> számjegy"},
                     {"tab0.tip.shown", "<h1>Ellenállás</h1>"}};
        // Reading such an image to its end would never finish. The tags are therefore expected as
        // plain characters, and a program that followed them would run into RunInFolder's time
        // limit.
        QTest::newRow("images of an endless device")
            << HostileCatalogue("image-zero.mo")
            << Texts{{"Label17", "<img src=/dev/zero>"},
                     {"Label35", "<img src=\"/dev/urandom\">"},
                     {"ComboBox26.tip.shown", "Band 3: <img src=/dev/zero>"},
                     {"tab1.tip.shown", "<img src=/dev/zero>"}};
        // The name is relative, so it leads to the pipe that RunInFolder puts into the working
        // directory. Opening it for reading would block, and the row would fail for want of texts.
        QTest::newRow("images of a named pipe")
            << HostileCatalogue("image-fifo.mo")
            << Texts{{"Label39", "<img src=\"tavrix-fifo\">"},
                     {"ComboBox30.tip.shown", "Band 2: <img src=tavrix-fifo>"},
                     {"tab2.tip.shown", "<img src=tavrix-fifo>"}};
        // The number lands right behind a percent sign and so forms what looks like a new
        // placeholder: band 3 gives "%%3", band 1 gives "%%1", and tab2, the third of 14 tabs,
        // gives "%%3/14". It has to stay as text and not be filled in a second time.
        QTest::newRow("placeholder formed by the substitution, placeholder added")
            << HostileCatalogue("placeholders.mo")
            << Texts{{"ComboBox26.name", "multiplier %%3"},
                     {"tab2.description", "Resistor: 5 bands, three digits and tolerance, %%3/14"},
                     {"ComboBox26.tip", "multiplier %%3"},
                     {"ComboBox31.name", "first digit %%1"}};
        // "Close" is not in this catalogue, so looking it up meets 262128 occupied slots. The
        // search must still end and leave the English text, while "red" is found.
        QTest::newRow("full hash table")
            << FullHashTable
            << Texts{{"ComboBox31[2]", "XRED"}, {"Button2", close}, {"Label40", "Bands"}};
        // A translation of 256 characters is shown in full, while the other two texts keep their
        // English.
        QTest::newRow("oversized texts") << HostileCatalogue("oversized.mo")
                                         << Texts{{"Label17", "Colour code decoder"},
                                                  {"Button2", close},
                                                  {"ComboBox31[2]", QString(256, u'r')}};
        // Here no translation is taken, unlike the generated hash table file, which is just under
        // 1 MiB and is read.
        QTest::newRow("larger than 1 MiB")
            << HostileCatalogue("over-cap.mo") << Texts{{"tab13", "About"}, {"Button2", close}};
        // The pipe itself stands at message/dor_hu.mo, so simply opening the catalogue for reading
        // would wait for a writer.
        QTest::newRow("named pipe as the catalogue")
            << NamedPipe << Texts{{"Button2", close}, {"ComboBox31[2]", "red"}};
        // The expected texts are the same as from the UTF-8 catalogue, so the bytes must have been
        // converted. The letter ű tells this charset from ISO-8859-1, where its byte means û.
        QTest::newRow("ISO-8859-2") << HostileCatalogue("latin2.mo")
                                    << Texts{{"Label40", "Sávok"},
                                             {"Button2", "Bezárás"},
                                             {"Label39", "tűrés"},
                                             {"ComboBox37[9]", "nincs sáv"},
                                             {"Label17", "Színkód-dekódoló"},
                                             {"ComboBox26.name", "3. sáv: szorzó"},
                                             {"ComboBox31.tip", "1. sáv: első számjegy"}};
        // The quotation marks and ž have bytes here that are control characters in ISO-8859-2, so
        // taking one charset for the other would show.
        QTest::newRow("CP1250") << HostileCatalogue("cp1250.mo")
                                << Texts{{"Button2", "Zavřít"},
                                         {"ComboBox31[8]", "šedá"},
                                         {"ComboBox31[4]", "žlutá"},
                                         {"ComboBox31[0]", "černá"},
                                         {"Label17", "„Barevný kód“"}};
        QTest::newRow("CP1252") << HostileCatalogue("cp1252.mo")
                                << Texts{{"Button2", "Schließen"},
                                         {"ComboBox31[9]", "weiß"},
                                         {"Label17", "„Farbcode“ – Decoder"},
                                         {"Label39", "Toleranz ‰"}};
        // Text in a charset that is not converted is left out altogether, and English is shown
        // instead of garbled letters.
        QTest::newRow("charset not converted")
            << HostileCatalogue("koi8r.mo") << Texts{{"Button2", close}, {"ComboBox31[2]", "red"}};
    }

    void hostileCatalogueShowsItsTextsAsWritten() {
        QFETCH(QString, catalogue);
        QFETCH(Texts, expected);
        const Texts texts = RunInFolder({{"dor_hu.mo", catalogue}}, QStringLiteral("hu_HU.UTF-8"));
        // Tells a program that hung or crashed from one that shows a wrong text, before the
        // comparisons report empty strings.
        QVERIFY2(!texts.isEmpty(), "the window did not come up");
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(texts.value(it.key()), it.value());
        // For names with this ending the program reports its own verdict on how the text was
        // drawn. They are checked in every row, whatever the row expects, and a failure prints the
        // name.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (it.key().endsWith(QLatin1StringView(".drawn")))
                QVERIFY2(it.value() == QLatin1StringView("as written"), qPrintable(it.key()));
        ExpectUntranslatable(texts, english);
    }

    // Both catalogues are present in each row, and the text of the Close button reveals the
    // language chosen: "Bezárás", "Schließen" or "Close".
    void languageListsChooseTheFirstLanguageWithACatalogue_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("close");
        QTest::newRow("German ahead of the Hungarian locale") << "de"
                                                              << "hu_HU.UTF-8"
                                                              << "Schließen";
        // An entry without a catalogue is passed over, and the search stops at the first one that
        // has it, so "hu" no longer counts.
        QTest::newRow("no French catalogue, so German") << "fr:de:hu"
                                                        << "hu_HU.UTF-8"
                                                        << "Schließen";
        // Territory and codeset do not stand in the way: "hu_HU.UTF-8" leads to dor_hu.mo.
        QTest::newRow("with territory and codeset") << "fr_FR:hu_HU.UTF-8"
                                                    << "de_DE.UTF-8"
                                                    << "Bezárás";
        // The first three entries are not usable as language codes, and "../de" would even lead
        // out of the folder as part of a path. LANG is German here, so "Schließen" would mean that
        // the list had been given up.
        QTest::newRow("invalid entries skipped") << "../de:x:deu:hu"
                                                 << "de_DE.UTF-8"
                                                 << "Bezárás";
        // A list without a match does not fall back on LANG, although the German catalogue is
        // there.
        QTest::newRow("no catalogue in the list: English") << "fr:it"
                                                           << "de_DE.UTF-8"
                                                           << "Close";
        // "C" stands for the untranslated texts, so the search ends there and "de" is not reached.
        QTest::newRow("C ends the list") << "C:de"
                                         << "hu_HU.UTF-8"
                                         << "Close";
        // With LANG set to C or, in the next row, POSIX, the list is not consulted at all.
        QTest::newRow("ignored under the C locale") << "de"
                                                    << "C"
                                                    << "Close";
        QTest::newRow("ignored under POSIX") << "hu"
                                             << "POSIX"
                                             << "Close";
        // LANG decides again, in contrast to the list "fr:it" above, which ends in English.
        QTest::newRow("empty is unset") << ""
                                        << "hu_HU.UTF-8"
                                        << "Bezárás";
    }

    void languageListsChooseTheFirstLanguageWithACatalogue() {
        QFETCH(QString, language);
        QFETCH(QString, lang);
        QFETCH(QString, close);
        const Texts texts =
            RunInFolder({{"dor_hu.mo", Hungarian}, {"dor_de.mo", German}}, lang, language);
        QCOMPARE(texts.value("Button2"), close);
        ExpectUntranslatable(texts, english);
    }

private:
    // Filled by initTestCase and only read afterwards.
    Texts english;
};

// No GUI application is needed in this process, as the windows belong to the programs it starts.
// The class is declared in a source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestLocalisation)
#include "tst_localisation.moc"
