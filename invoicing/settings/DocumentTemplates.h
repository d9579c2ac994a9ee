#pragma once

#include "CommonContainerU.h"
#include "IniFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// The layout of one kind of printed sales document: page font, colours, spacing and background,
// the blocks (items) of the page and the grid of cells that places them. Kept in one INI section.

enum TDocItemType : std::uint8_t
{
    diNone,
    diGeneric,
    diDocHeader,
    diIssuer,
    diRecipient,
    diDateLocation,
    diLogo,
    diTable,
    diIssuerSignature,
    diRecipientSignature,
    diPageFooter,
    diPageHeader,
    diForeText,
    diAfterText,
    diStamp
};

enum TDocItemField
{
    difText,
    difPrint,
    difImage,
    difPrintAsImage
};
// A set of TDocItemField, one bit each from bit 0.
using TDocItemFields = std::uint8_t;
constexpr TDocItemFields DocItemFields(std::initializer_list<TDocItemField> fields)
{
    TDocItemFields set = 0;
    for (const TDocItemField f : fields)
        set = TDocItemFields(set | (1u << f));
    return set;
}
constexpr bool HasField(TDocItemFields set, TDocItemField field)
{
    return (set >> field) & 1u;
}

enum TDocumentBackgroundMode
{
    dbmStretch,
    dbmFitToMargins,
    dbmAlignTop,
    dbmAlignLeft,
    dbmAlignBottom,
    dbmAlignRight,
    dbmCenter
};

enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter
};

// Bold, italic, underline (strike-out is never stored).
enum TFontStyleBit : std::uint8_t
{
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4
};
using TDocFontStyles = std::uint8_t;

// A colour value 0x00BBGGRR.
using TDocColor = std::int32_t;

// A page footer naming one of the maker's web domains comes from the maker's own printouts of
// old: loading replaces it by the default footer. Both texts are configuration of the build.
struct AdFooterRule
{
    QString DefaultAdFooter;
    QStringList MakerDomains; // lower case
    // The text to keep for a loaded footer.
    QString Checked(const QString& footer) const;
};

class TDocumentFont
{
public:
    virtual ~TDocumentFont() = default;
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    virtual void Copy(const TDocumentFont& source) { *this = source; }

    QString Name = QStringLiteral("Arial");
    std::int32_t BaseSize = 10;
    TDocFontStyles OuterTextStyle = 0;
    TDocFontStyles OuterHeaderTextStyle = fsBold;
    TDocFontStyles CellTextStyle = 0;
    TDocFontStyles HeaderTextStyle = fsBold;
};

class TDocumentColors
{
public:
    virtual ~TDocumentColors() = default;
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    virtual void Copy(const TDocumentColors& source) { *this = source; }

    TDocColor OuterHeaderText = 0;
    TDocColor OuterText = 0;
    TDocColor CellText = 0;
    TDocColor HeaderText = 0;
    TDocColor Lines = 0;
    TDocColor CellBackground = 0xFFFFFF;
    TDocColor HeaderBackground = 0xFFFFFF;
};

// Margins in the printout scripts' unit; at most 50 after loading, spacing at most 5.0,
// interline at most 1.0.
class TDocumentSpacing
{
public:
    virtual ~TDocumentSpacing() = default;
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    virtual void Copy(const TDocumentSpacing& source) { *this = source; }

    std::int32_t TopMargin = 15;
    std::int32_t BottomMargin = 15;
    std::int32_t LeftMargin = 15;
    std::int32_t RightMargin = 15;
    double VertSpacing = 2.0;
    double Interline = 0.25;
};

class TDocumentImage
{
public:
    virtual ~TDocumentImage() = default;
    virtual QString GetPath() const { return FPath; }
    virtual QString GetFileName() const;
    // Keys prefix + "File", "Width", "Height", "Quality", "Proportional".
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section,
                            const QString& prefix) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section,
                             const QString& prefix);
    // Keys "ImageFile" + index and the like.
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section, int index) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section, int index);
    virtual void Copy(const TDocumentImage& source) { *this = source; }

    QString Path() const { return GetPath(); }
    void SetPath(const QString& value) { FPath = value; }
    QString FileName() const { return GetFileName(); }
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Quality = 1;
    bool Proportional = true;
    // Carried for the library's users; never in the INI file.
    QString ControlSum;
    bool Deleted = false;

private:
    void Write(TCustomIniFile& iniFile, const QString& section, const QString& stem,
               const QString& suffix) const;
    void Load(const TCustomIniFile& iniFile, const QString& section, const QString& stem,
              const QString& suffix);
    QString FPath;
};

class TDocumentTemplate;

class TDocumentTemplateItem : public TObject
{
public:
    explicit TDocumentTemplateItem(TDocumentTemplate* documentTemplate)
        : FDocumentTemplate(documentTemplate)
    {}
    virtual void Copy(const TDocumentTemplateItem& source);
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section, int index) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section, int index);

    TDocItemType ItemType = diNone;
    TAlignment Align = taLeftJustify;
    QString Text;
    bool Print = true;
    bool PrintAsImage = false;
    TDocItemFields IniFields = 0;
    TDocumentImage& Image() const { return *FImage; }
    TDocumentTemplate* DocumentTemplate() const { return FDocumentTemplate; }

private:
    std::unique_ptr<TDocumentImage> FImage = std::make_unique<TDocumentImage>();
    TDocumentTemplate* FDocumentTemplate;
};

class TDocumentTemplate
{
public:
    // footerRule: the footer check of the settings that own the template; it outlives it.
    explicit TDocumentTemplate(const AdFooterRule& footerRule);
    virtual ~TDocumentTemplate();
    TDocumentTemplate(const TDocumentTemplate&) = delete;
    TDocumentTemplate& operator=(const TDocumentTemplate&) = delete;

    virtual int GetMatrixWidth() const { return int(FMatrix.size()); }
    virtual int GetMatrixHeight() const
    {
        return FMatrix.empty() ? 0 : int(FMatrix.front().size());
    }
    // diNone outside the grid.
    virtual TDocItemType GetMatrix(int x, int y) const;
    // Ignored outside the grid.
    virtual void SetMatrix(int x, int y, TDocItemType type);
    virtual int GetEmptyMatrixRowCount() const;
    // Null outside 0..count-1.
    virtual TDocumentTemplateItem* GetItems(int index) const;
    virtual int GetItemCount() const { return FItems.getCount(); }
    virtual void ClearDefaultMatrix();
    // Sets the grid's size and adds the default items.
    virtual void InitializeDefaultMatrix() = 0;
    virtual void Copy(const TDocumentTemplate& source);
    // A new template of the same class in its default state.
    virtual std::unique_ptr<TDocumentTemplate> Prolifer() const = 0;
    // Checks a loaded template; one that fails gets its default items back. True when it passed.
    virtual bool Verify() = 0;
    virtual void WriteToIni(TCustomIniFile& iniFile, const QString& section) const;
    virtual void LoadFromIni(const TCustomIniFile& iniFile, const QString& section);
    virtual TDocumentTemplateItem* FindItem(TDocItemType type) const;
    // First cell of the type scanning rows top down, each left to right; -1 when none.
    virtual int FindItemMatrixX(TDocItemType type) const;
    virtual int FindItemMatrixY(TDocItemType type) const;
    // Cells of the type in the first row that holds it; 0 when none.
    virtual int FindItemMatrixWidth(TDocItemType type) const;
    // Null, and nothing changed, for a second item of a type or a place outside the grid.
    virtual TDocumentTemplateItem* AddItem(TDocItemType type, TAlignment align, int x, int y,
                                           int width, TDocItemFields iniFields);
    virtual void ClearItems();
    virtual void RestoreDefaultItems();
    // The default grid and alignments; texts, switches and images stay.
    virtual void RestoreDefaultLayout();

    TDocumentSpacing& DocumentSpacing() const { return *FDocumentSpacing; }
    TDocumentFont& DocumentFont() const { return *FDocumentFont; }
    TDocumentColors& DocumentColors() const { return *FDocumentColors; }
    TDocumentImage& BackgroundImage() const { return *FBackgroundImage; }
    bool PrintBackground = false;
    TDocumentBackgroundMode BackgroundMode = dbmFitToMargins;
    const AdFooterRule& FooterRule() const { return FFooterRule; }

    static int AlignmentCodeToInteger(TAlignment align);
    static TAlignment IntegerToAlignmentCode(int code);
    static int DocItemCodeToInteger(TDocItemType type) { return int(type); }
    static TDocItemType IntegerToDocItemCode(int code);
    // An empty path or one whose file exists stays. Otherwise its drive letter would take the
    // program's: paths here have no drive letters, so nothing is swapped.
    static void CorrectFilePath(QString& path);

protected:
    void SetMatrixSize(int width, int height);

private:
    std::vector<std::vector<TDocItemType>> FMatrix; // [x][y]
    std::unique_ptr<TDocumentSpacing> FDocumentSpacing;
    std::unique_ptr<TDocumentFont> FDocumentFont;
    std::unique_ptr<TDocumentColors> FDocumentColors;
    TCommonContainer FItems;
    std::unique_ptr<TDocumentImage> FBackgroundImage;
    const AdFooterRule& FFooterRule;
};
