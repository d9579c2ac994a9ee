/*
 * Turns a command name into a QIcon whose pictures are decoded on demand. MainWindowIcon looks the
 * name up in a constant table, BundledIcon checks which sizes exist among the resources, and the
 * icon engine receives their paths and sizes. The engine answers questions about size from those
 * numbers alone and fills its own pixmap cache when a picture is first requested. As it works with
 * QPixmap and the application's style, it belongs on the GUI thread.
 */
#include "MainWindowIcons.h"

#include "BundledPictures.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The view switches have none: they are check items, and their mark says which one holds.
constexpr NamedIcon kIcons[] = {
    {u"ABooks", u"x-office-address-book"},
    {u"AEwBooks", u"kspread"},
    {u"AVatRegisters", u"view-documents-finances"},
    {u"AJpkV7", u"text-xml"},
    {u"AJpkVat", u"text-xml"},
    {u"AJpkPkpir", u"text-xml"},
    {u"AAnnualReport", u"view-statistics"},
    {u"ANewInternalPurchaseReceipt", u"document-new"},
    {u"ANewInternalSalesReceipt", u"document-new"},
    {u"AInternalReceiptsList", u"view-list-text"},
    {u"ANewCostDecreaseReceipt24d", u"document-new"},
    {u"ANewCostIncreaseReceipt24d", u"document-new"},
    {u"ANewCostDecreaseReceipt22p", u"document-new"},
    {u"ACostUpdateReceiptsList", u"view-list-text"},
    {u"AExit", u"application-exit"},
    {u"ADepreciationRecord", u"user-home"},
    {u"AEquipmentRecord", u"computer"},
    {u"APayroll", u"system-users"},
    {u"ACashRegisters", u"wallet-open"},
    {u"AVat7", u"document-edit"},
    {u"ACustomers", u"x-office-contact"},
    {u"ABookItemTemplates", u"application-vnd.oasis.opendocument.text-template"},
    {u"AEwBookItemTemplates", u"application-vnd.oasis.opendocument.text-template"},
    {u"AFtpFileStorage", u"network-server"},
    {u"AEmailFileStorage", u"internet-mail"},
    {u"AGoogleFileStorage", u"folder-cloud"},
    {u"ABackup", u"utilities-file-archiver"},
    {u"AExchange", u"text-csv"},
    {u"ACCSalary", u"document-sign"},
    {u"ALCSalary", u"meeting-participant"},
    {u"ACInterest", u"view-time-schedule-calculus"},
    {u"ATInterest", u"view-time-schedule-calculus"},
    {u"AMInterest", u"view-time-schedule-calculus"},
    {u"ANInterest", u"view-time-schedule-calculus"},
    {u"ADepreciation", u"office-chart-line-percentage"},
    {u"ACurrencies", u"view-currency-list"},
    {u"AMileage", u"chronometer"},
    {u"ADomesticAllowance", u"view-calendar-day"},
    {u"AAbroadAllowance", u"application-x-marble"},
    {u"AVerifier", u"preflight-verifier"},
    {u"ASettings", u"preferences-system"},
    {u"ACompanies", u"system-switch-user"},
    {u"AHelp", u"help-contents"},
    {u"ALicence", u"view-certificate"},
    {u"AAbout", u"help-browser"},
    // Drop-down tool buttons, by their pop-up menus, and the sub-menus holding the same commands.
    {u"BookMenu", u"x-office-address-book"},
    {u"JpkMenu", u"text-xml"},
    {u"TemplatesMenu", u"application-vnd.oasis.opendocument.text-template"},
    {u"popRemoteFileStorage", u"folder-remote"},
    {u"popCalcs", u"accessories-calculator"},
    {u"MMJpk", u"text-xml"},
    {u"MMRemoteFileStorage", u"folder-remote"},
    {u"MMVerifiers", u"accessories-calculator"},
};

// Knows its pictures by size and decodes one only when it is first drawn: decoding every
// picture of every action at start-up took a fifth of the program's start, and most menus are
// never opened.
class LazyIconEngine final : public QIconEngine
{
public:
    // Size comes from the resource folder, not from the decoded picture. A null Normal or Disabled
    // means that this form has not been decoded yet.
    struct Picture
    {
        QString Path;
        QSize Size;
        QPixmap Normal;
        QPixmap Disabled;
    };

    // The pictures must come in ascending size, because Nearest takes the first that is wide
    // enough.
    explicit LazyIconEngine(std::vector<Picture> pictures) : FPictures(std::move(pictures)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        Picture* picture = Nearest(size);
        if (!picture)
            return {};
        // A reference to the cache slot, so the filling below is seen through it. Only the
        // disabled mode has a slot of its own; active and selected icons use the normal picture.
        QPixmap& decoded = mode == QIcon::Disabled ? picture->Disabled : picture->Normal;
        if (decoded.isNull()) {
            // The disabled form is made from the normal one, so that is decoded first even when
            // only the disabled icon is asked for.
            if (picture->Normal.isNull())
                picture->Normal = ReadBundledPng(picture->Path);
            if (mode == QIcon::Disabled) {
                QStyleOption option;
                // The style in force at the first disabled drawing decides the look, which then
                // stays cached in this engine.
                picture->Disabled =
                    QApplication::style()->generatedIconPixmap(mode, picture->Normal, &option);
            }
        }
        // A picture that could not be read is still null here and is returned as it is, with
        // nothing to scale.
        if (decoded.isNull() || decoded.size() == size)
            return decoded;
        // The inner call fits the size to the request: a 48x48 picture asked for at 24x32 gives
        // 24x24. The outer call can then ignore the aspect ratio, as the target already has it.
        return decoded.scaled(decoded.size().scaled(size, Qt::KeepAspectRatio),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Goes through pixmap(), so drawing uses the same cache.
        const QPixmap picture = pixmap(rect.size(), mode, state);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const Picture* picture = Nearest(size);
        if (!picture)
            return {};
        // Never reports more than the chosen picture has: a request for 100x100 gives 72x72 when
        // that is the largest, while 20x20 picks the 48 picture and gives 20x20.
        return picture->Size.width() <= size.width() && picture->Size.height() <= size.height()
                   ? picture->Size
                   : picture->Size.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Picture& picture : FPictures)
            sizes.append(picture.Size);
        return sizes;
    }

    bool isNull() override { return FPictures.empty(); }
    QString key() const override { return u"LazyIconEngine"_s; }
    // The copy takes along the pixmaps decoded so far; QPixmap shares its data, so this is cheap.
    QIconEngine* clone() const override { return new LazyIconEngine(FPictures); }

private:
    // The smallest picture at least as large as asked, else the largest (sizes ascend).
    Picture* Nearest(const QSize& size)
    {
        // Comparing widths is enough because BundledIcon enters square sizes only. With 16, 48 and
        // 72 present, 20 picks 48 and 96 falls back to 72.
        for (Picture& picture : FPictures)
            if (picture.Size.width() >= size.width())
                return &picture;
        return FPictures.empty() ? nullptr : &FPictures.back();
    }

    std::vector<Picture> FPictures;
};

} // namespace

std::span<const NamedIcon> MainWindowIcons()
{
    return kIcons;
}

QIcon BundledIcon(QStringView iconName)
{
    std::vector<LazyIconEngine::Picture> pictures;
    // The sizes are listed in ascending order, 16, 48, 72, as Nearest requires.
    for (const int size : {kMenuIconSize, kAdvancedToolIconSize, kSimpleToolIconSize}) {
        // Gives, for example, ":/icons/16/text-xml.png". The existence test below leaves out a
        // missing size without decoding anything.
        QString path = u":/icons/%1/%2.png"_s.arg(size).arg(iconName);
        if (QFile::exists(path))
            pictures.push_back({std::move(path), QSize(size, size), {}, {}});
    }
    if (pictures.empty())
        return {};
    // QIcon takes ownership of the engine.
    return QIcon(new LazyIconEngine(std::move(pictures)));
}

QIcon MainWindowIcon(QStringView name)
{
    const auto* it = std::find_if(std::begin(kIcons), std::end(kIcons),
                                  [name](const NamedIcon& row) { return name == row.Name; });
    return it == std::end(kIcons) ? QIcon() : BundledIcon(it->Icon);
}
