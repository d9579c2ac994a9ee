/*
 * Holds a printout's template, made of font, colours, spacing, images, items and a matrix of cells
 * naming item types, and moves it to and from one section of an ini file. TDocumentTemplate passes
 * the section to each part in turn, and the parts build their keys from tables that their write
 * and load methods share. Loading mostly uses the present value as the default, so a template is
 * filled with its defaults first and the file then overrides them. Items and cells are tied
 * together by type alone, which is why AddItem refuses a second item of a type.
 */
#include "DocumentTemplates.h"

#include "AppSettingsBase.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Appends the number to the key name, so ItemType with index 3 becomes ItemType3.
QString Indexed(const char16_t* key, int index)
{
    return SettingsName(key) + QString::number(index);
}

// "FontFace" presets of older files.
struct FontPreset
{
    int Face;
    const char16_t* Name;
    std::int32_t Size;
};
// Face 2 has no row and falls to kOtherFontPreset, like any other number not listed.
constexpr FontPreset kFontPresets[] = {
    {0, u"Arial", 9}, {1, u"Tahoma", 8}, {3, u"Verdana", 8}, {4, u"Courier", 8}};
constexpr FontPreset kOtherFontPreset{-1, u"Times", 10};

const FontPreset& PresetOf(int face)
{
    for (const FontPreset& p : kFontPresets)
        if (p.Face == face)
            return p;
    return kOtherFontPreset;
}

// A key stem and the member it belongs to; the pointer to member lets one loop serve every style.
struct StyleKeys
{
    const char16_t* Stem;
    TDocFontStyles TDocumentFont::*Member;
};
// Combined with kStyleBits into twelve flags, from OuterTextBold to HeaderTextUnderline. Writing
// and loading both walk these tables, so renaming a stem makes values in existing files
// unreadable.
constexpr StyleKeys kStyles[] = {
    {u"OuterText", &TDocumentFont::OuterTextStyle},
    {u"OuterHeaderText", &TDocumentFont::OuterHeaderTextStyle},
    {u"CellText", &TDocumentFont::CellTextStyle},
    {u"HeaderText", &TDocumentFont::HeaderTextStyle},
};
struct StyleBit
{
    const char16_t* Suffix;
    TFontStyleBit Bit;
};
constexpr StyleBit kStyleBits[] = {
    {u"Bold", fsBold}, {u"Italic", fsItalic}, {u"Underline", fsUnderline}};

struct ColorKey
{
    const char16_t* Key;
    TDocColor TDocumentColors::*Member;
};
// Shared by writing and loading; a new colour needs only a row here to be stored and read back.
constexpr ColorKey kColors[] = {
    {u"OuterText", &TDocumentColors::OuterText},
    {u"OuterHeaderText", &TDocumentColors::OuterHeaderText},
    {u"CellText", &TDocumentColors::CellText},
    {u"HeaderText", &TDocumentColors::HeaderText},
    {u"Lines", &TDocumentColors::Lines},
    {u"HeaderBackground", &TDocumentColors::HeaderBackground},
    {u"CellBackground", &TDocumentColors::CellBackground},
};

struct MarginKey
{
    const char16_t* Key;
    std::int32_t TDocumentSpacing::*Member;
};
constexpr MarginKey kMargins[] = {
    {u"MarginTop", &TDocumentSpacing::TopMargin},
    {u"MarginBottom", &TDocumentSpacing::BottomMargin},
    {u"MarginLeft", &TDocumentSpacing::LeftMargin},
    {u"MarginRight", &TDocumentSpacing::RightMargin},
};
// Upper limits applied on loading; writing does not apply them.
constexpr std::int32_t kMaxMargin = 50;
constexpr double kMaxVertSpacing = 5.0;
constexpr double kMaxInterline = 1.0;

// Hundredths as the file stores them; the value's sign is dropped on loading.
int Hundredths(double value, bool roundUp)
{
    // 0.333 scales to 33.3 and gives 34 rounded up or 33 rounded down.
    const double scaled = value * 100.0;
    const double rounded = roundUp ? std::ceil(scaled) : std::floor(scaled);
    // Clamped while still a double, because converting a double outside the range of int is
    // undefined.
    return int(std::clamp(rounded, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

// ---- footer rule

QString AdFooterRule::Checked(const QString& footer) const
{
    // Only the footer is lowered, so an entry of MakerDomains has to be in lower case to match.
    const QString lower = footer.toLower();
    // An empty entry is skipped because every string contains the empty string, and each footer
    // would be replaced.
    for (const QString& domain : MakerDomains)
        if (!domain.isEmpty() && lower.contains(domain))
            return DefaultAdFooter;
    return footer;
}

// ---- font, colours, spacing

void TDocumentFont::WriteToIni(TCustomIniFile& iniFile, const QString& section) const
{
    // The FontFace number is not written: FontName and FontBaseSize, which take precedence on
    // loading, carry the font.
    iniFile.WriteString(section, u"FontName"_s, Name);
    iniFile.WriteInteger(section, u"FontBaseSize"_s, BaseSize);
    for (const StyleKeys& style : kStyles)
        for (const StyleBit& bit : kStyleBits)
            iniFile.WriteBool(section, SettingsName(style.Stem) + SettingsName(bit.Suffix),
                              (this->*style.Member & bit.Bit) != 0);
}

void TDocumentFont::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    // The preset only supplies defaults. A file with FontFace 1 and no FontName or FontBaseSize
    // gives Tahoma 8; with none of the three keys it gives Arial 9, whatever the font was before.
    const FontPreset& preset = PresetOf(iniFile.ReadInteger(section, u"FontFace"_s, 0));
    Name = iniFile.ReadString(section, u"FontName"_s, SettingsName(preset.Name));
    BaseSize = iniFile.ReadInteger(section, u"FontBaseSize"_s, preset.Size);
    // A size of 0 or below becomes 10, not the preset's size.
    if (BaseSize < 1)
        BaseSize = 10;
    for (const StyleKeys& style : kStyles) {
        // Collected apart from the member, whose old bits are still needed as defaults for flags
        // the file lacks.
        TDocFontStyles set = 0;
        for (const StyleBit& bit : kStyleBits)
            if (iniFile.ReadBool(section, SettingsName(style.Stem) + SettingsName(bit.Suffix),
                                 (this->*style.Member & bit.Bit) != 0))
                set |= bit.Bit;
        this->*style.Member = set;
    }
}

void TDocumentColors::WriteToIni(TCustomIniFile& iniFile, const QString& section) const
{
    for (const ColorKey& c : kColors)
        iniFile.WriteInteger(section, SettingsName(c.Key), this->*c.Member);
}

void TDocumentColors::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    // A colour whose key is missing keeps its present value.
    for (const ColorKey& c : kColors)
        this->*c.Member = iniFile.ReadInteger(section, SettingsName(c.Key), this->*c.Member);
}

void TDocumentSpacing::WriteToIni(TCustomIniFile& iniFile, const QString& section) const
{
    for (const MarginKey& m : kMargins)
        iniFile.WriteInteger(section, SettingsName(m.Key), this->*m.Member);
    // Vertical spacing rounds up and interline rounds down; LoadFromIni uses the same directions
    // for its defaults.
    iniFile.WriteInteger(section, u"VerticalSpacing"_s, Hundredths(VertSpacing, true));
    iniFile.WriteInteger(section, u"Interline"_s, Hundredths(Interline, false));
}

void TDocumentSpacing::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    for (const MarginKey& m : kMargins) {
        // Widened to 64 bits before the sign is dropped, as the absolute value of the smallest
        // 32-bit number does not fit in 32 bits. A stored -20 loads as 20, and 80 is cut to 50.
        const std::int64_t read =
            iniFile.ReadInteger(section, SettingsName(m.Key), this->*m.Member);
        this->*m.Member = std::int32_t(std::min<std::int64_t>(std::llabs(read), kMaxMargin));
    }
    // Stored 650 means 6.5 and is cut to 5.0; -150 loads as 1.5. With the key missing the present
    // value still passes through hundredths, so 0.333 becomes 0.34.
    VertSpacing = std::min(std::fabs(iniFile.ReadInteger(section, u"VerticalSpacing"_s,
                                                         Hundredths(VertSpacing, true)) /
                                     100.0),
                           kMaxVertSpacing);
    // The same steps with a limit of 1.0: 33 loads as 0.33 and 150 as 1.0.
    Interline = std::min(
        std::fabs(iniFile.ReadInteger(section, u"Interline"_s, Hundredths(Interline, false)) /
                  100.0),
        kMaxInterline);
}

// ---- images

QString TDocumentImage::GetFileName() const
{
    return QFileInfo(FPath).fileName();
}

void TDocumentImage::Write(TCustomIniFile& iniFile, const QString& section, const QString& stem,
                           const QString& suffix) const
{
    // The key is stem, field and suffix: index 3 gives ImageFile3, while the prefix overloads pass
    // an empty suffix and get prefix plus File.
    iniFile.WriteString(section, stem + u"File"_s + suffix, FPath);
    iniFile.WriteInteger(section, stem + u"Width"_s + suffix, Width);
    iniFile.WriteInteger(section, stem + u"Height"_s + suffix, Height);
    iniFile.WriteInteger(section, stem + u"Quality"_s + suffix, Quality);
    iniFile.WriteBool(section, stem + u"Proportional"_s + suffix, Proportional);
}

void TDocumentImage::Load(const TCustomIniFile& iniFile, const QString& section,
                          const QString& stem, const QString& suffix)
{
    // Each present value is the default for its own key, so a section without image keys leaves
    // the image's settings as they were.
    FPath = iniFile.ReadString(section, stem + u"File"_s + suffix, FPath);
    Width = iniFile.ReadInteger(section, stem + u"Width"_s + suffix, Width);
    Height = iniFile.ReadInteger(section, stem + u"Height"_s + suffix, Height);
    Quality = iniFile.ReadInteger(section, stem + u"Quality"_s + suffix, Quality);
    Proportional = iniFile.ReadBool(section, stem + u"Proportional"_s + suffix, Proportional);
    TDocumentTemplate::CorrectFilePath(FPath);
}

void TDocumentImage::WriteToIni(TCustomIniFile& iniFile, const QString& section,
                                const QString& prefix) const
{
    Write(iniFile, section, prefix, {});
}

void TDocumentImage::LoadFromIni(const TCustomIniFile& iniFile, const QString& section,
                                 const QString& prefix)
{
    Load(iniFile, section, prefix, {});
}

void TDocumentImage::WriteToIni(TCustomIniFile& iniFile, const QString& section, int index) const
{
    Write(iniFile, section, u"Image"_s, QString::number(index));
}

void TDocumentImage::LoadFromIni(const TCustomIniFile& iniFile, const QString& section, int index)
{
    Load(iniFile, section, u"Image"_s, QString::number(index));
}

// ---- items

void TDocumentTemplateItem::Copy(const TDocumentTemplateItem& source)
{
    // The owning template is not copied: the item stays with its own, whose footer rule it goes on
    // using.
    ItemType = source.ItemType;
    Align = source.Align;
    Text = source.Text;
    Print = source.Print;
    PrintAsImage = source.PrintAsImage;
    IniFields = source.IniFields;
    // Copies into this item's own image object, so the two items do not share one.
    FImage->Copy(*source.FImage);
}

void TDocumentTemplateItem::WriteToIni(TCustomIniFile& iniFile, const QString& section,
                                       int index) const
{
    // Type and alignment are written for every item, the rest only when IniFields names the field.
    // LoadFromIni tests the same flags, so a field left out keeps its value on loading.
    iniFile.WriteInteger(section, Indexed(u"ItemType", index),
                         TDocumentTemplate::DocItemCodeToInteger(ItemType));
    iniFile.WriteInteger(section, Indexed(u"ItemAlign", index),
                         TDocumentTemplate::AlignmentCodeToInteger(Align));
    if (HasField(IniFields, difPrint))
        iniFile.WriteBool(section, Indexed(u"ItemPrint", index), Print);
    if (HasField(IniFields, difPrintAsImage))
        iniFile.WriteBool(section, Indexed(u"ItemPrintAsImage", index), PrintAsImage);
    if (HasField(IniFields, difText))
        iniFile.WriteString(section, Indexed(u"ItemText", index),
                            TAppSettingsBase::EncodeSpecialChars(Text));
    if (HasField(IniFields, difImage))
        FImage->WriteToIni(iniFile, section, index);
}

void TDocumentTemplateItem::LoadFromIni(const TCustomIniFile& iniFile, const QString& section,
                                        int index)
{
    // Read before the text, because the footer check below depends on the type.
    ItemType = TDocumentTemplate::IntegerToDocItemCode(iniFile.ReadInteger(
        section, Indexed(u"ItemType", index), TDocumentTemplate::DocItemCodeToInteger(ItemType)));
    Align = TDocumentTemplate::IntegerToAlignmentCode(iniFile.ReadInteger(
        section, Indexed(u"ItemAlign", index), TDocumentTemplate::AlignmentCodeToInteger(Align)));
    if (HasField(IniFields, difPrint))
        Print = iniFile.ReadBool(section, Indexed(u"ItemPrint", index), Print);
    if (HasField(IniFields, difPrintAsImage))
        PrintAsImage = iniFile.ReadBool(section, Indexed(u"ItemPrintAsImage", index), PrintAsImage);
    if (HasField(IniFields, difImage))
        FImage->LoadFromIni(iniFile, section, index);
    if (HasField(IniFields, difText)) {
        // The default is encoded because the result is decoded whether it came from the file or
        // not.
        Text = TAppSettingsBase::DecodeSpecialChars(iniFile.ReadString(
            section, Indexed(u"ItemText", index), TAppSettingsBase::EncodeSpecialChars(Text)));
        // Only page footers go through the rule, and only for an item that belongs to a template.
        if (ItemType == diPageFooter && FDocumentTemplate)
            Text = FDocumentTemplate->FooterRule().Checked(Text);
    }
}

// ---- template

TDocumentTemplate::TDocumentTemplate(const AdFooterRule& footerRule)
    : FDocumentSpacing(std::make_unique<TDocumentSpacing>()),
      FDocumentFont(std::make_unique<TDocumentFont>()),
      FDocumentColors(std::make_unique<TDocumentColors>()),
      FBackgroundImage(std::make_unique<TDocumentImage>()), FFooterRule(footerRule)
{
    // The concrete class lays out its defaults once it exists (InitializeDefaultMatrix).
}

TDocumentTemplate::~TDocumentTemplate() = default;

void TDocumentTemplate::SetMatrixSize(int width, int height)
{
    // Columns are the outer vector, so a cell is FMatrix[x][y]. Old contents are dropped, every
    // cell starts as diNone, and a negative size counts as 0.
    FMatrix.assign(std::size_t(std::max(width, 0)),
                   std::vector<TDocItemType>(std::size_t(std::max(height, 0)), diNone));
}

TDocItemType TDocumentTemplate::GetMatrix(int x, int y) const
{
    // The order matters: x has to be known as valid before its column is asked for its height.
    // Positions outside the matrix read as diNone.
    if (x < 0 || y < 0 || x >= GetMatrixWidth() || y >= int(FMatrix[std::size_t(x)].size()))
        return diNone;
    return FMatrix[std::size_t(x)][std::size_t(y)];
}

void TDocumentTemplate::SetMatrix(int x, int y, TDocItemType type)
{
    // Writes outside the matrix are ignored, the counterpart of reading diNone there.
    if (x < 0 || y < 0 || x >= GetMatrixWidth() || y >= int(FMatrix[std::size_t(x)].size()))
        return;
    FMatrix[std::size_t(x)][std::size_t(y)] = type;
}

int TDocumentTemplate::GetEmptyMatrixRowCount() const
{
    // A row counts only if all its cells are diNone: with four rows and items in rows 0 and 2, the
    // result is 2.
    int count = 0;
    for (int y = 0; y < GetMatrixHeight(); ++y) {
        bool empty = true;
        for (int x = 0; x < GetMatrixWidth(); ++x)
            empty = empty && GetMatrix(x, y) == diNone;
        count += empty ? 1 : 0;
    }
    return count;
}

TDocumentTemplateItem* TDocumentTemplate::GetItems(int index) const
{
    return FItems.ItemAs<TDocumentTemplateItem>(index);
}

void TDocumentTemplate::ClearDefaultMatrix()
{
    // Empties the cells but keeps the matrix size.
    for (auto& column : FMatrix)
        std::fill(column.begin(), column.end(), diNone);
}

// Source has to be another template, since the items here are cleared before the source's are
// read. The footer rule is not copied.
void TDocumentTemplate::Copy(const TDocumentTemplate& source)
{
    FDocumentSpacing->Copy(*source.FDocumentSpacing);
    FDocumentFont->Copy(*source.FDocumentFont);
    FDocumentColors->Copy(*source.FDocumentColors);
    FBackgroundImage->Copy(*source.FBackgroundImage);
    PrintBackground = source.PrintBackground;
    BackgroundMode = source.BackgroundMode;
    FItems.Clear();
    for (int i = 0; i < source.GetItemCount(); ++i) {
        // Built with this as owner, so that a copied footer item finds this template's rule.
        auto item = std::make_unique<TDocumentTemplateItem>(this);
        item->Copy(*source.GetItems(i));
        FItems.Add(std::move(item));
    }
    FMatrix = source.FMatrix;
}

void TDocumentTemplate::WriteToIni(TCustomIniFile& iniFile, const QString& section) const
{
    FDocumentFont->WriteToIni(iniFile, section);
    FDocumentColors->WriteToIni(iniFile, section);
    FDocumentSpacing->WriteToIni(iniFile, section);
    // Numbered from 0 without gaps, which LoadFromIni relies on to find the end.
    for (int i = 0; i < GetItemCount(); ++i)
        GetItems(i)->WriteToIni(iniFile, section, i);
    const int width = GetMatrixWidth();
    // Cells are numbered row by row: with a width of 4, the cell at x 2, y 1 is Mtx6. The numbers
    // mean the same place only while the width stays the same.
    for (int y = 0; y < GetMatrixHeight(); ++y)
        for (int x = 0; x < width; ++x)
            iniFile.WriteInteger(section, Indexed(u"Mtx", y * width + x),
                                 DocItemCodeToInteger(GetMatrix(x, y)));
}

void TDocumentTemplate::LoadFromIni(const TCustomIniFile& iniFile, const QString& section)
{
    FDocumentFont->LoadFromIni(iniFile, section);
    FDocumentColors->LoadFromIni(iniFile, section);
    FDocumentSpacing->LoadFromIni(iniFile, section);
    // Stops at the first missing ItemType number. Stored entries are matched to items by type, so
    // their order in the file may differ from the order here.
    for (int n = 0; iniFile.ValueExists(section, Indexed(u"ItemType", n)); ++n) {
        const TDocItemType type =
            IntegerToDocItemCode(iniFile.ReadInteger(section, Indexed(u"ItemType", n), 0));
        // No item is created on loading: an unknown type, or one this template does not hold, is
        // skipped.
        if (TDocumentTemplateItem* item = type == diNone ? nullptr : FindItem(type))
            item->LoadFromIni(iniFile, section, n);
    }
    const int width = GetMatrixWidth();
    // A cell without a key keeps its present type, and a number outside the known types empties
    // it.
    for (int y = 0; y < GetMatrixHeight(); ++y)
        for (int x = 0; x < width; ++x)
            SetMatrix(x, y,
                      IntegerToDocItemCode(iniFile.ReadInteger(
                          section, Indexed(u"Mtx", y * width + x), GetMatrix(x, y))));
}

// AddItem admits one item of each type, so for items added there the first match is the only one.
TDocumentTemplateItem* TDocumentTemplate::FindItem(TDocItemType type) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TDocumentTemplateItem* item = GetItems(i); item->ItemType == type)
            return item;
    return nullptr;
}

int TDocumentTemplate::FindItemMatrixX(TDocItemType type) const
{
    // Scans row by row from the top, exactly as FindItemMatrixY does, so the two results describe
    // the same cell. Both give -1 when the type is nowhere in the matrix.
    for (int y = 0; y < GetMatrixHeight(); ++y)
        for (int x = 0; x < GetMatrixWidth(); ++x)
            if (GetMatrix(x, y) == type)
                return x;
    return -1;
}

int TDocumentTemplate::FindItemMatrixY(TDocItemType type) const
{
    for (int y = 0; y < GetMatrixHeight(); ++y)
        for (int x = 0; x < GetMatrixWidth(); ++x)
            if (GetMatrix(x, y) == type)
                return y;
    return -1;
}

int TDocumentTemplate::FindItemMatrixWidth(TDocItemType type) const
{
    const int y = FindItemMatrixY(type);
    // Tested first because row -1 is no row; a type without a cell has width 0.
    if (y < 0)
        return 0;
    int count = 0;
    // Counts matching cells in the first row that holds the type, whether or not they are
    // adjacent.
    for (int x = 0; x < GetMatrixWidth(); ++x)
        count += GetMatrix(x, y) == type ? 1 : 0;
    return count;
}

// Adds an item and marks its cells, or returns null and changes nothing if the type is already
// present or the cells do not fit. With a matrix width of 4, x 2 and width 3 are refused, since 5
// exceeds 4.
TDocumentTemplateItem* TDocumentTemplate::AddItem(TDocItemType type, TAlignment align, int x, int y,
                                                  int width, TDocItemFields iniFields)
{
    // A width of 0 or less still takes one cell.
    width = std::max(width, 1);
    if (FindItem(type) || x < 0 || y < 0 || x + width > GetMatrixWidth() ||
        y > GetMatrixHeight() - 1)
        return nullptr;
    auto owned = std::make_unique<TDocumentTemplateItem>(this);
    // Taken before the move below. FItems owns the item from then on, and the caller gets a plain
    // pointer.
    TDocumentTemplateItem* item = owned.get();
    item->ItemType = type;
    item->Align = align;
    item->IniFields = iniFields;
    FItems.Add(std::move(owned));
    // Cells that held another type are overwritten, though that item stays in the list.
    for (int i = x; i < x + width; ++i)
        SetMatrix(i, y, type);
    return item;
}

void TDocumentTemplate::ClearItems()
{
    // Both are emptied together, so no cell is left naming an item that is gone.
    FItems.Clear();
    ClearDefaultMatrix();
}

void TDocumentTemplate::RestoreDefaultItems()
{
    // Has to come first: AddItem refuses a type that is still in the list.
    ClearItems();
    InitializeDefaultMatrix();
}

// Resets positions and alignments only; texts, print flags and images of the items stay.
void TDocumentTemplate::RestoreDefaultLayout()
{
    const std::unique_ptr<TDocumentTemplate> defaults = Prolifer();
    // Runs over this template's size; where the defaults' matrix is smaller, GetMatrix answers
    // diNone and the cell is emptied.
    for (int x = 0; x < GetMatrixWidth(); ++x)
        for (int y = 0; y < GetMatrixHeight(); ++y)
            SetMatrix(x, y, defaults->GetMatrix(x, y));
    for (int i = 0; i < defaults->GetItemCount(); ++i) {
        const TDocumentTemplateItem* def = defaults->GetItems(i);
        // A default item that this template does not hold is passed over, not added.
        if (TDocumentTemplateItem* own = FindItem(def->ItemType))
            own->Align = def->Align;
    }
}

int TDocumentTemplate::AlignmentCodeToInteger(TAlignment align)
{
    switch (align) {
    case taLeftJustify:
        return 0;
    case taCenter:
        return 1;
    case taRightJustify:
        return 2;
    }
    // Reached for a value that is none of the three enumerators; centre is also what
    // IntegerToAlignmentCode falls back to.
    return 1;
}

TAlignment TDocumentTemplate::IntegerToAlignmentCode(int code)
{
    // Turns back the numbers written by AlignmentCodeToInteger; any other, such as 7, reads as
    // centred.
    return code == 0 ? taLeftJustify : code == 2 ? taRightJustify : taCenter;
}

TDocItemType TDocumentTemplate::IntegerToDocItemCode(int code)
{
    // Checked before the cast, so a number from the file cannot become a type outside the range. A
    // type added after diStamp would load as diNone until this bound is moved.
    return code >= diGeneric && code <= diStamp ? TDocItemType(code) : diNone;
}

void TDocumentTemplate::CorrectFilePath(QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    // The stored path may come from a Windows installation on another drive; Linux paths carry
    // no drive letter to swap, so a missing file is left for the user to point to again.
}
