// The help and readme pages of the program folder, read as the help window's browser reads them.

#include "tests/resources/PhoneticMapFile.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace kelto {
namespace {

// The macro is a string literal joined with "/" at compile time, so page paths are built by plain
// concatenation.
const QString kProgramFiles = QString::fromUtf8(KELTO_PROGRAM_FILES_DIR "/");

// Returns an empty string when the file cannot be opened, and callers treat that as a missing
// page. A decode error only fails the running test; the decoded text is still returned.
QString ReadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(file.readAll());
    EXPECT_FALSE(decoder.hasError()) << path.toStdString() << " is not UTF-8";
    return text;
}

// The tables of the document, in order.
std::vector<QTextTable*> Tables(const QTextDocument& document) {
    std::vector<QTextTable*> tables;
    // Only direct children of the root frame are searched, so a table nested in another table's
    // cell is not listed.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

QString CellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selects from the cell's first to its last cursor position. selectedText gives a line break
    // inside the cell as QChar::LineSeparator, and turning it into a newline lets a two-line cell
    // compare with two strings joined by a newline.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::LineSeparator, u'\n');
}

// The family of the font the cell's first character is drawn with.
QString CellFontFamily(QTextTable* table, int row, int column) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    // The char format at a cursor is that of the character before it, so the cursor steps one
    // character in to read the first character's format.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QStringList families = cursor.charFormat().fontFamilies().toStringList();
    // An empty family means the HTML sets no font for that character.
    return families.isEmpty() ? QString() : families.front();
}

TEST(HelpPage, TableOfPhoneticSymbolsShowsEveryKeyOfTheMapInTheMapsOrder) {
    const auto rows = ReadPhoneticMap(KELTO_PHONETIC_MAP);
    QTextDocument document;
    document.setHtml(ReadPage(kProgramFiles + u"Help/index.html"));

    QTextTable* symbols = nullptr;
    // The table is found by its header text, not its position. If several tables are headed Key,
    // the last one wins.
    for (QTextTable* table : Tables(document))
        if (CellText(table, 0, 0) == u"Key")
            symbols = table;
    ASSERT_NE(symbols, nullptr) << "no table headed Key";
    // One header row plus one row per map entry, so a key missing on either side fails here before
    // any cell is compared.
    ASSERT_EQ(symbols->rows(), int(rows.size()) + 1);

    for (int index = 0; index < int(rows.size()); ++index) {
        const PhoneticKeyRow& row = rows[std::size_t(index)];
        // Row 0 is the header, so map entry n sits on table row n + 1.
        const int line = index + 1;
        SCOPED_TRACE("key " + row.key);
        EXPECT_EQ(CellText(symbols, line, 0).toStdString(), row.key);
        EXPECT_EQ(CellText(symbols, line, 1).toStdString(), row.key);
        // Column 1 repeats the key's text but in the phonetic font, so the page shows the symbol
        // that key draws.
        EXPECT_EQ(CellFontFamily(symbols, line, 1), u"RidediviZI"_qs);
        EXPECT_EQ(CellText(symbols, line, 2).toStdString(), row.symbol);
        const std::string example = CellText(symbols, line, 3).toStdString();
        EXPECT_NE(example.find(row.example), std::string::npos) << example;
        EXPECT_NE(example.find(row.transcription), std::string::npos) << example;
        // Each mapped character of the typed transcription is replaced by its row's symbol, and
        // other characters are kept. The example cell must hold this IPA form in square brackets
        // next to the typed form.
        const std::string ipa = TranscriptionInIpa(row.transcription, rows);
        EXPECT_NE(example.find("[" + ipa + "]"), std::string::npos) << example;
        // Column 4 holds the English meaning and the Russian meaning separated by a line break.
        EXPECT_EQ(CellText(symbols, line, 4).toStdString(), row.english + "\n" + row.russian);
    }
}

class ProgramPage : public testing::TestWithParam<const char*> {};

TEST_P(ProgramPage, IsUtf8WithItsCharsetAndATitle) {
    const QString page = ReadPage(kProgramFiles + QString::fromUtf8(GetParam()));
    ASSERT_FALSE(page.isEmpty());
    // The charset declaration is searched for in the raw HTML, case-insensitively.
    EXPECT_TRUE(page.contains(u"charset=utf-8", Qt::CaseInsensitive));
    QTextDocument document;
    document.setHtml(page);
    EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    // Over 500 characters of plain text are required, so a page with only a heading fails.
    EXPECT_GT(document.toPlainText().size(), 500);
}

// Links lead to pages and anchors that exist; the pages name no web address, since the trainer
// has no web site to send the user to.
TEST_P(ProgramPage, LinksOnlyToPagesAndAnchorsThatExist) {
    const QString path = kProgramFiles + QString::fromUtf8(GetParam());
    const QString page = ReadPage(path);
    // Only double-quoted href values are matched. The expression is static, so it is built once
    // for all parameters.
    static const QRegularExpression link(uR"re(href="([^"]*)")re"_qs);
    for (const auto& match : link.globalMatch(page)) {
        const QString target = match.captured(1);
        SCOPED_TRACE(target.toStdString());
        // A colon marks a scheme such as http: or mailto:, so any link containing one is refused.
        ASSERT_FALSE(target.contains(u':')) << "a link outside the program folder";
        const QString file = target.section(u'#', 0, 0);
        // The target is split at the first '#'. "database.html#fields" gives the file
        // database.html and the anchor fields, while "#top" has an empty file and points into the
        // same page.
        const QString anchor = target.section(u'#', 1);
        const QString targetPath =
            file.isEmpty() ? path : QFileInfo(path).dir().absoluteFilePath(file);
        ASSERT_TRUE(QFileInfo::exists(targetPath));
        if (!anchor.isEmpty()) {
            // The anchor counts only if it appears as a name="…" attribute in the target page's
            // raw text.
            EXPECT_TRUE(ReadPage(targetPath).contains(u"name=\"" + anchor + u'"'));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    HelpAndReadme, ProgramPage,
    testing::Values("Help/index.html", "Help/database.html", "Readme_en.htm", "Readme_ru.htm"),
    [](const testing::TestParamInfo<const char*>& info) {
        return QFileInfo(QString::fromUtf8(info.param)).completeBaseName().toStdString();
    });

} // namespace
} // namespace kelto
