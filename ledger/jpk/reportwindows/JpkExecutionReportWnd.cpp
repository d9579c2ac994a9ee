/*
 * Shows the problems met while a JPK file was made as striped rows and lets the user go on, cancel
 * or save them as text. The caller points Report at its own list of lines and calls LoadReport,
 * which refills the list widget. Saving reads Report again and not the rows, so those lines must
 * live as long as the window is in use. The delegate paints the rows with colours from ReportRows,
 * and the row height kept by the list sets both their size and their left margin.
 */
#include "JpkExecutionReportWnd.h"

#include "Exception.h"
#include "ListViewEx.h"
#include "MessageBoxes.h"
#include "ReportRows.h"
#include "StringList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Draws a row: its colours, an empty square margin of the row's height on the left, the line on
// one line cut with an ellipsis where it does not fit. The size is the list's row height.
class ReportRowDelegate : public QStyledItemDelegate
{
public:
    // The list becomes the delegate's parent, which ties their lifetimes: the list deletes the
    // delegate, so the reference kept here does not outlive what it names.
    explicit ReportRowDelegate(TListViewEx& list) : QStyledItemDelegate(&list), FList(list) {}

    // Keeps the width the base class works out and replaces only the height, so that all rows are
    // equally high whatever their text or font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(int(FList.ItemHeight()));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The stripe depends on the row's position alone. That works because every line is a
        // top-level item, so row numbers run through the whole list.
        const ReportRowColors colors =
            ReportRowColorsOf(index.row(), option.state.testFlag(QStyle::State_Selected));
        // The view uses one painter for many items; without this pair the pen and font set here
        // would carry over to whatever is drawn next.
        painter->save();
        painter->fillRect(option.rect, colors.Background);
        QRect text = option.rect;
        // Moves only the left edge, so the text rectangle gets narrower: with rows 36 pixels high,
        // a cell 400 wide leaves 364 for text.
        text.setLeft(text.left() + int(FList.ItemHeight()));
        painter->setPen(colors.Text);
        painter->setFont(option.font);
        const QString line = index.data(Qt::DisplayRole).toString();
        // Measured with the metrics of option.font, the font the painter was just given, and
        // against the width left after the margin; otherwise the ellipsis would come too early or
        // too late.
        const QString shown = option.fontMetrics.elidedText(line, Qt::ElideRight, text.width());
        painter->drawText(text, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shown);
        painter->restore();
    }

private:
    const TListViewEx& FList;
};

// Auto-default is off because a dialog otherwise lets Enter press such a button, and here that
// could continue or cancel unasked. The parent owns the button.
QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFixedSize(width, 26);
    return button;
}

} // namespace

// Builds the window with an empty list: Report is still null, and no line shows until LoadReport
// runs. The window keeps a reference to ui, which has to outlive it.
TJpkExecutionReportWnd::TJpkExecutionReportWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    // A report: nothing shown here is kept.
    CloseQuestion().SetDropsNothing();
    setObjectName(u"JpkExecutionReportWnd"_s);
    setWindowTitle(u"Raport błędów napotkanych podczas generowania JPK"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setMinimumWidth(400);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(11);
    setFont(font);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(u"TopPanel"_s);
    // A child widget does not paint its palette's window colour by itself; without this the bar
    // would stay in the dialog's own colour.
    TopPanel->setAutoFillBackground(true);
    QPalette top = TopPanel->palette();
    top.setColor(QPalette::Window, QColor(u"cornsilk"_s));
    TopPanel->setPalette(top);
    TopPanel->setMinimumHeight(46);
    HeaderImage = new QLabel(TopPanel);
    HeaderImage->setObjectName(u"HeaderImage"_s);
    HeaderImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    HeaderImage->setFixedSize(37, 32);
    LHeader = new QLabel(
        u"Podczas generowania struktury JPK napotkane zostały opisane niżej problemy i błędy. "
        u"Może (ale nie musi) to spowodować, że utworzony teraz JPK nie będzie mógł być "
        u"prawidłowo odczytany i przetworzony przez inne oprogramowanie."_s,
        TopPanel);
    LHeader->setObjectName(u"LHeader"_s);
    LHeader->setWordWrap(true);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(11);
    LHeader->setFont(arial);
    // The text starts as far right of the picture as the picture is from the edge, and the bar
    // is at least as high as the picture with its margins.
    auto* header = new QHBoxLayout(TopPanel);
    header->setContentsMargins(6, 6, 6, 6);
    header->setSpacing(8);
    header->addWidget(HeaderImage, 0, Qt::AlignTop);
    header->addWidget(LHeader, 1);

    ReportList = new TListViewEx(this);
    ReportList->setObjectName(u"ReportList"_s);
    ReportList->setHeaderHidden(true);
    ReportList->setColumnCount(1);
    ReportList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ReportList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Safe to do without because FormResize keeps the column narrower than the view and the
    // delegate cuts long lines.
    ReportList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ReportList->setTextElideMode(Qt::ElideRight);
    // The view does not take ownership of a delegate; it is freed through the parent its
    // constructor sets.
    ReportList->setItemDelegate(new ReportRowDelegate(*ReportList));
    // The delegate reads this height back for both the row size and the margin, so the two scale
    // together with the screen's DPI.
    ReportList->SetItemHeight(std::uint32_t(ReportRowHeight(FUi.Metrics().DpiY)));
    QFont listFont(u"Arial"_s);
    listFont.setPointSize(9);
    ReportList->setFont(listFont);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    // Exactly the buttons and the layout's margins: 13 above, 26 for a button and 15 below make
    // 54.
    Panel2->setFixedHeight(54);
    BOK = Button(Panel2, u"BOK"_s, u"Kontynuuj mimo wszystko >>"_s, 186);
    BSaveReport = Button(Panel2, u"BSaveReport"_s, u"Zapisz raport..."_s, 120);
    BCancel = Button(Panel2, u"BCancel"_s, u"Anuluj"_s, 120);
    for (QPushButton* b : {BOK, BSaveReport, BCancel})
        b->setFont(arial);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(10, 13, 11, 15);
    buttons->setSpacing(4);
    buttons->addStretch(1);
    buttons->addWidget(BOK, 0, Qt::AlignTop);
    buttons->addWidget(BSaveReport, 0, Qt::AlignTop);
    buttons->addWidget(BCancel, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopPanel);
    layout->addWidget(ReportList, 1);
    layout->addWidget(Panel2);

    SaveDialog.DefaultExt = u"txt"_s;
    SaveDialog.Filter = u"Dokumenty tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*"_s;
    SaveDialog.OverwritePrompt = true;

    connect(BOK, &QPushButton::clicked, this, &TJpkExecutionReportWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TJpkExecutionReportWnd::BCancelClick);
    connect(BSaveReport, &QPushButton::clicked, this, &TJpkExecutionReportWnd::BSaveReportClick);
    resize(853, 495);
}

void TJpkExecutionReportWnd::LoadReport()
{
    // Its destructor runs on every way out, be it the normal end, the early return or an
    // exception. Without it a failed fill would leave the list with painting switched off.
    // Painting is back on before UpdateInterface is called.
    struct Finish
    {
        TJpkExecutionReportWnd& Window;
        ~Finish()
        {
            Window.ReportList->setUpdatesEnabled(true);
            Window.UpdateInterface();
        }
    } finish{*this};
    ReportList->setUpdatesEnabled(false);
    // Comes before the null check, so a missing Report leaves an empty list and not the lines of
    // an earlier fill.
    ReportList->clear();
    if (!Report)
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(Report->size());
    for (const QString& line : *Report)
        items.append(new QTreeWidgetItem(QStringList{line}));
    // Adds all rows in one step, which spares the view an insertion per line, and hands the items
    // over to the list.
    ReportList->addTopLevelItems(items);
}

// Writes the lines in full, not cut as the rows show them. The window stays open afterwards,
// whether the file was saved, the choice was cancelled or saving failed.
void TJpkExecutionReportWnd::BSaveReportClick()
{
    const auto chosen = FUi.SaveFile(SaveDialog);
    if (!chosen || chosen->Files.isEmpty())
        return;
    try {
        // With no Report the list stays empty and a file without lines is saved.
        TStringList lines;
        if (Report)
            for (const QString& line : *Report)
                lines.Add(line);
        lines.SaveToFile(chosen->Files.first());
    } catch (const Exception& e) {
        // A failed save ends in a message, so the user can try another place without losing the
        // report.
        ErrorMsg(FUi, e.Message());
    }
}

void TJpkExecutionReportWnd::FormResize()
{
    // The list's client width, whether a scroll bar shows or not: lines never need a horizontal
    // one.
    const int client = ReportList->width() - 2 * ReportList->frameWidth();
    // Room for the vertical scroll bar is always kept free, so the column does not change when the
    // bar appears. With a list 853 wide, a frame of 1 and a bar of 17, the column gets 853 - 2 -
    // 17 - 1 = 833.
    ReportList->setColumnWidth(0, client - FUi.Metrics().ScrollBarWidth - 1);
}

// Refits the column on each resize. It reads ReportList, so the list must exist before the first
// such event is delivered.
void TJpkExecutionReportWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    FormResize();
}
