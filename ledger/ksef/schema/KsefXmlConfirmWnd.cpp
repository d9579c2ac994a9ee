/*
 * Shows an invoice's XML from a temporary file and asks whether to save it. ShowXml writes the
 * lines to a file and points Browser at it; each way out goes through done, which deletes that
 * file. Separately, showEvent arms FActivation and window activation queues FormActivate, which
 * warns once per showing when the invoice is sealed.
 */
#include "KsefXmlConfirmWnd.h"

#include "GuiLingo.h"
#include "JpkXmlConfirmWnd.h"
#include "MessageBoxes.h"
#include "XmlViewFile.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsefXmlConfirmWnd::TKsefXmlConfirmWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"KsefXmlConfirmWnd"_s);
    setWindowTitle(u"Faktura KSeF - XML"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    setFont(font);
    Browser = NewXmlBrowser(this);
    BottomPanel = NewXmlButtonPanel(this);
    BCancel = new QPushButton(u"Anuluj"_s, BottomPanel);
    BCancel->setObjectName(u"BCancel"_s);
    BSave = new QPushButton(u"Zapisz"_s, BottomPanel);
    BSave->setObjectName(u"BSave"_s);
    LayOutXmlButtons(*BottomPanel, {BSave, BCancel});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Browser, 1);
    layout->addWidget(BottomPanel);
    SaveDialog.DefaultExt = u"xml"_s;
    SaveDialog.Filter = u"Struktury XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"_s;
    connect(BSave, &QPushButton::clicked, this, &TKsefXmlConfirmWnd::BSaveClick);
    connect(BCancel, &QPushButton::clicked, this, &TKsefXmlConfirmWnd::BCancelClick);
    resize(946, 562);
}

TKsefXmlConfirmWnd::~TKsefXmlConfirmWnd() = default;

void TKsefXmlConfirmWnd::ShowXml(const QStringList& lines)
{
    // One file at a time: the file of an earlier showing would otherwise stay behind with the
    // invoice in it.
    DeleteXmlViewFile(TempFileName);
    // The name is kept because FormClose, or the next ShowXml, needs it to delete the file.
    TempFileName = WriteXmlViewFile(lines);
    ShowXmlViewUrl(*Browser, XmlViewFileUrl(TempFileName));
}

void TKsefXmlConfirmWnd::FormClose()
{
    DeleteXmlViewFile(TempFileName);
}

void TKsefXmlConfirmWnd::FormActivate()
{
    // Take is the left operand, so it runs for unsealed invoices too.
    if (!FActivation.Take() || !Sealed)
        return;
    const QString text = GTL_LngStrW("KSEFXMLCONFIRMWND", "SealedWarn");
    WarnMsg(FUi, text.isEmpty() ? u"W przypadku faktury, która została wysłana do KSeF lub "
                                  u"została wystawiona jako offline, poniższy podgląd zawiera "
                                  u"dokument XML utrwalony przy okazji pierwszej operacji z KSeF."_s
                                : text);
}

void TKsefXmlConfirmWnd::done(int result)
{
    // BSave, BCancel and reject all end here, so the file is deleted whatever the answer. A caller
    // must not count on TempFileName still naming a file once the dialog has ended.
    TBaseForm::done(result);
    FormClose();
}

bool TKsefXmlConfirmWnd::event(QEvent* event)
{
    const bool handled = TBaseForm::event(event);
    // The boxes open once the activation is over, not inside its event.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &TKsefXmlConfirmWnd::FormActivate, Qt::QueuedConnection);
    return handled;
}

void TKsefXmlConfirmWnd::showEvent(QShowEvent* event)
{
    // Arms again on each showing, so a window that is reused warns again for the next sealed
    // invoice.
    FActivation.Arm();
    TBaseForm::showEvent(event);
}
