// The fonts built for the program folder: the phonetic font draws the IPA symbol of the table for
// each mapped key and DejaVu's glyph for everything else, both fonts report their own family
// names, and both carry DejaVu's copyright and licence.

#include "tests/resources/PhoneticMapFile.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kelto {
namespace {

const QString kHelpFolder = QString::fromUtf8(KELTO_PROGRAM_FILES_DIR "/Help/");
const QString kPhoneticFontFile = kHelpFolder + u"Divuza__.ttf";
const QString kCyrillicFontFile = kHelpFolder + u"Keltbc__.ttf";
// KELTO_DEJAVU_SANS is the path of the reference font that both built fonts are compared with.
const QString kDejaVuSans = QString::fromUtf8(KELTO_DEJAVU_SANS);

// All fonts are opened at the same pixel size, so outlines from different files compare at the
// same scale.
constexpr qreal kPixelSize = 40;

QRawFont OpenFont(const QString& path) {
    QRawFont font(path, kPixelSize);
    // An invalid font only fails the running test; the font is still returned.
    EXPECT_TRUE(font.isValid()) << path.toStdString();
    return font;
}

// The outline the font draws for one character; an empty path when it has no glyph for it.
QPainterPath Outline(const QRawFont& font, const QString& character) {
    const QList<quint32> glyphs = font.glyphIndexesForString(character);
    // A string that maps to more than one glyph, or to glyph 0 (the missing glyph), gives an empty
    // path. Two fonts that both lack a character therefore compare equal.
    if (glyphs.size() != 1 || glyphs.front() == 0)
        return {};
    return font.pathForGlyph(glyphs.front());
}

TEST(PhoneticFont, DrawsEveryKeyOfTheTableAsItsSymbol) {
    const auto rows = ReadPhoneticMap(KELTO_PHONETIC_MAP);
    const QRawFont phonetic = OpenFont(kPhoneticFontFile);
    const QRawFont dejaVu = OpenFont(kDejaVuSans);
    for (const auto& row : rows) {
        const QString key = QString::fromStdString(row.key);
        const QString symbol = QString::fromUtf8(row.symbol);
        const QPainterPath expected = Outline(dejaVu, symbol);
        // The row stops here if DejaVu has no glyph for the symbol, since an empty expected path
        // would match a key the phonetic font cannot draw either.
        ASSERT_FALSE(expected.isEmpty()) << "DejaVu Sans has no glyph for " << row.symbol;
        // Paths compare element by element, so the glyph must have the same shape at the same
        // scale.
        EXPECT_TRUE(Outline(phonetic, key) == expected)
            << "key " << row.key << " should draw " << row.symbol;
    }
}

TEST(PhoneticFont, DrawsEveryOtherCharacterAsDejaVuSansDoes) {
    std::set<char> mapped;
    for (const auto& row : ReadPhoneticMap(KELTO_PHONETIC_MAP))
        mapped.insert(row.key.front());
    QStringList others = {u"ж"_qs, u"Я"_qs, u"ə"_qs, u"ʃ"_qs, u"ˈ"_qs};
    // The range starts at '!', so the space is not compared. Every printable ASCII character that
    // is not a key, plus a few Cyrillic and IPA letters, must look as it does in DejaVu.
    for (char character = '!'; character <= '~'; ++character)
        if (!mapped.contains(character))
            others.append(QString(QLatin1Char(character)));

    const QRawFont phonetic = OpenFont(kPhoneticFontFile);
    const QRawFont dejaVu = OpenFont(kDejaVuSans);
    for (const QString& character : others)
        EXPECT_TRUE(Outline(phonetic, character) == Outline(dejaVu, character))
            << character.toStdString();
}

TEST(CyrillicFont, DrawsEveryCharacterAsDejaVuSansDoes) {
    const QRawFont cyrillic = OpenFont(kCyrillicFontFile);
    const QRawFont dejaVu = OpenFont(kDejaVuSans);
    const QString sample = u"ABCD abcd xq'S: АБВГ абвг ЁёЪъ 1234 «»—æə"_qs;
    // Every character of the sample is a single UTF-16 unit, so stepping one QChar at a time
    // covers each one.
    for (const QChar character : sample)
        EXPECT_TRUE(Outline(cyrillic, character) == Outline(dejaVu, character))
            << QString(character).toStdString();
}

struct NameRecord {
    int platform;
    int nameId;
    QString text;
};

// The records of an OpenType name table; strings of the Windows and Unicode platforms are
// UTF-16 big-endian, those of the Macintosh platform single bytes.
std::vector<NameRecord> ReadNameTable(const QByteArray& table) {
    // Reads a 16-bit big-endian value at a byte offset, and throws rather than read past the
    // table.
    const auto word = [&table](qsizetype offset) -> int {
        if (offset < 0 || offset + 2 > table.size())
            throw std::runtime_error("name table too short");
        return qFromBigEndian<quint16>(table.constData() + offset);
    };
    // In the table header, the record count sits at byte 2 and the offset of the string storage at
    // byte 4.
    const int count = word(2);
    const int stringsStart = word(4);
    std::vector<NameRecord> records;
    for (int index = 0; index < count; ++index) {
        // Records are 12 bytes each after the 6-byte header. Within a record, the platform is at
        // +0, the name ID at +6, the length at +8 and the string offset at +10, so record 2 starts
        // at byte 30.
        const qsizetype record = 6 + 12 * qsizetype(index);
        const int platform = word(record);
        const int length = word(record + 8);
        const qsizetype start = stringsStart + word(record + 10);
        if (start + length > table.size())
            throw std::runtime_error("name string outside the table");
        const QByteArray bytes = table.mid(start, length);
        QString text;
        // Macintosh strings are single bytes read as Latin-1. Every other platform is read as
        // UTF-16 big-endian pairs, and an odd last byte is dropped.
        if (platform == 1) {
            text = QString::fromLatin1(bytes);
        } else {
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
                text.append(QChar(qFromBigEndian<quint16>(bytes.constData() + at)));
        }
        records.push_back({platform, word(record + 6), text});
    }
    return records;
}

struct BuiltFont {
    QString file;
    QString family;
    QString postScriptName;
};

void PrintTo(const BuiltFont& font, std::ostream* out) {
    *out << font.family.toStdString();
}

class ProgramFont : public testing::TestWithParam<BuiltFont> {};

TEST_P(ProgramFont, ReportsItsFamilyToTheFontDatabase) {
    const BuiltFont& font = GetParam();
    // Registers the file with the application font database. It must report exactly one family,
    // that family must be listed, and a QFont asking for it must resolve to it rather than to a
    // substitute.
    const int id = QFontDatabase::addApplicationFont(font.file);
    ASSERT_NE(id, -1) << font.file.toStdString();
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{font.family});
    EXPECT_TRUE(QFontDatabase::families().contains(font.family));
    EXPECT_EQ(QFontInfo(QFont(font.family)).family(), font.family);
    // Removing the font again lets the other parameter's run start without it.
    QFontDatabase::removeApplicationFont(id);
}

TEST_P(ProgramFont, NamesItselfOnlyByItsOwnNamesAndKeepsDejaVusLicence) {
    const BuiltFont& font = GetParam();
    const QRawFont raw = OpenFont(font.file);
    const auto records = ReadNameTable(raw.fontTable("name"));
    std::set<int> platformsNamingTheFamily;
    bool hasCopyright = false;
    bool hasLicence = false;
    for (const auto& record : records) {
        SCOPED_TRACE(testing::Message() << "platform " << record.platform << ", name "
                                        << record.nameId << ": " << record.text.toStdString());
        switch (record.nameId) {
        case 0:
            hasCopyright = record.text.contains(u"Bitstream");
            break;
        case 1:
        case 4:
            // The family and the full name must both equal the family exactly, so a full name with
            // a style word after the family fails.
            EXPECT_EQ(record.text, font.family);
            platformsNamingTheFamily.insert(record.platform);
            break;
        case 3:
            // Only the unique ID may add text after the family.
            EXPECT_TRUE(record.text.startsWith(font.family));
            break;
        case 6:
            EXPECT_EQ(record.text, font.postScriptName);
            break;
        case 13:
            hasLicence = record.text.contains(u"Bitstream Vera Fonts Copyright");
            break;
        case 16:
        case 17:
        case 21:
        case 22:
            ADD_FAILURE() << "a second family name lets font lists show another family";
            break;
        default:
            break;
        }
    }
    // The family and full names must come from exactly the Macintosh (1) and Windows (3)
    // platforms.
    EXPECT_EQ(platformsNamingTheFamily, (std::set<int>{1, 3}));
    EXPECT_TRUE(hasCopyright);
    EXPECT_TRUE(hasLicence);

    QFile licenceFile(kHelpFolder + u"DejaVu-License.txt");
    ASSERT_TRUE(licenceFile.open(QIODevice::ReadOnly));
    const QString licence = QString::fromUtf8(licenceFile.readAll());
    EXPECT_TRUE(licence.contains(u"Bitstream Vera Fonts Copyright"));
    EXPECT_TRUE(licence.contains(u"Arev Fonts Copyright"));
}

INSTANTIATE_TEST_SUITE_P(
    BothFonts, ProgramFont,
    testing::Values(BuiltFont{kPhoneticFontFile, u"RidediviZI"_qs, u"RidediviZI"_qs},
                    BuiltFont{kCyrillicFontFile, u"Kelto Basic Cr"_qs, u"KeltoBasicCr"_qs}),
    [](const testing::TestParamInfo<BuiltFont>& info) {
        // Names the runs by PostScript name, such as KeltoBasicCr, which has no blank, unlike the
        // family Kelto Basic Cr.
        return info.param.postScriptName.toStdString();
    });

} // namespace
} // namespace kelto
